/*
 * Turns a decoration type into a catalogue tile in two stages. DecorationTileState::Of works out
 * all texts, flags and the opacity from the type and the world without touching a widget; Show
 * then stores that state and copies it into the nodes. OnSetup is the way in: it finds the nodes
 * once, then shows the type.
 */
#include "game/ui/screens/DecorationScreenItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/services/Localization.h"
#include "game/ui/quests/QuestCardParts.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ImageTextWidget.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"

namespace canopy {

using QuestCardParts::Part;

namespace {

void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
    // A tile without this node just goes without the text.
    if (engine::Text* field = handle.Get()) field->SetText(text);
}

void SetShown(engine::Component* part, bool on) {
    if (part) part->GetSceneObject().SetActive(on);
}

// A missing character is told first, even when the level is missing too.
std::string RequirementOf(const DecorationType& type, const World& world) {
    if (!type.HasRequiredCharacter(world)) return Localization::GetTranslation("UI/Screen/Decorations/CharacterRequirements");
    // Reached for every lock that is not about the character.
    return Localization::GetTranslation("UI/Screen/Decorations/LevelRequirement", "level", type.RequiredLevel);
}

}  // namespace

DecorationTileState DecorationTileState::Of(const DecorationType& type, const World& world) {
    DecorationTileState state;
    state.Locked = type.IsLocked(world);
    // A locked type without a locked picture keeps its real name and sprite, and only the
    // requirement tells that it is locked.
    const bool hidden = state.Locked && !type.SpriteLocked.empty();
    state.Name = hidden ? "?" : Localization::GetTranslation(type.NameTerm);
    state.Sprite = hidden ? type.SpriteLocked : type.Sprite;
    if (state.Locked) state.Requirement = RequirementOf(type, world);
    // With 2 placed of at most 5 this reads "2/5".
    state.Amount = std::to_string(type.CurrentAmount(world)) + "/" + std::to_string(type.MaxAmount);
    // Unlocked is not enough: a type that is not available stays unpressable and is drawn at 0.6
    // opacity.
    state.Interactable = !state.Locked && type.IsAvailable(world);
    state.Opacity = state.Interactable ? 1.0f : DIMMED;
    return state;
}

void DecorationScreenItem::Bind() {
    // OnSetup calls this every time, but the nodes are looked up only once.
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    nameText = Part<engine::Text>(root, "Name");
    image = Part<engine::UiImage>(root, "Icon");
    costWidget = Part<ImageTextWidget>(root, "Cost");
    requiredText = Part<engine::Text>(root, "Required");
    amountText = Part<engine::Text>(root, "Amount");
    canvasGroup = engine::Handle<engine::CanvasGroup>(root.GetComponent<engine::CanvasGroup>());
}

void DecorationScreenItem::OnSetup(const DecorationType* const& type) {
    Bind();
    const auto& world = World::Instance();
    // With no type or no world the tile keeps what it showed before.
    if (type && world) Show(*type);
}

void DecorationScreenItem::Show(const DecorationType& type) {
    // Relies on OnSetup having checked that the world exists.
    state = DecorationTileState::Of(type, *World::Instance());
    SetText(nameText, state.Name);
    ItemIconStyle::Apply(image.Get(), state.Sprite);
    if (ImageTextWidget* cost = costWidget.Get())
        cost->Setup(ImageTextWidget::Data(type.Cost.Sprite(), 0, type.Cost.Amount(), ImageTextWidget::TextColor::Default));
    SetText(amountText, state.Amount);
    SetText(requiredText, state.Requirement);
    // Price and amount swap places with the requirement. Both cases are set outright, so a tile
    // set up again carries nothing over from its last type.
    SetShown(costWidget.Get(), !state.Locked);
    SetShown(amountText.Get(), !state.Locked);
    SetShown(requiredText.Get(), state.Locked);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = state.Opacity;
    // The inherited button handle comes first; when it is empty, the button on the tile's own
    // object is used.
    AnimatedButton* pressable = button.Get() ? button.Get() : GetSceneObject().GetComponent<AnimatedButton>();
    if (pressable) pressable->SetIsInteractable(state.Interactable);
}

std::string DecorationScreenItem::CostText() const {
    const ImageTextWidget* cost = costWidget.Get();
    return cost ? cost->AmountText() : std::string();
}

}  // namespace canopy
