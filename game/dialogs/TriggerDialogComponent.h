#pragma once
// A dialog that starts itself when its trigger conditions hold; its guid
// names it in the saved dialog queue.

#include <string>

#include <nlohmann/json.hpp>

#include "game/dialogs/DialogComponent.h"

namespace canopy {

class TriggerDialogComponent : public DialogComponent {
public:
    std::string guid;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext&) override {
        guid = fields.value("guid", std::string());
    }
};

}  // namespace canopy
