/*
 * Presents a raid that can be started, with one list of tiles for its costs and one for its
 * rewards. Setup stores the view and draws the tiles, OnShow draws them again, and LateUpdate only
 * keeps the panel at the view's icon target. Awake connects the buttons and builds both tile
 * containers from the templates found by BindNodes, so the nodes have to be bound first. Drawing
 * or reading tiles before that is allowed: the containers are tested for null, and the lists read
 * as empty.
 */
#include "game/ui/screens/RaidStartScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidType.h"
#include "game/services/Localization.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/views/raids/RaidView.h"

namespace canopy {

namespace {

// The result is a reference, so the list returned before the container exists is static; a local
// one would be gone when the caller reads it.
const std::vector<ImageTextWidget*>& ItemsOf(const std::unique_ptr<RaidStartScreen::TileContainer>& list) {
    static const std::vector<ImageTextWidget*> none;
    return list ? list->Items() : none;
}

}  // namespace

// The raid's type name is added only if the view, its raid and the type are all there; otherwise
// the name ends with the underscore.
std::string RaidStartScreen::GetScreenName() const {
    std::string name = std::string(ToString(ScreenName::RAID_START)) + "_";
    const RaidView* view = raidView.Get();
    const Raid* raid = view ? view->Raid() : nullptr;
    if (raid && raid->Type) name += raid->Type->Name();
    return name;
}

void RaidStartScreen::BindNodes(engine::UiBinder& bind) {
    screenTransform = bind.Node("Panel");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    startButton = bind.Get<AnimatedButton>("Panel/StartButton");
    costItemTemplate = bind.Get<ImageTextWidget>("Panel/Body/Costs/Tiles/Tile");
    rewardItemTemplate = bind.Get<ImageTextWidget>("Panel/Body/Rewards/Tiles/Tile");
    noCostPlaceholder = bind.Node("Panel/Body/Costs/NoCost");
    // Pairs each text node with its translation term, so a new fixed caption needs just one more
    // row. The texts are written while binding and not again by Setup or DrawTiles. The NoCost
    // node gets its words here, while DrawTiles decides whether it is visible.
    const std::pair<const char*, const char*> captions[] = {{"Panel/Title", "UI/Screen/RaidStart/Title"},
                                                           {"Panel/Info", "UI/Screen/RaidStart/Info"},
                                                           {"Panel/StartButton/Label", "UI/Screen/RaidStart/Start"},
                                                           {"Panel/Body/Costs/Header", "UI/Screen/RaidStart/Costs"},
                                                           {"Panel/Body/Costs/NoCost", "UI/Screen/RaidStart/NoCost"},
                                                           {"Panel/Body/Rewards/Header", "UI/Screen/RaidStart/Rewards"}};
    for (const auto& [path, term] : captions)
        if (engine::Text* caption = bind.Get<engine::Text>(path)) caption->SetText(Localization::GetTranslation(term));
}

void RaidStartScreen::Awake() {
    AbstractScreen<RaidStartScreen>::Awake();
    if (AnimatedButton* button = startButton.Get()) buttonClicks += button->OnClick.Connect(this, &RaidStartScreen::OnStartClicked);
    if (AnimatedButton* button = closeButton.Get()) buttonClicks += button->OnClick.Connect(this, &RaidStartScreen::OnCloseButtonClicked);
    costContainer = std::make_unique<TileContainer>(costItemTemplate.Get());
    rewardsContainer = std::make_unique<TileContainer>(rewardItemTemplate.Get());
}

// Keeps a handle to the view and draws at once, even while the screen is hidden.
void RaidStartScreen::Setup(RaidView& view) {
    raidView = &view;
    DrawTiles();
}

// Walks from the view to its raid and the raid's type; if one of them is missing, both lists are
// updated with no entries, which clears the tiles of an earlier raid.
void RaidStartScreen::DrawTiles() {
    const RaidView* view = raidView.Get();
    const Raid* raid = view ? view->Raid() : nullptr;
    const RaidType* type = raid ? raid->Type : nullptr;
    // Must live as long as costs, which refers either to the type's own list or to this empty one.
    const std::vector<ItemReward> none;
    const std::vector<ItemReward>& costs = type ? type->Requirements : none;
    if (costContainer) costContainer->UpdateContainer(ImageTextWidget::CreateRequirementData(costs), false);
    if (rewardsContainer) rewardsContainer->UpdateContainer(ImageTextWidget::CreateRewardData(type ? type->Rewards : none), false);
    // Follows the same list as the cost tiles: one requirement is enough to hide the note, and an
    // empty list shows it. A view without a raid also counts as having no costs.
    if (engine::SceneObject* placeholder = noCostPlaceholder.Get()) placeholder->SetActive(costs.empty());
}

const std::vector<ImageTextWidget*>& RaidStartScreen::CostTiles() const { return ItemsOf(costContainer); }

const std::vector<ImageTextWidget*>& RaidStartScreen::RewardTiles() const { return ItemsOf(rewardsContainer); }

// Follows the target only while the screen is showing and both the target and the panel exist. The
// tiles are not touched here, so a change to the raid's lists appears with the next Setup or
// OnShow.
void RaidStartScreen::LateUpdate() {
    const RaidView* view = raidView.Get();
    const engine::SceneObject* target = view ? view->WorldIconTarget() : nullptr;
    if (IsShowing() && target && screenTransform.Get())
        PanelPlacement::Follow(GetSceneObject(), *screenTransform.Get(), target->WorldPosition());
}

void RaidStartScreen::OnShow() {
    // The panel has to be switched on before DrawTiles, because the second drawing is meant for
    // tiles that are already visible.
    if (engine::SceneObject* panel = screenTransform.Get()) panel->SetActive(true);
    // Set up while hidden: draw the pictures again now that they show.
    DrawTiles();
}

// Hides the panel but keeps the view and the tiles, so CostTiles and RewardTiles still return the
// last raid's tiles while the screen is closed.
void RaidStartScreen::OnHide() {
    if (engine::SceneObject* panel = screenTransform.Get()) panel->SetActive(false);
}

}  // namespace canopy
