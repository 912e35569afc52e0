#pragma once
// The icon over each node of a raid: a countdown with a fill while the node
// runs, the time-over look once its time ran out. Named
// "RaidNodeIcon_<raid object>_<node object>" so a script can press it.
//
// Nodes: "Button" (taken off while the node is not the running one, so an
// icon with nothing to show takes no taps); "InProgress" with
// "InProgress/Filler" (a filled image) and "InProgress/Timer"; "Done". Fields: "worldIconType" (its kind; the
// template also gives it Raid, so a failed node stays reachable in the idle
// state, whose mask holds Raid but not RaidNode); "characterImages", records
// of "image" (a path under the icon) and "sprite" (a character's icon): the
// crew who clear raids, put on once and never changed by the running node.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/worldicons/IWorldIcon.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class RaidNodeView;

class RaidNodeWorldIcon : public AnimatedButtonContainerItem<RaidNodeView*>, public IWorldIcon {
public:
    WorldIconType worldIconType = WorldIconType::RaidNode;

    bool IsInProgressShown() const;
    bool IsDoneShown() const;
    float Fill() const;
    std::string TimerText() const;
    // The character sprites the template gives, in its order.
    std::vector<std::string> CharacterSprites() const;

    void OnSetup(RaidNodeView* const& view) override;
    void OnDispose() override {}

    WorldIconType GetWorldIconType() const override { return worldIconType; }
    engine::SceneObject& IconObject() override { return GetSceneObject(); }
    engine::Vector3 GetTargetPosition() const override;
    void UpdateIconVisibility(WorldIconType visibleIconTypes) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override { UpdateStatus(); }
    void LateUpdate() override;

private:
    void Bind();
    void UpdateStatus();
    void NameAfterNode(const RaidNodeView* view);
    void ShowCharacters();

    struct CharacterImage {
        std::string image;
        std::string sprite;
    };
    std::vector<CharacterImage> characterImages;

    engine::Handle<engine::SceneObject> buttonObject;
    engine::Handle<engine::SceneObject> inProgressVisual;
    engine::Handle<engine::SceneObject> doneVisual;
    engine::Handle<engine::UiImage> fillerImage;
    engine::Handle<engine::Text> timerText;
};

}  // namespace canopy
