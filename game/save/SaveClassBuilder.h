#pragma once
// Registers one saved class with the registry, in the order its members are
// declared:
//
//   SaveClassBuilder<TreeEntity>(registry, "Canopy.TreeEntity")
//       .Base<GridEntity>()
//       .Construct({"Type", "CellPosition"}, [](ConstructorArguments& a) {
//           return std::make_shared<TreeEntity>(a.Get<const TreeType*>("Type"),
//                                               a.Get<engine::Vector2Int>("CellPosition"));
//       })
//       .Field("Type", &TreeEntity::Type)
//       .Field("IsFullyGrown", &TreeEntity::IsFullyGrown);
//
// A class that can be made without arguments is made so; Abstract() marks
// one that is never made itself. Property() takes a getter and a setter
// for members the class keeps private. The entry is complete when the
// builder goes out of scope; bases are registered before their kinds.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "game/save/SaveCodec.h"
#include "game/save/SaveTypeRegistry.h"

namespace canopy {

template <class C> class SaveClassBuilder {
public:
    // name: the class's name without its module ("Canopy.TreeEntity").
    SaveClassBuilder(SaveTypeRegistry& registry, std::string_view name,
                     std::string_view module = SaveTypeRegistry::MODULE)
        : registry(registry), cls(registry.Add(SaveTypeRegistry::FullName(name, module), typeid(C))) {
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            cls.create = [](SaveReader&, ConstructorArguments&) -> std::shared_ptr<void> { return std::make_shared<C>(); };
    }
    ~SaveClassBuilder() { registry.Seal(cls); }
    SaveClassBuilder(const SaveClassBuilder&) = delete;
    SaveClassBuilder& operator=(const SaveClassBuilder&) = delete;

    template <class B> SaveClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, C>);
        cls.base = &registry.Get(typeid(B));
        cls.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<C*>(object)); };
        return *this;
    }

    SaveClassBuilder& Abstract() {
        cls.create = nullptr;
        return *this;
    }

    // factory: (ConstructorArguments&) -> std::shared_ptr<C>; it may give
    // none to drop a record it cannot make.
    template <class F> SaveClassBuilder& Construct(std::initializer_list<const char*> members, F factory) {
        cls.constructorMembers.assign(members.begin(), members.end());
        cls.create = [factory](SaveReader&, ConstructorArguments& arguments) -> std::shared_ptr<void> {
            return factory(arguments);
        };
        return *this;
    }

    template <class T> SaveClassBuilder& Field(std::string name, T C::*member, bool recoverErrors = false) {
        SaveMember& m = Add(std::move(name), recoverErrors);
        m.write = [member](SaveWriter& writer, const void* object) {
            SaveCodec<T>::Write(writer, static_cast<const C*>(object)->*member);
        };
        m.read = [member](SaveReader& reader, void* object) { SaveCodec<T>::Read(reader, static_cast<C*>(object)->*member); };
        m.readIsolated = [member](SaveReader& reader, void* object) {
            if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
                T value{};
                SaveCodec<T>::Read(reader, value);
                static_cast<C*>(object)->*member = std::move(value);
            } else {
                SaveCodec<T>::Read(reader, static_cast<C*>(object)->*member);
            }
        };
        return *this;
    }

    // get: (const C&) -> T or const T&; set: (C&, T&&).
    template <class T, class Get, class Set>
    SaveClassBuilder& Property(std::string name, Get get, Set set, bool recoverErrors = false) {
        SaveMember& m = Add(std::move(name), recoverErrors);
        m.write = [get](SaveWriter& writer, const void* object) {
            SaveCodec<T>::Write(writer, get(*static_cast<const C*>(object)));
        };
        m.read = [set](SaveReader& reader, void* object) {
            T value{};
            SaveCodec<T>::Read(reader, value);
            set(*static_cast<C*>(object), std::move(value));
        };
        m.readIsolated = m.read;
        return *this;
    }

    SaveClassBuilder& OnSerializing(void (C::*hook)()) {
        cls.onSerializing = [hook](void* object) { (static_cast<C*>(object)->*hook)(); };
        return *this;
    }
    SaveClassBuilder& OnDeserialized(void (C::*hook)()) {
        cls.onDeserialized = [hook](void* object) { (static_cast<C*>(object)->*hook)(); };
        return *this;
    }
    template <class F> SaveClassBuilder& OnDeserializedDo(F hook) {
        cls.onDeserialized = [hook](void* object) { hook(*static_cast<C*>(object)); };
        return *this;
    }

    // An error inside the value of any member of this class skips only
    // that member (see SaveReader).
    SaveClassBuilder& RecoverMemberErrors() {
        cls.recoverMemberErrors = true;
        return *this;
    }
    // Recovery, with the class's own report of each member it skips.
    SaveClassBuilder& RecoverMemberErrors(void (C::*onError)() const) {
        cls.recoverMemberErrors = true;
        cls.onMemberError = [onError](const void* object) { (static_cast<const C*>(object)->*onError)(); };
        return *this;
    }

private:
    SaveMember& Add(std::string name, bool recoverErrors) {
        SaveMember& m = cls.members.emplace_back();
        m.name = std::move(name);
        m.recoverErrors = recoverErrors;
        return m;
    }

    SaveTypeRegistry& registry;
    SaveClass& cls;
};

}  // namespace canopy
