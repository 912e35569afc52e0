#pragma once
// The build script a build configuration names, by class name. The build
// tooling runs build scripts; the game itself makes none. Script classes
// are registered by name (RegisterScript) for the tooling to find.

#include <functional>
#include <memory>
#include <string>

namespace canopy::WrenBuilder {

// What a build configuration runs around a build.
class IBuildScript {
public:
    virtual ~IBuildScript() = default;
    virtual void PreBuild() {}
    virtual void PostBuild() {}
};

class BuildScriptType {
public:
    static constexpr const char* EMPTY_TYPE = "EMPTY_TYPE_NAME";

    using Factory = std::function<std::unique_ptr<IBuildScript>()>;

    std::string className = EMPTY_TYPE;

    // A new script of the named class, or none when there is no such class.
    std::unique_ptr<IBuildScript> Instance() const;
    // Whether a script of the named class can be made.
    bool IsValid() const;
    // The factory of the named class; none, with the error "Could not find
    // type with name: <className>", when no class of that name is registered.
    const Factory* GetTypeByName() const;

    static void RegisterScript(const std::string& name, Factory factory);
    static void ClearScripts();

private:
    const Factory* Find() const;
};

}  // namespace canopy::WrenBuilder
