#pragma once
// A raid authored in an area scene: its guid, the raid types it picks from,
// and its node views below it, in order. At start-up the saved raid of the
// same guid is linked to it; every view keeps a lookup from raid to view.
// While its raid is unlocked and not started it shows the raid's icon on
// the world icon overlay; a tap on it raises EventBus::RaidClickedSignal.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class Raid;
class RaidNodeView;
class RaidType;
class RaidWorldIcon;

class RaidView : public engine::Component {
public:
    // The view linked to the raid; none without one, with a warning unless
    // asked to keep quiet (the utility bar asks while the areas still load).
    static RaidView* FindView(const Raid* raid, bool warnIfMissing = true);

    // Links every node view to its node, in order; false, without
    // registering, at the first node view that refuses.
    bool TryLinkModel(std::shared_ptr<canopy::Raid> raid);
    // A new, unstarted raid for this view: one node per node view, each with
    // a random one of its scenarios, and a random one of the raid types.
    std::shared_ptr<canopy::Raid> CreateRaid() const;
    // The raid has one node per node view.
    bool Fits(const canopy::Raid& raid) const;

    const std::string& Guid() const { return guid; }
    canopy::Raid* Raid() const { return raid.get(); }
    const std::vector<RaidNodeView*>& Nodes() const { return nodes; }
    engine::SceneObject* WorldIconTarget() const;
    const std::vector<const RaidType*>& RaidTypes() const { return raidTypes; }
    const ProgressionKey& SetKeyOnCompletion() const { return setKeyOnCompletion; }
    // The world holds the unlock key; an empty key counts as held.
    bool IsUnlocked() const;
    RaidWorldIcon* WorldIcon() const { return worldIcon.Get(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override { UpdateWorldIcon(); }

private:
    void Unregister();
    // Asks for the icon once the raid is offered, gives it back once started.
    void UpdateWorldIcon();
    void OnWorldIconClicked();

    std::string guid;
    std::vector<const RaidType*> raidTypes;
    engine::Handle<engine::SceneObject> worldIconTarget;
    ProgressionKey unlockKey;
    ProgressionKey setKeyOnCompletion;
    std::vector<RaidNodeView*> nodes;
    std::shared_ptr<canopy::Raid> raid;
    engine::Handle<RaidWorldIcon> worldIcon;
    engine::ScopedConnection worldIconClick;

    static inline std::map<const canopy::Raid*, RaidView*> viewDictionary;
};

}  // namespace canopy
