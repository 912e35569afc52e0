#pragma once
// The seed panel shown while the player plants on an empty hole: a
// horizontal list of one draggable tile per tree kind the player can plant
// at all (named after its seed item), dimmed where the soil of this hole
// forbids the kind, badged for kinds never planted. Dropping a tile on the
// drop area over the hole raises SeedSelectedSignal; the planting state
// does the rest.
//
// Nodes below the screen: DropArea, HoleTarget (the place the hole is
// brought to), Panel/StartHint, Panel/DraggingHint, Panel/Seeds (the scroll
// view) with Content/Seed (the hidden tile, a DraggableItemWidget).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/widgets/DraggableItemWidget.h"
#include "game/world/TreeType.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace canopy {

class Forest;
class HoleEntityView;

class SeedScreen : public AbstractScreen<SeedScreen> {
public:
    using SeedContainer = Listwright::FastContainer<DraggableItemWidget, DraggableItemWidget::ContainerData>;

    Signal<const TreeType*> SeedSelectedSignal;
    std::string soundpathShowScreen;

    // Whether a kind's soil rule allows it on a tile: fertile-soil kinds on
    // fertile tiles only, dry-soil kinds on dry tiles once per area.
    static bool AllowsSoil(TreeType::SoilRequirement soil, bool tileFertile, bool areaHoldsKind);
    // The tiles for a hole of the forest at the cell (no forest: dry soil).
    static std::vector<DraggableItemWidget::ContainerData> AvailableSeeds(const Forest* forest,
                                                                          engine::Vector2Int cell);

    void Setup(HoleEntityView& view);
    HoleEntityView* Hole() const { return holeEntityView.Get(); }
    // From the hole target to the screen's centre, in screen pixels.
    engine::Vector2 HoleTargetScreenOffset() const;
    void OnSeedDropped(const ItemType* seed, engine::Vector2 screenPosition);
    const std::vector<DraggableItemWidget*>& Tiles() const;
    bool IsStartHintShown() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::SEEDS)); }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateAvailableSeeds();
    void OnItemAdded(DraggableItemWidget* item);
    void OnItemRemoved(DraggableItemWidget* item);
    void ShowHints(bool dragging);
    void OnSeedMousedDown() { ShowHints(true); }
    void OnSeedDragEnded() { ShowHints(false); }

    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<DraggableItemWidget> seedTemplate;
    engine::Handle<engine::RectTransform> dropArea;
    engine::Handle<engine::RectTransform> holeTarget;
    engine::Handle<engine::SceneObject> startDraggingHint;
    engine::Handle<engine::SceneObject> draggingHint;
    engine::Handle<HoleEntityView> holeEntityView;
    std::unique_ptr<SeedContainer> seedsContainer;
};

}  // namespace canopy
