/*
 * Loads JSON templates by path on first use, keeps the parsed content and builds objects from it.
 * Add fills the same cache, so content added under a path is used without opening a file. A failed
 * load is reported, yields null and is not remembered, so the next request tries again.
 */
#include "engine/scene/TemplateLibrary.h"

#include <fstream>

#include "engine/core/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Template paths come from content; keep them inside the templates folder.
bool IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::shared_ptr<const nlohmann::json> TemplateLibrary::Find(const std::string& path) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    if (!IsSafePath(path)) {
        Fail(path, "Template path '" + path + "' is not a path inside Templates/");
        return nullptr;
    }
    std::ifstream file(root / (path + ".json"));
    if (!file) {
        Fail(path, "Template '" + path + "' not found");
        return nullptr;
    }
    try {
        auto content = std::make_shared<const nlohmann::json>(nlohmann::json::parse(file));
        cache[path] = content;
        return content;
    } catch (const std::exception& e) {
        Fail(path, "Templates/" + path + ".json is not valid JSON: " + e.what());
        return nullptr;
    }
}

void TemplateLibrary::Fail(const std::string& path, const std::string& message) {
    Log::Error(message);
    if (contentErrors) contentErrors->Report("Templates/" + path + ".json", message);
}

SceneObject* TemplateLibrary::Instantiate(const std::string& path, SceneObject* parent) {
    // Holding the shared pointer keeps the content alive during the build, even if the cache entry
    // is replaced meanwhile.
    const auto content = Find(path);
    if (!content) return nullptr;
    Scene* scene = parent ? parent->GetScene() : scenes.ActiveScene();
    if (!scene) return nullptr;
    return scenes.Instantiate(*content, *scene, parent, "Templates/" + path + ".json");
}

void TemplateLibrary::Add(const std::string& path, nlohmann::json content) {
    // Replaces an earlier entry for the path; whoever still holds the old content keeps it
    // unchanged.
    cache[path] = std::make_shared<const nlohmann::json>(std::move(content));
}

}  // namespace engine
