#include "engine/scene/SceneReadContext.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void SceneReadContext::Error(const std::string& field, const std::string& message) {
    ++errors;
    Log::Error(source + ": field '" + field + "': " + message);
}

SceneObject* SceneReadContext::FindObject(const std::string& path) const {
    if (root) return path == "." ? root : root->FindByPath(path);
    return targetScene ? targetScene->FindByPath(path) : nullptr;
}

void SceneReadContext::RunDeferred() {
    // A deferred step may defer more; run until none is left.
    for (std::size_t i = 0; i < deferred.size(); ++i) {
        auto step = std::move(deferred[i]);
        step();
    }
    deferred.clear();
}

void SceneReadContext::DeferPath(const nlohmann::json& fields, const char* field,
                                 std::function<void(SceneObject*, const std::string&)> step) {
    const auto found = fields.find(field);
    if (found == fields.end() || found->is_null()) return;
    if (!found->is_string()) {
        Error(field, "expected a path text");
        return;
    }
    const std::string path = found->get<std::string>();
    Defer([this, path, step = std::move(step)] { step(FindObject(path), path); });
}

void SceneReadContext::ReferenceObject(const nlohmann::json& fields, const char* field,
                                       Handle<SceneObject>& slot) {
    DeferPath(fields, field, [this, field, &slot](SceneObject* object, const std::string& path) {
        if (!object) {
            Error(field, "no object at '" + path + "'");
            return;
        }
        slot = Handle<SceneObject>(object);
    });
}

void SceneReadContext::ReferenceObjectList(const nlohmann::json& fields, const char* field,
                                           std::vector<Handle<SceneObject>>& slots) {
    slots.clear();
    const auto found = fields.find(field);
    if (found == fields.end() || found->is_null()) return;
    if (!found->is_array()) {
        Error(field, "expected a list of path texts");
        return;
    }
    slots.resize(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& entry = (*found)[i];
        const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        if (!entry.is_string()) {
            Error(name, "expected a path text");
            continue;
        }
        Defer([this, name, path = entry.get<std::string>(), &slots, i] {
            SceneObject* object = FindObject(path);
            if (!object) {
                Error(name, "no object at '" + path + "'");
                return;
            }
            slots[i] = Handle<SceneObject>(object);
        });
    }
}

}  // namespace engine
