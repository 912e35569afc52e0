#pragma once
// The full-screen white image over the game: opaque from the moment the
// game scene is created, so the world is never seen half linked, and faded
// away over 1 s once the start-up has linked it. After the fade it stays in
// place, transparent and not hit. Its image is the one on its own object,
// else the node "Image".

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class UiImage;
}

namespace canopy {

class FadeScreen : public AbstractScreen<FadeScreen> {
public:
    static constexpr float FADE_SECONDS = 1.0f;

    // Opaque white, then a fade to transparent; a second call starts over.
    void FadeFromWhite();
    bool HasFadedFromWhite() const { return fadedFromWhite; }
    engine::UiImage* FadeImage() const { return fadeImage.Get(); }

    std::string GetScreenName() const override { return "NONE"; }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override {}
    void OnHide() override {}

private:
    void SetOpacity(float alpha);

    engine::Handle<engine::UiImage> fadeImage;
    engine::Tween fade;
    bool fadedFromWhite = false;
};

}  // namespace canopy
