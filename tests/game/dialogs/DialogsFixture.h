#pragma once
// Two speakers, a term table of dialog scripts and a scene to put dialog
// objects in, for the tests of the dialog model, its triggers and its queue.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/dialogs/DialogBehaviourComponent.h"
#include "support/WorldFixture.h"

namespace dialogs_test {

// A behaviour that writes its object's name into a journal when triggered.
class RecordingBehaviour : public canopy::DialogBehaviourComponent {
public:
    std::vector<std::string>* journal = nullptr;
    void Trigger() override {
        if (journal) journal->push_back(GetSceneObject().Name());
    }
};

// An English term table holding the terms.
inline void WriteDialogTerms(testing_support::TestRuntime& test, const nlohmann::json& terms) {
    test.content_.Write("Texts/Languages.json", nlohmann::json::array({{{"name", "English"}, {"code", "en"}}}));
    test.content_.Write("Texts/English.json", terms);
}

// The two speakers and an English term table holding the terms.
inline void WriteDialogContent(testing_support::TestRuntime& test, const nlohmann::json& terms) {
    WriteDialogTerms(test, terms);
    test.AddResource("Characters/Coco", {{"$type", "CharacterType"}, {"guid", "cccccccc-0000-4000-8000-0000000000c1"}});
    test.AddResource("Characters/Maraja", {{"$type", "CharacterType"}, {"guid", "cccccccc-0000-4000-8000-0000000000c2"}});
}

struct DialogsFixture : testing_support::WorldFixture {
    explicit DialogsFixture(nlohmann::json terms = nlohmann::json::object()) {
        WriteDialogContent(*this, terms);
        scene = &runtime->Scenes().CreateScene("Dialogs");
    }

    engine::SceneObject* Object(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, name);
        if (parent) object->SetParent(parent);
        return object;
    }

    RecordingBehaviour* Behaviour(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto* behaviour = Object(name, parent)->AddComponent<RecordingBehaviour>();
        behaviour->journal = &journal;
        return behaviour;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> journal;
};

}  // namespace dialogs_test
