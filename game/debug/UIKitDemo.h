#pragma once
// Pages through the screens of a UI demo scene: exactly one of "scenes" is
// active, the one at activeSceneIndex wrapped around the list; the right
// arrow key shows the next, the left arrow key the one before.
//
// Authored fields: "scenes" (paths), "activeSceneIndex".

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class UIKitDemo : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> scenes;
    int activeSceneIndex = 0;

    void SetActiveSceneIndex(int index);
    // The shown entry: the index wrapped around the list; -1 when it is empty.
    int ShownIndex() const;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override { Show(); }
    void Update() override;

private:
    void Show();
};

}  // namespace canopy
