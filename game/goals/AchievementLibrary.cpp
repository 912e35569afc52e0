/*
 * Gives access to the shared list of achievement types, finds one by guid and ends their event
 * subscriptions. References that did not resolve may leave null entries in List, so its loops test
 * each pointer.
 */
#include "game/goals/AchievementLibrary.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/goals/AchievementType.h"

namespace canopy {

const AchievementLibrary* AchievementLibrary::Instance() {
    return engine::Runtime::Current().Assets().Load<AchievementLibrary>(RESOURCE_PATH);
}

const AchievementType* AchievementLibrary::FindByGuid(const std::string& guid) const {
    for (const AchievementType* type : List)
        if (type && type->Guid() == guid) return type;
    return nullptr;
}

// Only the subscriptions end; progress stays in the world's records.
void AchievementLibrary::StopListening() const {
    for (const AchievementType* type : List)
        if (type) type->StopListening();
}

void AchievementLibrary::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.ReferenceList(data, "List", List);
}

}  // namespace canopy
