/*
 * Tracks which object and component are being read, so that errors can name the place, and
 * resolves references by path. References wait in a queue while the tree is built; RunDeferred
 * then looks up the objects and fills the handles.
 */
#include "engine/scene/SceneReadContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

void SceneReadContext::EnterObject(const std::string& name) {
    // Keeps the old length, so leaving cuts exactly what was added even if the name contains a
    // slash: "A" has length 1, becomes "A/B", and is cut back to 1.
    pathEnds.push_back(location.object.size());
    if (!location.object.empty()) location.object += '/';
    location.object += name;
    location.component.clear();
}

void SceneReadContext::LeaveObject() {
    if (pathEnds.empty()) return;
    location.object.resize(pathEnds.back());
    pathEnds.pop_back();
    location.component.clear();
}

void SceneReadContext::Error(const std::string& field, const std::string& message) {
    ++errors;
    std::string where;
    if (!location.object.empty()) where += "object '" + location.object + "', ";
    if (!location.component.empty()) where += "component '" + location.component + "', ";
    ReportError(source, where + "field '" + field + "': " + message);
}

SceneObject* SceneReadContext::FindObject(const std::string& path) const {
    if (root) return path == "." ? root : root->FindByPath(path);
    return targetScene ? targetScene->FindByPath(path) : nullptr;
}

void SceneReadContext::Defer(std::function<void()> step) {
    // The location is copied now and restored before the step, since reading will have moved on by
    // then.
    deferred.push_back([this, here = location, step = std::move(step)] {
        location = here;
        step();
    });
}

void SceneReadContext::RunDeferred() {
    // A deferred step may defer more; run until none is left.
    for (std::size_t i = 0; i < deferred.size(); ++i) {
        // Moved out before it runs, because a step that defers another may reallocate the vector
        // that held it.
        auto step = std::move(deferred[i]);
        step();
    }
    deferred.clear();
    location = {};
}

void SceneReadContext::DeferPath(const nlohmann::json& value, const std::string& name,
                                 std::function<void(SceneObject*, const std::string&)> step) {
    if (value.is_null()) return;
    if (!value.is_string()) {
        Mismatch(name, "a path text", value);
        return;
    }
    const std::string path = value.get<std::string>();
    Defer([this, path, step = std::move(step)] { step(FindObject(path), path); });
}

void SceneReadContext::ReferenceObject(const nlohmann::json& fields, const char* field,
                                       Handle<SceneObject>& slot) {
    if (!Has(fields, field)) return;
    // The slot is captured by reference and the field name as a pointer, so both must stay in
    // place until RunDeferred.
    DeferPath(fields[field], field, [this, field, &slot](SceneObject* object, const std::string& path) {
        if (!object) {
            Error(field, "no object at '" + path + "'");
            return;
        }
        slot = Handle<SceneObject>(object);
    });
}

const Asset* SceneReadContext::FindAsset(const std::string& guid) const {
    return Runtime::Current().Assets().FindByGuid(guid);
}

}  // namespace engine
