/*
 * Hides a list of objects and shows some again, drawn by a generator that is seeded anew on each
 * call, so earlier calls do not shift the draw.
 */
#include "game/views/enablers/SceneObjectEnabler.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void SceneObjectEnabler::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "amountEnabled", amountEnabled);
    context.ReferenceList(fields, "randomObjects", randomObjects);
}

void SceneObjectEnabler::Randomize(std::int32_t seed) {
    std::mt19937 generator(static_cast<std::uint32_t>(seed));
    std::erase_if(randomObjects, [](const engine::Handle<engine::SceneObject>& object) { return !object.Get(); });
    for (const auto& object : randomObjects) object->SetActive(false);
    // Negative amounts become 0 before the unsigned cast, which would turn -1 into a huge count.
    // Asking for 5 of 3 objects gives 3.
    const std::size_t amount = std::min(static_cast<std::size_t>(std::max(amountEnabled, 0)), randomObjects.size());
    for (std::size_t shown = 0; shown < amount; ++shown) {
        // Rebuilt each round so that an object already shown is not drawn again.
        std::vector<engine::SceneObject*> candidates;
        for (const auto& object : randomObjects)
            if (!object->ActiveSelf()) candidates.push_back(object.Get());
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        candidates[pick(generator)]->SetActive(true);
    }
}

}  // namespace canopy
