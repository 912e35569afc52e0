/*
 * Resolves className against one table of factories shared by the whole program. IsValid asks
 * quietly, while Instance goes through GetTypeByName and so logs a miss.
 */
#include "game/core/BuildScriptType.h"

#include <map>

#include "engine/core/Log.h"

namespace canopy::WrenBuilder {
namespace {

// Built on first use, so registration works even from another file's static initialiser.
std::map<std::string, BuildScriptType::Factory>& Scripts() {
    static std::map<std::string, BuildScriptType::Factory> scripts;
    return scripts;
}

}  // namespace

// An empty factory counts as missing, so a non-null result can be called.
const BuildScriptType::Factory* BuildScriptType::Find() const {
    const auto found = Scripts().find(className);
    return found == Scripts().end() || !found->second ? nullptr : &found->second;
}

const BuildScriptType::Factory* BuildScriptType::GetTypeByName() const {
    const Factory* factory = Find();
    if (!factory) engine::Log::Error("Could not find type with name: " + className);
    return factory;
}

bool BuildScriptType::IsValid() const { return Find() != nullptr; }

std::unique_ptr<IBuildScript> BuildScriptType::Instance() const {
    const Factory* factory = GetTypeByName();
    return factory ? (*factory)() : nullptr;
}

// Registering a name again replaces its factory.
void BuildScriptType::RegisterScript(const std::string& name, Factory factory) { Scripts()[name] = std::move(factory); }

void BuildScriptType::ClearScripts() { Scripts().clear(); }

}  // namespace canopy::WrenBuilder
