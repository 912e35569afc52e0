/*
 * Runs the reveal of an animal's newest fact as a timed sequence. Show fills in the texts, puts
 * the piece at the start of its flight and starts the Reveal routine, which waits out the flight,
 * uncovers the picture and ends by enabling the continue button. The tween and the routine run
 * side by side and are tied only by PIECE_FLIGHT_SECONDS. Hiding or destroying the screen stops
 * the routine through its stored handle, so no later step runs for a closed reveal.
 */
#include "game/ui/screens/UnlockFactScreen.h"

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AssetReferences.h"
#include "game/core/RoutineHost.h"
#include "game/creatures/AnimalType.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/ui/encyclopedia/FactableItem.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& node, bool active) {
    if (engine::SceneObject* object = node.Get()) object->SetActive(active);
}

}  // namespace

// Facts count from 1 and a negative angle turns clockwise: fact 1 gives 0, fact 2 gives -90 and
// fact 4 gives -270 degrees.
float UnlockFactScreen::PieceRotationDegrees(int fact) { return -90.0f * static_cast<float>(fact - 1); }

engine::Vector2 UnlockFactScreen::PiecePlace(int fact) {
    // Clockwise from the top left, as the pieces of the picture are cut.
    static const engine::Vector2 corners[] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
    // The remainder keeps the sign of its left side in C++, so 4 is added and the modulo repeated
    // to stay within 0 to 3: fact 0 gives (-1 + 4) % 4 = 3, and fact 5 wraps round to 0.
    const int corner = ((fact - 1) % 4 + 4) % 4;
    return corners[corner] * PIECE_OFFSET;
}

void UnlockFactScreen::BindNodes(engine::UiBinder& bind) {
    button = bind.Get<AnimatedButton>("Button");
    container = bind.Node("Panel");
    nameText = bind.Get<engine::Text>("Panel/Name");
    factableItem = bind.Get<FactableItem>("Panel/Entry");
    puzzlePiece = bind.Node("Panel/Entry/Picture/Piece");
    discoveredFactObject = bind.Node("Panel/Fact");
    discoveredFactText = bind.Get<engine::Text>("Panel/Fact/Text");
    clickToContinue = bind.Node("Continue");
}

void UnlockFactScreen::Awake() {
    AbstractScreen<UnlockFactScreen>::Awake();
    if (AnimatedButton* pressed = button.Get()) buttonClick = pressed->OnClick.Connect(this, &UnlockFactScreen::OnButtonClicked);
}

void UnlockFactScreen::OnDestroy() {
    AbstractScreen<UnlockFactScreen>::OnDestroy();
    buttonClick.Reset();
    RoutineHost::Stop(reveal);
}

void UnlockFactScreen::OnHide() {
    RoutineHost::Stop(reveal);
    GetSceneObject().SetActive(false);
}

void UnlockFactScreen::Show(const AnimalType& animal) {
    // Only the address is kept, and Reveal reads it again after the flight for the sound, so the
    // animal has to outlive the showing.
    animalType = &animal;
    FactableItem* entry = factableItem.Get();
    if (entry) entry->Setup(&animal);
    // The count of unlocked facts doubles as the 1-based number of the newest one: a count of 3
    // reads terms[2]. A count of 0, or one beyond the terms, leaves the text empty.
    const int fact = animal.UnlockedFacts();
    const std::vector<std::string>& terms = animal.FactTerms();
    if (engine::Text* text = discoveredFactText.Get())
        text->SetText(fact >= 1 && fact <= static_cast<int>(terms.size())
                          ? Localization::GetTranslation(terms[static_cast<std::size_t>(fact - 1)])
                          : std::string());
    if (engine::Text* text = nameText.Get()) text->SetText(animal.LocalizedTitle());
    PlacePiece(fact);
    Show();
    // Showing enabled the tile, which took the new fact's piece off.
    if (entry) entry->UpdatePuzzlePieces(-1);
    SetActive(discoveredFactObject, false);
    SetContinue(false);
    RoutineHost::Stop(reveal);
    // The routine takes a handle by value, which lives in its own frame, so after each wait it can
    // find out whether the screen still exists before touching it.
    reveal = RoutineHost::Start(Reveal(engine::Handle<UnlockFactScreen>(this)));
}

void UnlockFactScreen::PlacePiece(int fact) {
    engine::SceneObject* piece = puzzlePiece.Get();
    auto* rect = piece ? piece->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // A flight left over from an earlier showing would go on moving the piece away from its new
    // start.
    engine::Runtime::Current().Tweens().KillTweensOf(*piece);
    piece->SetActive(true);
    rect->anchoredPosition = PiecePlace(fact);
    piece->localRotation = glm::angleAxis(glm::radians(PieceRotationDegrees(fact)), engine::Vector3(0.0f, 0.0f, 1.0f));
    // Off its place, then home over the flight.
    piece->localPosition = engine::Vector3(PIECE_START, 0.0f);
    engine::Runtime::Current().Tweens().MoveLocal(piece, engine::Vector3(0.0f), PIECE_FLIGHT_SECONDS).SetEase(engine::Ease::OutQuad);
}

void UnlockFactScreen::SetContinue(bool enabled) {
    if (AnimatedButton* pressed = button.Get()) pressed->SetIsInteractable(enabled);
    SetActive(clickToContinue, enabled);
}

// With the present constants the steps fall 1.5 s after the start (piece and cover go, sounds
// play), at 1.9 s (the fact's text) and at 2.5 s (the continue button).
engine::Routine UnlockFactScreen::Reveal(engine::Handle<UnlockFactScreen> screen) {
    co_await engine::WaitForSeconds{PIECE_FLIGHT_SECONDS};
    UnlockFactScreen* shown = screen.Get();
    if (!shown) co_return;
    // This replaces the -1 set in Show at the same moment as the flying piece is switched off, so
    // the cover and the piece vanish together.
    if (FactableItem* entry = shown->factableItem.Get()) entry->UpdatePuzzlePieces(0);
    SetActive(shown->puzzlePiece, false);
    if (engine::SceneObject* panel = shown->container.Get())
        engine::Runtime::Current().Tweens().PunchScale(panel, engine::Vector3(0.2f), 0.3f, 10, 1.0f);
    if (shown->animalType) AudioMiddleware::PlayOneShot(shown->animalType->SoundPath(), engine::Vector3(0.0f));
    if (const AssetReferences* references = AssetReferences::Instance())
        AudioMiddleware::PlayOneShot(references->SoundpathEncyclopediaPieceUnlock, engine::Vector3(0.0f));
    co_await engine::WaitForSeconds{FACT_DELAY_SECONDS};
    if (!(shown = screen.Get())) co_return;
    SetActive(shown->discoveredFactObject, true);
    co_await engine::WaitForSeconds{CONTINUE_DELAY_SECONDS};
    if ((shown = screen.Get())) shown->SetContinue(true);
}

std::string UnlockFactScreen::FactText() const {
    const engine::Text* text = discoveredFactText.Get();
    return text ? text->GetText() : std::string();
}

bool UnlockFactScreen::IsFactShown() const {
    const engine::SceneObject* fact = discoveredFactObject.Get();
    return fact && fact->ActiveSelf();
}

bool UnlockFactScreen::IsPieceShown() const {
    const engine::SceneObject* piece = puzzlePiece.Get();
    return piece && piece->ActiveSelf();
}

bool UnlockFactScreen::CanContinue() const {
    const AnimatedButton* pressed = button.Get();
    return pressed && pressed->IsInteractable();
}

}  // namespace canopy
