#pragma once
// One requirement row of a quest card: its icon, label and progress
// ("2/5", or "0/1" and "1/1" for the kinds that test the world), greyed
// with a check mark once met. A tap on the row asks where to fulfil it.
//
// Nodes: "SpotButton" (AnimatedButton), "Icon", "Description", "Progress"
// with "Progress/Text", "Separator".

#include <memory>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/ContainerItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"

namespace engine {
class ConnectionGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class QuestRequirement;

class QuestTaskItem : public Listwright::ContainerItem<std::shared_ptr<QuestRequirement>> {
public:
    static constexpr float COMPLETED_ALPHA = 0.7f;

    Signal<QuestRequirement*> QuestRequirementClicked;

    // "{0}/{1}" of a counting kind, else "1/1" when met and "0/1" when not.
    static std::string ProgressText(const QuestRequirement& requirement);

    void OnSetup(const std::shared_ptr<QuestRequirement>& requirement) override;
    void OnDispose() override { spotClick.Reset(); }
    std::string Progress() const;
    std::string Description() const;
    // The row's tap, as the spot button raises it.
    void Click();

protected:
    void OnDestroy() override { spotClick.Reset(); }

private:
    void Bind();

    bool bound = false;
    engine::Handle<AnimatedButton> spotRequirementButton;
    engine::Handle<engine::SceneObject> icon;
    engine::Handle<engine::Text> descriptionTextField;
    engine::Handle<engine::Text> progressTextField;
    engine::Handle<engine::SceneObject> progressSceneObject;
    engine::Handle<engine::SceneObject> separator;
    engine::ScopedConnection spotClick;
};

using QuestTaskContainer = Listwright::FastContainer<QuestTaskItem, std::shared_ptr<QuestRequirement>>;

// Forwards every row's tap of the container to the signal, once per row,
// and names the rows "Task1", "Task2", ... in order.
void ForwardTaskClicks(const QuestTaskContainer& tasks, Signal<QuestRequirement*>& to, engine::ConnectionGroup& held);


}  // namespace canopy
