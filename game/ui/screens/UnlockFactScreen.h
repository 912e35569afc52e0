#pragma once
// The reveal of a newly found animal fact: the animal's picture under the
// pieces of its facts still to find, the new fact's piece still on it; the
// found piece flies into its corner, then it and the cover piece go with a
// little bounce, and the fact's text and "tap to continue" follow. The
// continue button stays disabled until the reveal has ended; pressing it
// raises the completed signal and the fact-unlock state moves on.
//
// Nodes: Button (the whole screen, an AnimatedButton), Panel (bounced) with
// Name, Entry (a FactableItem without a facts button) and
// Entry/Picture/Piece, Panel/Fact (shown once revealed) with
// Panel/Fact/Text, and Continue.

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace canopy {

class AnimalType;
class AnimatedButton;
class FactableItem;

class UnlockFactScreen : public AbstractScreen<UnlockFactScreen> {
public:
    static constexpr float PIECE_FLIGHT_SECONDS = 1.5f;
    static constexpr float FACT_DELAY_SECONDS = 0.4f;
    static constexpr float CONTINUE_DELAY_SECONDS = 0.6f;
    // How far the piece's corner lies from the picture's centre, and where
    // it starts its flight from its place.
    static constexpr float PIECE_OFFSET = 42.0f;
    static constexpr engine::Vector2 PIECE_START{170.0f, -260.0f};

    Signal<> UnlockAnimationCompletedSignal;

    // The piece of the fact (1 the first): a quarter turn clockwise per
    // earlier fact, the first unturned.
    static float PieceRotationDegrees(int fact);
    // Its corner of the picture: top left for the first, then clockwise.
    static engine::Vector2 PiecePlace(int fact);

    // Fills the screen with the animal's newest fact, shows it and starts
    // the reveal.
    void Show(const AnimalType& animal);
    using AbstractScreen<UnlockFactScreen>::Show;

    const AnimalType* Animal() const { return animalType; }
    const FactableItem* Entry() const { return factableItem.Get(); }
    bool IsPieceShown() const;
    std::string FactText() const;
    bool IsFactShown() const;
    bool CanContinue() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::FACT_UNLOCKED)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override;

private:
    void PlacePiece(int fact);
    void SetContinue(bool enabled);
    void OnButtonClicked() { UnlockAnimationCompletedSignal.Dispatch(); }
    static engine::Routine Reveal(engine::Handle<UnlockFactScreen> screen);

    engine::Handle<AnimatedButton> button;
    engine::Handle<engine::SceneObject> container;
    engine::Handle<engine::Text> nameText;
    engine::Handle<FactableItem> factableItem;
    engine::Handle<engine::SceneObject> puzzlePiece;
    engine::Handle<engine::SceneObject> discoveredFactObject;
    engine::Handle<engine::Text> discoveredFactText;
    engine::Handle<engine::SceneObject> clickToContinue;
    engine::ScopedConnection buttonClick;
    engine::RoutineHandle reveal;
    const AnimalType* animalType = nullptr;
};

}  // namespace canopy
