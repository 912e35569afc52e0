#pragma once
// The authored field reads the dialog behaviours share: an asset by guid,
// a progression key and a list of item and amount pairs.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/ProgressionKey.h"
#include "game/economy/ItemReward.h"

namespace canopy {

class BehaviourFields {
public:
    // The asset of class T the field's guid names; a guid naming none is an
    // error that keeps the slot as it was.
    template <class T>
    static void ReadAsset(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context,
                          const T*& slot, const char* what) {
        std::string guid;
        if (!context.ReadGuid(fields, field, guid) || guid.empty()) return;
        if (const T* found = engine::Runtime::Current().Assets().FindByGuid<T>(guid)) slot = found;
        else context.Error(field, std::string("no ") + what + " with guid '" + guid + "'");
    }
    static void ReadKey(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context,
                        ProgressionKey& key);
    // Records of "itemType" (a guid) and "amount".
    static void ReadItems(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context,
                          std::vector<ItemReward>& items);
};

}  // namespace canopy
