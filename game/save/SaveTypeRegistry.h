#pragma once
// The closed list of classes a save may hold: for each its name in
// "$type", its base class, how to make one and its saved members in
// declaration order. Reading builds only classes of this list, and only
// where the field's declared class is the class named or a base of it.
//
// Names follow one scheme: our classes as "Canopy.<Class>, Canopy", nested
// ones with "+" ("Canopy.Inventory+SerializableItemInInventory, Canopy"),
// generic ones with a backquote, the argument count and the arguments in
// double square brackets ("Canopy.StatsTracker`1[[Canopy.DestructableType,
// Canopy]], Canopy"). Standard collections and values take the standard
// library's names in "System.Private.CoreLib": a list of trees is
// "System.Collections.Generic.List`1[[Canopy.TreeEntity, Canopy]],
// System.Private.CoreLib", a set "System.Collections.Generic.HashSet`1",
// an int "System.Int32".
//
// Classes are registered with SaveClassBuilder (SaveClassBuilder.h); the
// game's own list is SaveContracts.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace canopy {

class ConstructorArguments;
class SaveReader;
class SaveWriter;

struct SaveMember {
    std::string name;
    std::function<void(SaveWriter&, const void*)> write;
    // Reads the value into the member in place.
    std::function<void(SaveReader&, void*)> read;
    // Reads into a fresh value and stores it only once it is complete, so a
    // member skipped after an error keeps what it held.
    std::function<void(SaveReader&, void*)> readIsolated;
    bool recoverErrors = false;
};

struct SaveClass {
    using Factory = std::function<std::shared_ptr<void>(SaveReader&, ConstructorArguments&)>;

    // The full name with its module: "Canopy.TreeEntity, Canopy".
    std::string name;
    std::type_index type = typeid(void);
    const SaveClass* base = nullptr;
    // From this class to its base, for an object of this class.
    void* (*toBase)(void*) = nullptr;
    // Own members, in declaration order; the base's come first when written.
    std::vector<SaveMember> members;
    // Makes a new object (the most derived one); none for abstract classes.
    // It may give back none to drop a record that cannot be made.
    Factory create;
    // Members the factory takes as constructor arguments; they are not read
    // again afterwards.
    std::vector<std::string> constructorMembers;
    std::function<void(void*)> onSerializing;
    std::function<void(void*)> onDeserialized;
    // Every own member survives an error in its value (see SaveReader).
    bool recoverMemberErrors = false;
    // Told of each own member skipped after an error; without it the reader
    // logs "OnError!".
    std::function<void(const void*)> onMemberError;

    // Every saved member, base classes first, with the class declaring it.
    struct FlatMember {
        const SaveMember* member;
        const SaveClass* owner;
        bool recover;
    };
    std::vector<FlatMember> flat;
    // The classes of the chain that have a hook, base first.
    std::vector<const SaveClass*> serializingHooks;
    std::vector<const SaveClass*> deserializedHooks;
};

class SaveTypeRegistry {
public:
    SaveTypeRegistry() = default;
    SaveTypeRegistry(const SaveTypeRegistry&) = delete;
    SaveTypeRegistry& operator=(const SaveTypeRegistry&) = delete;

    // A new entry; the builder fills it.
    SaveClass& Add(std::string fullName, std::type_index type);
    // Called once the entry is complete: lays out its members base first.
    void Seal(SaveClass& cls);

    const SaveClass* Find(std::type_index type) const;
    const SaveClass* FindByName(std::string_view fullName) const;
    // Throws std::logic_error when the class is not registered: a model
    // class that reaches the save without being listed is a bug.
    const SaveClass& Get(std::type_index type) const;

    // Whether cls is the class or derives from it.
    static bool IsA(const SaveClass& cls, std::type_index type);
    // The object of class cls seen as its base `type` (IsA must hold).
    static void* Upcast(const SaveClass& cls, void* object, std::type_index type);
    static void* UpcastTo(const SaveClass& cls, void* object, const SaveClass* owner);

    // Names of generic classes (collections, pairs), made once per type.
    const std::string& GenericName(std::type_index type, const std::function<std::string()>& make) const;

    // "Canopy.World" + module -> "Canopy.World, Canopy".
    static std::string FullName(std::string_view name, std::string_view module);
    // "System.Collections.Generic.List`1" and its argument full names ->
    // "System.Collections.Generic.List`1[[Canopy.TreeEntity, Canopy]]".
    static std::string GenericArguments(std::string_view name, const std::vector<std::string>& arguments);

    static constexpr const char* MODULE = "Canopy";
    static constexpr const char* SYSTEM_MODULE = "System.Private.CoreLib";

private:
    std::deque<SaveClass> classes;
    std::unordered_map<std::type_index, SaveClass*> byType;
    // Looked up by the views the reader holds, without copying them.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, SaveClass*, NameHash, std::equal_to<>> byName;
    mutable std::unordered_map<std::type_index, std::string> genericNames;
};

}  // namespace canopy
