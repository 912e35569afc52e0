/*
 * Turns an exception caught around a component callback into one log line. The header's Run
 * templates catch it and call Report, which joins type name, object path and exception text, logs
 * the result and then hands the same text to the observer, if one is set.
 */
#include "engine/scene/CallbackGuard.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

CallbackGuard::Observer observer = nullptr;

std::string WhatOf(std::exception_ptr thrown) {
    try {
        // An exception_ptr cannot be read directly, so it is thrown again to reach what().
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void CallbackGuard::SetObserver(Observer value) { observer = value; }

std::string CallbackGuard::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    // Prepends each ancestor: "Leaf", then "Child/Leaf", then "Root/Child/Leaf".
    for (const SceneObject* node = object.Parent(); node; node = node->Parent()) path = node->Name() + "/" + path;
    return path;
}

// Components added by code have no registered name: their class names them.
std::string CallbackGuard::TypeOf(const Component& component) {
    if (!component.TypeName().empty()) return component.TypeName();
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(component).name();
    // The demangler allocates its result with malloc, so it is freed here, after the copy into
    // name.
    std::free(readable);
    return name;
}

std::string CallbackGuard::PathOf(const Component& component) { return PathOf(component.GetSceneObject()); }

void CallbackGuard::Report(const std::string& typeName, const std::string& path, std::exception_ptr thrown) {
    const std::string message =
        "Component " + typeName + " on '" + path + "' threw: " + WhatOf(thrown);
    Log::Error(message);
    if (observer) observer(message);
}

}  // namespace engine
