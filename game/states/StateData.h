#pragma once
// The positional parameters of one state transition: parameter 0 is the
// tapped thing, parameter 1 the view's entity where a state needs both.

#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/TypeName.h"
#include "game/world/Entity.h"

namespace canopy {

class StateData {
public:
    // One parameter: its value as passed, and for pointers to views or
    // entities the same object through their common base, so that a state
    // may ask for the class it needs (a converter view passed as a static
    // entity view, say).
    class Parameter {
    public:
        template <class T>
        explicit Parameter(T value) : value(value) {
            if constexpr (std::is_pointer_v<T>) {
                using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
                if (value == nullptr) {
                    isNull = true;
                    return;
                }
                if constexpr (std::is_polymorphic_v<Pointee>) dynamicType = &typeid(*value);
                if constexpr (std::is_base_of_v<engine::Component, Pointee>)
                    component = const_cast<engine::Component*>(static_cast<const engine::Component*>(value));
                if constexpr (std::is_base_of_v<Entity, Pointee>)
                    entity = const_cast<Entity*>(static_cast<const Entity*>(value));
            }
            if (!dynamicType) dynamicType = &typeid(T);
        }

        // The parameter as a T, or nothing when it is not one.
        template <class T>
        bool TryGet(T& out) const {
            if (const T* exact = std::any_cast<T>(&value)) {
                out = *exact;
                return true;
            }
            if constexpr (std::is_pointer_v<T>) {
                using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
                if constexpr (std::is_base_of_v<engine::Component, Pointee>) {
                    if (component) return (out = dynamic_cast<T>(component)) != nullptr;
                }
                if constexpr (std::is_base_of_v<Entity, Pointee>) {
                    if (entity) return (out = dynamic_cast<T>(entity)) != nullptr;
                }
            }
            return false;
        }

        bool IsNull() const { return isNull; }
        std::string TypeName() const { return ReadableTypeName(dynamicType->name()); }

    private:
        std::any value;
        const std::type_info* dynamicType = nullptr;
        engine::Component* component = nullptr;
        Entity* entity = nullptr;
        bool isNull = false;
    };

    StateData() = default;
    explicit StateData(std::vector<Parameter> parameters) : parameters(std::move(parameters)) {}

    template <class... Args>
    static StateData Of(Args&&... args) {
        std::vector<Parameter> list;
        list.reserve(sizeof...(Args));
        (list.emplace_back(std::forward<Args>(args)), ...);
        return StateData(std::move(list));
    }

    bool HasParameterAtIndex(int index) const { return index >= 0 && index < static_cast<int>(parameters.size()); }
    std::size_t Count() const { return parameters.size(); }

    // The parameter at the index as a T; T's empty value (no object, false)
    // with an error line when the index or the type is wrong, and silently
    // for a parameter that is no object.
    template <class T>
    T Get(int index) const {
        if (!HasParameterAtIndex(index)) {
            LogOutOfBounds(NameOf<T>(), index);
            return T{};
        }
        const Parameter& parameter = parameters[static_cast<std::size_t>(index)];
        if (parameter.IsNull()) return T{};
        T out{};
        if (parameter.TryGet(out)) return out;
        LogWrongType(NameOf<T>(), parameter.TypeName(), index);
        return T{};
    }

private:
    // A class is named without the pointer mark.
    template <class T>
    static const std::string& NameOf() {
        return TypeNameOf<std::remove_cv_t<std::remove_pointer_t<T>>>();
    }
    static void LogOutOfBounds(const std::string& wanted, int index);
    static void LogWrongType(const std::string& wanted, const std::string& found, int index);

    std::vector<Parameter> parameters;
};

}  // namespace canopy
