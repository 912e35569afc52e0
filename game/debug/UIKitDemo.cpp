#include "game/debug/UIKitDemo.h"

#include "engine/input/Keyboard.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void UIKitDemo::SetActiveSceneIndex(int index) {
    activeSceneIndex = index;
    Show();
}

int UIKitDemo::ShownIndex() const {
    const int count = static_cast<int>(scenes.size());
    if (count == 0) return -1;
    return ((activeSceneIndex % count) + count) % count;
}

void UIKitDemo::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceList(fields, "scenes", scenes);
    context.Read(fields, "activeSceneIndex", activeSceneIndex);
}

void UIKitDemo::Update() {
    const engine::Keyboard& keys = engine::Keyboard::Device();
    if (keys.WentDown("Right")) SetActiveSceneIndex(activeSceneIndex + 1);
    if (keys.WentDown("Left")) SetActiveSceneIndex(activeSceneIndex - 1);
}

void UIKitDemo::Show() {
    const int shown = ShownIndex();
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i)
        if (engine::SceneObject* scene = scenes[static_cast<std::size_t>(i)].Get()) scene->SetActive(i == shown);
}

}  // namespace canopy
