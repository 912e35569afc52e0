/*
 * Keeps one factory per name and runs it on each Create, which passes ownership of the new
 * behaviour to the caller.
 */
#include "engine/tween/TimelineBehaviour.h"

#include "engine/core/Log.h"

namespace engine {

bool TimelineBehaviourRegistry::Register(const std::string& name, Factory factory) {
    // emplace leaves an existing entry as it is and reports through its bool whether the name was
    // new.
    if (!factories.emplace(name, std::move(factory)).second) {
        Log::Error("Timeline behaviour '" + name + "' registered twice; the first is kept");
        return false;
    }
    return true;
}

std::unique_ptr<TimelineBehaviour> TimelineBehaviourRegistry::Create(const std::string& name, FieldReader& reader,
                                                                     const nlohmann::json& fields) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second(reader, fields);
}

}  // namespace engine
