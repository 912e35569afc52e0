#pragma once
// Reading the authored fields of the interface's components: the engine's
// typed readers, plus eases by name and lists of object references by path.
// A field that is absent leaves the value alone; one of the wrong kind is
// reported through the read context.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/RenderFields.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/Ease.h"

namespace canopy::ui_fields {

using engine::render_fields::ReadBool;
using engine::render_fields::ReadFloat;
using engine::render_fields::ReadInt;
using engine::render_fields::ReadString;
using engine::render_fields::ReadVector;

inline void ReadEase(const nlohmann::json& fields, const char* field, engine::Ease& value,
                     engine::SceneReadContext& context) {
    std::string name;
    if (!ReadString(fields, field, name, context)) return;
    if (const auto ease = engine::EaseFromName(name))
        value = *ease;
    else
        context.Error(field, "unknown ease '" + name + "'");
}

inline void ReadObject(const nlohmann::json& fields, const char* field, engine::Handle<engine::SceneObject>& slot,
                       engine::SceneReadContext& context) {
    if (fields.contains(field) && !fields.at(field).is_null()) context.ReferenceObject(fields, field, slot);
}

template <class T>
void ReadComponent(const nlohmann::json& fields, const char* field, engine::Handle<T>& slot,
                   engine::SceneReadContext& context) {
    if (fields.contains(field) && !fields.at(field).is_null()) context.ReferenceComponent(fields, field, slot);
}

// A list of paths; each entry is resolved once the tree is built. A null
// entry stays an empty handle (the owners warn about those).
template <class T>
void ReadComponentList(const nlohmann::json& fields, const char* field, std::vector<engine::Handle<T>>& slots,
                       engine::SceneReadContext& context) {
    const auto found = fields.find(field);
    if (found == fields.end()) return;
    if (!found->is_array()) return context.Error(field, "expected a list of paths");
    slots.assign(found->size(), engine::Handle<T>());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& entry = (*found)[i];
        if (entry.is_null()) continue;
        if (!entry.is_string()) {
            context.Error(field, "expected a list of paths");
            continue;
        }
        const std::string path = entry.get<std::string>();
        context.Defer([&context, &slots, i, path, field] {
            engine::SceneObject* object = context.FindObject(path);
            T* component = nullptr;
            if (object) {
                if constexpr (std::is_same_v<T, engine::SceneObject>)
                    component = object;
                else
                    component = object->GetComponent<T>();
            }
            if (!component) return context.Error(field, "no matching object at '" + path + "'");
            slots[i] = engine::Handle<T>(component);
        });
    }
}

}  // namespace canopy::ui_fields
