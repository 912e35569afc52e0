#pragma once
// Reusable object trees under content/Templates/, found by their path
// without the extension ("Views/Rock"), read once and copied on demand.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class ContentErrors;
class SceneManager;
class SceneObject;

class TemplateLibrary {
public:
    // A template that is missing or unreadable also goes to contentErrors when given.
    TemplateLibrary(std::filesystem::path templatesRoot, SceneManager& scenes, ContentErrors* contentErrors = nullptr)
        : root(std::move(templatesRoot)), scenes(scenes), contentErrors(contentErrors) {}

    // The template's content, or null (with an error naming the path) when
    // there is none or it cannot be read.
    std::shared_ptr<const nlohmann::json> Find(const std::string& path);
    // A new copy under the parent (or as a root of the active scene); null
    // when the template is missing.
    SceneObject* Instantiate(const std::string& path, SceneObject* parent);
    // Makes a template known without a file (tests, generated content).
    void Add(const std::string& path, nlohmann::json content);

private:
    std::filesystem::path root;
    // Logs the error and hands it to the collector.
    void Fail(const std::string& path, const std::string& message);

    SceneManager& scenes;
    ContentErrors* contentErrors;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
};

}  // namespace engine
