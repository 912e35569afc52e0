/*
 * Offers the tree kinds that can be planted in one hole as draggable seed tiles, and reports the
 * kind whose seed lands on the drop area. Setup stores the hole's view; OnShow then takes the
 * forest and cell from it and has AvailableSeeds choose, order and dim the tiles. A drop runs the
 * other way, from seed item back to tree kind, and ends in SeedSelectedSignal. The planting is
 * left to that signal's listeners.
 */
#include "game/ui/screens/SeedScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/core/RoutineHost.h"
#include "game/economy/ItemType.h"
#include "game/services/AudioMiddleware.h"
#include "game/views/HoleEntityView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/GrowJobType.h"
#include "game/world/Tile.h"

namespace canopy {

namespace {

// An empty list counts as not available, although all_of alone would say true. A tree kind without
// item requirements is therefore not offered.
bool AllAvailable(const std::vector<ItemReward>& items) {
    return !items.empty() && std::all_of(items.begin(), items.end(), [](const ItemReward& item) {
               return item.GetItemType() && item.GetItemType()->IsAvailable();
           });
}

bool HoldsKind(const Forest& forest, const TreeType* kind) {
    return std::any_of(forest.Entities().begin(), forest.Entities().end(),
                       [kind](const auto& entity) { return entity->EntityType == kind; });
}

}  // namespace

// Non-fertile kinds have a second condition: the area may not hold one of the same kind yet. On a
// plain tile such a kind is allowed while the area has none and refused once one stands there; on
// a fertile tile it is refused either way.
bool SeedScreen::AllowsSoil(TreeType::SoilRequirement soil, bool tileFertile, bool areaHoldsKind) {
    switch (soil) {
        case TreeType::SoilRequirement::RequiresFertile: return tileFertile;
        case TreeType::SoilRequirement::RequiresNonFertile: return !tileFertile && !areaHoldsKind;
        case TreeType::SoilRequirement::Any: return true;
    }
    // Reached only by a value outside the three cases, which is then treated as allowed.
    return true;
}

std::vector<DraggableItemWidget::ContainerData> SeedScreen::AvailableSeeds(const Forest* forest, engine::Vector2Int cell) {
    std::vector<const TreeType*> kinds;
    for (const TreeType* kind : TreeType::All())
        if (kind && AllAvailable(kind->ItemRequirements)) kinds.push_back(kind);
    // The sort is stable, so kinds with the same SeedMenuOrder keep their order from
    // TreeType::All(): orders 2, 1, 1 put the second and third kinds first, in that sequence.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const TreeType* a, const TreeType* b) { return a->SeedMenuOrder < b->SeedMenuOrder; });
    // Without a forest, graph or tile the soil counts as not fertile. Kinds that need fertile soil
    // are then dimmed, but the list itself is still complete.
    const Tile* tile = forest && forest->Graph ? forest->Graph->GetTile(cell) : nullptr;
    const bool fertile = tile && tile->IsFertile;
    std::vector<DraggableItemWidget::ContainerData> seeds;
    for (const TreeType* kind : kinds) {
        DraggableItemWidget::ContainerData data;
        data.ItemType = kind->RequiredSeed();
        // A kind without a grow job still gets a tile, with the duration and requirements left at
        // their defaults.
        if (kind->GrowJobType) {
            data.Duration = kind->GrowJobType->Duration();
            data.Requirements = kind->GrowJobType->Requirements();
        }
        data.ShowNotificationIcon = !kind->IsPlantedOnce();
        // Soil affects only how the tile looks: an unsuitable kind stays in the list, and
        // OnSeedDropped makes no soil test of its own. Listeners to SeedSelectedSignal cannot take
        // the soil as checked.
        data.LowOpacity = !AllowsSoil(kind->PlantRequirement, fertile, forest && HoldsKind(*forest, kind));
        seeds.push_back(std::move(data));
    }
    return seeds;
}

void SeedScreen::BindNodes(engine::UiBinder& bind) {
    dropArea = bind.Get<engine::RectTransform>("DropArea");
    holeTarget = bind.Get<engine::RectTransform>("HoleTarget");
    startDraggingHint = bind.Node("Panel/StartHint");
    draggingHint = bind.Node("Panel/DraggingHint");
    scrollRect = bind.Get<engine::ScrollView>("Panel/Seeds");
    seedTemplate = bind.Get<DraggableItemWidget>("Panel/Seeds/Content/Seed");
}

// Needs the seed template from BindNodes. The callbacks are in place before the first
// UpdateContainer, so each tile gets its listeners.
void SeedScreen::Awake() {
    AbstractScreen<SeedScreen>::Awake();
    seedsContainer = std::make_unique<SeedContainer>(seedTemplate.Get());
    seedsContainer->ItemAddedCallback = [this](DraggableItemWidget* item) { OnItemAdded(item); };
    seedsContainer->ItemRemovedCallback = [this](DraggableItemWidget* item) { OnItemRemoved(item); };
}

void SeedScreen::OnItemAdded(DraggableItemWidget* item) {
    // Named after the seed, so scripts and tests find the tile.
    if (const ItemType* seed = item->ShownData().ItemType) item->GetSceneObject().SetName(seed->Name());
    item->containerWhileDragged = &GetSceneObject();
    item->DroppedSignal.AddListener(this, &SeedScreen::OnSeedDropped);
    item->MouseDownSignal.AddListener(this, &SeedScreen::OnSeedMousedDown);
    item->DragEndSignal.AddListener(this, &SeedScreen::OnSeedDragEnded);
}

// Must mirror OnItemAdded: a listener added there needs its removal here, or a tile taken out of
// the list would go on calling this screen.
void SeedScreen::OnItemRemoved(DraggableItemWidget* item) {
    item->DroppedSignal.RemoveListener(this, &SeedScreen::OnSeedDropped);
    item->MouseDownSignal.RemoveListener(this, &SeedScreen::OnSeedMousedDown);
    item->DragEndSignal.RemoveListener(this, &SeedScreen::OnSeedDragEnded);
}

// Stores the view and draws nothing, so it has to be called before the screen is shown; OnShow is
// what reads the hole.
void SeedScreen::Setup(HoleEntityView& view) { holeEntityView = &view; }

// The vector from the hole target to the screen's centre: a target at (300, 500) on a screen
// centred at (540, 960) gives (240, 460). A missing rectangle gives zero.
engine::Vector2 SeedScreen::HoleTargetScreenOffset() const {
    const engine::RectTransform* target = holeTarget.Get();
    const engine::RectTransform* screen = GetComponent<engine::RectTransform>();
    if (!target || !screen) return engine::Vector2(0.0f);
    // The panel was just shown: its rectangles are placed from this frame on.
    GetRuntime().Ui().LayoutNow();
    return screen->ScreenCenter() - target->ScreenCenter();
}

void SeedScreen::OnSeedDropped(const ItemType* seed, engine::Vector2 screenPosition) {
    // Kept in a local so that begin, end and the later comparison all refer to the same list.
    const auto kinds = TreeType::All();
    // Finds the kind from its seed. If two kinds shared a seed, the first in TreeType::All() would
    // win; a null seed matches none.
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [seed](const TreeType* type) {
        return type && seed && type->RequiredSeed() == seed;
    });
    const engine::RectTransform* area = dropArea.Get();
    // The end test must come before the dispatch, which dereferences the iterator.
    if (kind == kinds.end() || !area || !area->ContainsScreenPoint(screenPosition)) return;
    SeedSelectedSignal.Dispatch(*kind);
}

const std::vector<DraggableItemWidget*>& SeedScreen::Tiles() const {
    static const std::vector<DraggableItemWidget*> none;
    return seedsContainer ? seedsContainer->Items() : none;
}

bool SeedScreen::IsStartHintShown() const {
    const engine::SceneObject* hint = startDraggingHint.Get();
    return hint && hint->ActiveSelf();
}

// The two hints exclude each other: one call shows one and hides the other.
void SeedScreen::ShowHints(bool dragging) {
    if (engine::SceneObject* hint = startDraggingHint.Get()) hint->SetActive(!dragging);
    if (engine::SceneObject* hint = draggingHint.Get()) hint->SetActive(dragging);
}

void SeedScreen::UpdateAvailableSeeds() {
    if (!seedsContainer) return;
    const HoleEntityView* hole = holeEntityView.Get();
    // If the view is gone, or its entity is not a GridEntity, the list is built with no forest and
    // cell zero instead of being left stale.
    const auto* entity = hole ? dynamic_cast<const GridEntity*>(hole->GetEntity()) : nullptr;
    seedsContainer->UpdateContainer(
        AvailableSeeds(entity ? entity->Forest() : nullptr, entity ? entity->CellPosition : engine::Vector2Int(0)), true);
}

void SeedScreen::OnShow() {
    GetSceneObject().SetActive(true);
    // Puts the start hint back, in case the screen was last closed in the middle of a drag.
    ShowHints(false);
    UpdateAvailableSeeds();
    if (!soundpathShowScreen.empty()) AudioMiddleware::PlayOneShot(soundpathShowScreen, engine::Vector3(0.0f));
    // Copied into the lambda so that it does not depend on this screen a frame later; the handle
    // is resolved only then.
    engine::Handle<engine::ScrollView> scroll = scrollRect;
    RoutineHost::DelayFrame([scroll] {
        // Far past the start: the view keeps the content at its edge.
        if (engine::ScrollView* view = scroll.Get()) view->ScrollBy(engine::Vector2(1.0e6f, 0.0f));
    });
}

void SeedScreen::OnHide() { GetSceneObject().SetActive(false); }

void SeedScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathShowScreen", soundpathShowScreen);
}

}  // namespace canopy
