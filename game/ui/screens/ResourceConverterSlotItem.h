#pragma once
// One slot tile of the converter screen, for the slot at its index: empty
// (small), running (its countdown and the Suns a speed-up costs) or done
// (its product, pressed to claim). It reads the slot every frame, so the
// countdown runs without the screen's help.
//
// Nodes below the tile: Button (the tile's own AnimatedButton, pressed to
// claim), Icon (with Glyph), Title, Timer, SpeedUp (an AnimatedButton) with
// SpeedUp/Price.

#include <cstddef>

#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class ItemType;
class ResourceConverterEntity;

class ResourceConverterSlotItem : public AnimatedButtonContainerItem<std::size_t> {
public:
    static constexpr float BIG_SCALE = 1.0f;
    static constexpr float SMALL_SCALE = 0.8f;

    Signal<std::size_t> SpeedUpClickSignal;

    void SetConverter(const ResourceConverterEntity* entity) { converter = entity; }
    void OnSetup(const std::size_t& slot) override;
    void OnDispose() override {}

protected:
    void Start() override;
    void Update() override { Refresh(); }

private:
    void BindParts();
    void Refresh();
    void OnSpeedUpButtonClicked() { SpeedUpClickSignal.Dispatch(this->Data); }

    const ResourceConverterEntity* converter = nullptr;
    const ItemType* shownProduct = nullptr;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::SceneObject> speedUp;
    engine::Handle<engine::Text> price;
    engine::ScopedConnection speedUpClick;
    bool bound = false;
};

}  // namespace canopy
