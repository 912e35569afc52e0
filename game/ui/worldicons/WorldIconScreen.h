#pragma once
// The overlay of icons over objects of the world. The views ask it for the
// icons of their objects and hand them back when their condition ends; the
// overlay itself makes the icons of the animal orders. The states decide
// which kinds show (UpdateIconVisibilty with a mask: the idle state 215,
// the watering state 416); a new icon follows the current mask at once.
// Every icon moves to its target's screen point in the late pass; after
// icons were added, the overlay draws those over nearer targets last.
// Before that, the layer of icons is scaled to the camera's zoom
// (WorldIconScale).
//
// Item templates: the nodes "Icons/GenericIcon", "Icons/JobStatusIcon",
// "Icons/OrderIcon", "Icons/RaidNodeIcon", "Icons/RaidIcon" and "Icons/WaterIcon".

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/IWorldIcon.h"
#include "game/ui/worldicons/JobStatusWorldIcon.h"
#include "game/ui/worldicons/OrderWorldIcon.h"
#include "game/ui/worldicons/RaidNodeWorldIcon.h"
#include "game/ui/worldicons/RaidWorldIcon.h"
#include "game/ui/worldicons/WaterWorldIcon.h"

namespace canopy {

class JobEntityView;
class Order;
class RaidNodeView;
class RaidView;
class TreeEntity;

class WorldIconScreen : public AbstractScreen<WorldIconScreen> {
public:
    using WorldIconType = canopy::WorldIconType;
    static constexpr WorldIconType IDLE_MASK = static_cast<WorldIconType>(215);
    static constexpr WorldIconType WATERING_MASK = static_cast<WorldIconType>(416);

    // The live overlay without searching or logging; none when there is none.
    static WorldIconScreen* Current() { return current.Get(); }

    WorldIconType VisibleIcons = WorldIconType::None;

    // Stores the mask and shows exactly the icons whose kind is in it.
    void UpdateIconVisibilty(WorldIconType visibleIconTypes);

    GenericWorldIcon* CreateGenericIcon(const GenericWorldIcon::Icon& record);
    void DestroyGenericIcon(GenericWorldIcon* icon);
    JobStatusWorldIcon* CreateJobStatusIcon(JobEntityView* view);
    void DestroyJobStatusIcon(JobStatusWorldIcon* icon);
    OrderWorldIcon* CreateOrderIcon(Order* order);
    void DestroyOrderIcon(Order* order);
    RaidNodeWorldIcon* CreateRaidNodeIcon(RaidNodeView* view);
    void DestroyRaidNodeIcon(RaidNodeWorldIcon* icon);
    RaidWorldIcon* CreateRaidIcon(RaidView* view);
    void DestroyRaidIcon(RaidWorldIcon* icon);
    WaterWorldIcon* CreateWateringIcon(TreeEntity* tree);
    void DestroyWateringIcon(WaterWorldIcon* icon);

    const std::vector<IWorldIcon*>& AllIcons() const { return allIcons; }

    // How a view hands back an icon it holds: the view's click listener
    // goes, the icon goes, and the view's handle is cleared.
    template <class I> static void ReleaseIcon(engine::Handle<I>& slot, engine::ScopedConnection& click) {
        click.Reset();
        I* icon = slot.Get();
        slot = nullptr;
        if (!icon) return;
        WorldIconScreen* overlay = Current();
        if (!overlay) return;
        if constexpr (std::is_same_v<I, GenericWorldIcon>)
            overlay->DestroyGenericIcon(icon);
        else if constexpr (std::is_same_v<I, JobStatusWorldIcon>)
            overlay->DestroyJobStatusIcon(icon);
        else if constexpr (std::is_same_v<I, WaterWorldIcon>)
            overlay->DestroyWateringIcon(icon);
        else if constexpr (std::is_same_v<I, RaidNodeWorldIcon>)
            overlay->DestroyRaidNodeIcon(icon);
        else if constexpr (std::is_same_v<I, RaidWorldIcon>)
            overlay->DestroyRaidIcon(icon);
    }

    std::string GetScreenName() const override { return "NONE"; }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override { ScaleIconsToZoom(); }
    void LateUpdate() override { ReorderIconsIfNeeded(); }
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    template <class I> I* Register(I* icon);
    void Unregister(IWorldIcon* icon);
    void ReorderIconsIfNeeded();
    void ScaleIconsToZoom();

    void OnGameInitialized();
    void CreateOrderWorldIcon(Order* order);
    void OnOrderCreated(Order* order) { CreateOrderWorldIcon(order); }
    void OnOrderRemoved(Order* order);

    static inline engine::Handle<WorldIconScreen> current;

    engine::Handle<engine::SceneObject> iconsContainer;
    engine::Handle<GenericWorldIcon> genericWorldIconTemplate;
    engine::Handle<JobStatusWorldIcon> jobStatusWorldIconTemplate;
    engine::Handle<OrderWorldIcon> orderWorldIconTemplate;
    engine::Handle<RaidNodeWorldIcon> raidNodeWorldIcon;
    engine::Handle<RaidWorldIcon> raidWorldIconTemplate;
    engine::Handle<WaterWorldIcon> waterIconTemplate;
    std::optional<AnimatedButtonContainer<GenericWorldIcon, GenericWorldIcon::Icon>> genericIconContainer;
    std::optional<AnimatedButtonContainer<JobStatusWorldIcon, JobEntityView*>> jobStatusIconContainer;
    std::optional<AnimatedButtonContainer<OrderWorldIcon, Order*>> orderWorldIconContainer;
    std::optional<AnimatedButtonContainer<RaidNodeWorldIcon, RaidNodeView*>> raidNodeWorldIconContainer;
    std::optional<AnimatedButtonContainer<RaidWorldIcon, RaidView*>> raidWorldIconContainer;
    std::optional<AnimatedButtonContainer<WaterWorldIcon, TreeEntity*>> waterWorldIconContainer;

    std::vector<IWorldIcon*> allIcons;
    bool iconsNeedReordening = false;
    engine::ScopedConnection gameInitialized;
    engine::ConnectionGroup orderChanges;
    std::vector<std::pair<Order*, engine::ScopedConnection>> orderClicks;
};

}  // namespace canopy
