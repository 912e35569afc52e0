#pragma once
// A dialog that starts itself when its trigger conditions hold; its guid
// names it in the saved dialog queue.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneReadContext.h"
#include "game/dialogs/DialogComponent.h"

namespace canopy {

class TriggerDialogComponent : public DialogComponent {
public:
    std::string guid;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        context.Read(fields, "guid", guid);
    }
};

}  // namespace canopy
