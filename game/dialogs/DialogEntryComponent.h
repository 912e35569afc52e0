#pragma once
// A dialog line authored as a scene component; its behaviours are the
// behaviour components of its object and its active descendants.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "game/dialogs/IDialogEntry.h"

namespace canopy {

class DialogEntryComponent : public engine::Component, public IDialogEntry {
public:
    const CharacterType* character = nullptr;
    std::string text;
    bool isLeft = true;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    std::string Text() const override { return text; }
    const CharacterType* Character() const override { return character; }
    bool IsPortraitLeft() const override { return isLeft; }
    std::vector<DialogBehaviourComponent*> Behaviours() const override;
    void TriggerBehaviours() override;
};

}  // namespace canopy
