/*
 * Chooses at compile time how a C++ type goes to and from JSON: each SaveCodec offers TypeName,
 * Write and Read, and the codecs of lists, pairs and optionals call those of their parts. Plain
 * values use the JSON reader and writer beneath SaveReader and SaveWriter, while objects, pointers
 * and lists go through the methods of those two classes. Read fills a value that already exists,
 * so what the text leaves out can keep its earlier content. Bad input is reported through Fail,
 * and the code after such a call counts on it not returning.
 */
#pragma once
// How each kind of saved value is written and read:
//
//   bool, int, float, double, std::string   plain JSON values
//   engine::DateTime                         ISO 8601 text ("...Z" for UTC,
//                                            "...+01:00" for local time)
//   Vector2/3, Quaternion, Vector2Int        {"x", "y"(, "z"(, "w"))}, no id
//   enumerations (SaveEnum)                  the value's name
//   const A* of a data asset                 its guid (AssetConverter)
//   std::shared_ptr / std::weak_ptr of a     the object, or {"$ref"} when it
//   registered class                         was written before
//   a registered class held by value         the object, always whole
//   std::vector                              {"$id", "$type", "$values"}
//   std::pair                                {"Key", "Value"}
//
// TypeName gives each kind's class name for the "$type" of collections.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/core/TypeName.h"
#include "game/save/AssetConverter.h"
#include "game/save/SaveEnum.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace canopy {

// A class registered in the save, held by value.
template <class T, class Enable = void> struct SaveCodec {
    // A type without a specialisation below ends up here and is looked up in the registry by its
    // typeid, so a new kind of plain value needs a codec of its own.
    static std::string TypeName(const SaveTypeRegistry& registry) { return registry.Get(typeid(T)).name; }
    static void Write(SaveWriter& writer, const T& value) { writer.WriteValue(value); }
    static void Read(SaveReader& reader, T& value) { reader.ReadValue(value); }
};

namespace save_detail {
// Puts plain values in the system module; the vector types below use the game's own module
// instead.
inline std::string SystemName(const char* name) {
    return SaveTypeRegistry::FullName(name, SaveTypeRegistry::SYSTEM_MODULE);
}
}  // namespace save_detail

template <> struct SaveCodec<bool> {
    static std::string TypeName(const SaveTypeRegistry&) { return save_detail::SystemName("System.Boolean"); }
    static void Write(SaveWriter& writer, bool value) { writer.Json().Bool(value); }
    static void Read(SaveReader& reader, bool& value) { value = reader.ReadBool(); }
};

template <> struct SaveCodec<int> {
    static std::string TypeName(const SaveTypeRegistry&) { return save_detail::SystemName("System.Int32"); }
    static void Write(SaveWriter& writer, int value) { writer.Json().Int(value); }
    static void Read(SaveReader& reader, int& value) { value = reader.ReadInt32(); }
};

template <> struct SaveCodec<std::int64_t> {
    static std::string TypeName(const SaveTypeRegistry&) { return save_detail::SystemName("System.Int64"); }
    static void Write(SaveWriter& writer, std::int64_t value) { writer.Json().Int(value); }
    static void Read(SaveReader& reader, std::int64_t& value) { value = reader.ReadInt64(); }
};

template <> struct SaveCodec<float> {
    static std::string TypeName(const SaveTypeRegistry&) { return save_detail::SystemName("System.Single"); }
    // A number that is not finite is never written back: it reads as 0.
    static void Write(SaveWriter& writer, float value) { writer.Json().Float(std::isfinite(value) ? value : 0.0f); }
    static void Read(SaveReader& reader, float& value) { value = reader.ReadFloat(); }
};

template <> struct SaveCodec<double> {
    static std::string TypeName(const SaveTypeRegistry&) { return save_detail::SystemName("System.Double"); }
    // As with float, NaN and the infinities go out as 0, so the text forms JsonWriter has for them
    // are not produced from here.
    static void Write(SaveWriter& writer, double value) { writer.Json().Double(std::isfinite(value) ? value : 0.0); }
    static void Read(SaveReader& reader, double& value) { value = reader.ReadDouble(); }
};

template <> struct SaveCodec<std::string> {
    static std::string TypeName(const SaveTypeRegistry&) { return save_detail::SystemName("System.String"); }
    static void Write(SaveWriter& writer, const std::string& value) { writer.Json().String(value); }
    static void Read(SaveReader& reader, std::string& value) { value = reader.ReadText(); }
};

template <> struct SaveCodec<engine::DateTime> {
    static std::string TypeName(const SaveTypeRegistry&) { return save_detail::SystemName("System.DateTime"); }
    static void Write(SaveWriter& writer, const engine::DateTime& value) { writer.Json().String(value.ToIso8601()); }
    // A null leaves the value as it was, so a member keeps the date it had before reading. Text
    // must parse and also survive being written and parsed again.
    static void Read(SaveReader& reader, engine::DateTime& value) {
        if (reader.Json().Peek() == JsonKind::Null) {
            // The null still has to be consumed, or the reader would stay in front of it.
            reader.Json().ReadNull();
            return;
        }
        if (reader.Json().Peek() != JsonKind::String) reader.Fail("expected a date");
        const auto parsed = engine::DateTime::ParseIso8601(reader.Json().ReadString());
        if (!parsed) reader.Fail("unreadable date");
        // Only dates the save can write again as they are (years 1 to 9999,
        // offsets of real time zones): a date read must not turn into text
        // that a later load refuses.
        const auto again = engine::DateTime::ParseIso8601(parsed->ToIso8601());
        // The test of again comes before it is dereferenced, so a date whose own text does not
        // parse fails here. The offset is compared besides the date itself, because both have to
        // come back unchanged.
        if (parsed->Ticks() < 0 || parsed->Year() > 9999 || !again || *again != *parsed ||
            again->OffsetMinutes() != parsed->OffsetMinutes())
            reader.Fail("date out of range");
        value = *parsed;
    }
};

namespace save_detail {

// The components of a vector-like value, in writing order.
template <class V, class Component> struct Components {
    // Written exactly as spelled here, but matched without regard to case when reading.
    const char* name;
    // A pointer to member lets the same two loops below serve each vector-like type.
    Component V::*member;
};

// Writes to the JSON writer directly, which is why these values get no id and no type name. N is
// deduced from the table, so the loop covers each part: a Vector2Int of 3 and -1 becomes
// {"x":3,"y":-1} on one line.
template <class V, class C, std::size_t N>
void WriteComponents(SaveWriter& writer, const V& value, const Components<V, C> (&parts)[N]) {
    writer.Json().BeginObject();
    for (const auto& part : parts) {
        writer.Json().Key(part.name);
        SaveCodec<C>::Write(writer, value.*(part.member));
    }
    writer.Json().EndObject();
}

// Takes the components in whatever order they come. One that is missing keeps the content the
// caller passed in, and if one is repeated the last wins. Anything but an object fails, null
// included.
template <class V, class C, std::size_t N>
void ReadComponents(SaveReader& reader, V& value, const Components<V, C> (&parts)[N]) {
    JsonReader& json = reader.Json();
    if (json.Peek() != JsonKind::Object) reader.Fail("expected an object of components");
    json.BeginObject();
    std::string_view key;
    while (json.NextKey(key)) {
        bool known = false;
        for (const auto& part : parts)
            if (EqualsIgnoringCase(key, part.name)) {
                SaveCodec<C>::Read(reader, value.*(part.member));
                known = true;
                // The key's value has been read by now; a further match would try to read a second
                // one that is not there.
                break;
            }
        // The value of an unknown key must be passed over, or the next NextKey would start in
        // front of a value.
        if (!known) json.SkipValue();
    }
}

}  // namespace save_detail

template <> struct SaveCodec<engine::Vector3> {
    // The order of the table is the order in the text. Renaming an entry would make the component
    // in existing saves count as unknown and be skipped.
    static constexpr save_detail::Components<engine::Vector3, float> PARTS[] = {
        {"x", &engine::Vector3::x}, {"y", &engine::Vector3::y}, {"z", &engine::Vector3::z}};
    static std::string TypeName(const SaveTypeRegistry&) { return SaveTypeRegistry::FullName("Engine.Vector3", SaveTypeRegistry::MODULE); }
    static void Write(SaveWriter& writer, const engine::Vector3& value) { save_detail::WriteComponents(writer, value, PARTS); }
    static void Read(SaveReader& reader, engine::Vector3& value) { save_detail::ReadComponents(reader, value, PARTS); }
};

template <> struct SaveCodec<engine::Vector2> {
    static constexpr save_detail::Components<engine::Vector2, float> PARTS[] = {{"x", &engine::Vector2::x},
                                                                                {"y", &engine::Vector2::y}};
    static std::string TypeName(const SaveTypeRegistry&) { return SaveTypeRegistry::FullName("Engine.Vector2", SaveTypeRegistry::MODULE); }
    static void Write(SaveWriter& writer, const engine::Vector2& value) { save_detail::WriteComponents(writer, value, PARTS); }
    static void Read(SaveReader& reader, engine::Vector2& value) { save_detail::ReadComponents(reader, value, PARTS); }
};

template <> struct SaveCodec<engine::Vector2Int> {
    // The components are int here, so they go through SaveCodec<int> and its 32-bit read, not
    // through the float codec.
    static constexpr save_detail::Components<engine::Vector2Int, int> PARTS[] = {{"x", &engine::Vector2Int::x},
                                                                                 {"y", &engine::Vector2Int::y}};
    static std::string TypeName(const SaveTypeRegistry&) { return SaveTypeRegistry::FullName("Engine.Vector2Int", SaveTypeRegistry::MODULE); }
    static void Write(SaveWriter& writer, const engine::Vector2Int& value) { save_detail::WriteComponents(writer, value, PARTS); }
    static void Read(SaveReader& reader, engine::Vector2Int& value) { save_detail::ReadComponents(reader, value, PARTS); }
};

template <> struct SaveCodec<engine::Quaternion> {
    // A text without w leaves the w of the value passed in; nothing here normalises the result.
    static constexpr save_detail::Components<engine::Quaternion, float> PARTS[] = {
        {"x", &engine::Quaternion::x}, {"y", &engine::Quaternion::y}, {"z", &engine::Quaternion::z},
        {"w", &engine::Quaternion::w}};
    static std::string TypeName(const SaveTypeRegistry&) { return SaveTypeRegistry::FullName("Engine.Quaternion", SaveTypeRegistry::MODULE); }
    static void Write(SaveWriter& writer, const engine::Quaternion& value) { save_detail::WriteComponents(writer, value, PARTS); }
    static void Read(SaveReader& reader, engine::Quaternion& value) { save_detail::ReadComponents(reader, value, PARTS); }
};

template <class E> struct SaveCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Underlying = std::underlying_type_t<E>;
    static std::string TypeName(const SaveTypeRegistry&) { return SaveEnum<E>::TYPE_NAME; }
    // A value without a name is written as its number, which Read accepts, so it is not lost on
    // the way.
    static void Write(SaveWriter& writer, E value) {
        const std::string_view name = SaveEnum<E>::Name(value);
        if (name.empty())
            writer.Json().Int(static_cast<std::int64_t>(value));
        else
            writer.Json().String(name);
    }
    static void Read(SaveReader& reader, E& value) {
        if (reader.Json().Peek() == JsonKind::Number) {
            const std::int64_t number = reader.ReadInt64();
            // Compared in 64 bits before narrowing: with an unsigned 8-bit underlying type, 300
            // would otherwise turn into 44. A number in range is accepted even when no name
            // belongs to it.
            if (number < static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()) ||
                number > static_cast<std::int64_t>(std::numeric_limits<Underlying>::max()))
                reader.Fail("enumeration value out of range");
            value = static_cast<E>(number);
            return;
        }
        if (reader.Json().Peek() != JsonKind::String) reader.Fail("expected the name of a value");
        const std::string_view name = reader.Json().ReadString();
        const std::optional<E> found = SaveEnum<E>::FromName(name);
        // Cut to 80 characters so that a long text in a damaged save does not swell the message.
        if (!found) reader.Fail("unknown value '" + std::string(name.substr(0, 80)) + "'");
        value = *found;
    }
};

// Chosen only for pointers to const whose class derives from engine::Asset. The test needs the
// complete class, so the asset's header must be included wherever such a member is registered.
template <class A> struct SaveCodec<const A*, std::enable_if_t<std::is_base_of_v<engine::Asset, A>>> {
    static std::string TypeName(const SaveTypeRegistry&) {
        return SaveTypeRegistry::FullName("Canopy." + TypeNameOf<A>(), SaveTypeRegistry::MODULE);
    }
    static void Write(SaveWriter& writer, const A* value) { AssetConverter::Write(writer, value); }
    static void Read(SaveReader& reader, const A*& value) { value = AssetConverter::Read<A>(reader); }
};

template <class T> struct SaveCodec<std::shared_ptr<T>> {
    static std::string TypeName(const SaveTypeRegistry& registry) { return registry.Get(typeid(T)).name; }
    // The raw pointer is only lent to the writer for the call; a null pointer is passed on as
    // null.
    static void Write(SaveWriter& writer, const std::shared_ptr<T>& value) { writer.WritePointer<T>(value.get()); }
    static void Read(SaveReader& reader, std::shared_ptr<T>& value) { value = reader.ReadPointer<T>(); }
};

template <class T> struct SaveCodec<std::weak_ptr<T>> {
    static std::string TypeName(const SaveTypeRegistry& registry) { return registry.Get(typeid(T)).name; }
    // An expired pointer locks to null and is written just like an empty one. The temporary from
    // lock lives until the statement ends, which keeps the object alive while it is written.
    static void Write(SaveWriter& writer, const std::weak_ptr<T>& value) { writer.WritePointer<T>(value.lock().get()); }
    // A weak pointer does not keep its object alive, so something else must own what was read, or
    // the pointer has expired as soon as this statement is done.
    static void Read(SaveReader& reader, std::weak_ptr<T>& value) { value = reader.ReadPointer<T>(); }
};

template <class K, class V> struct SaveCodec<std::pair<K, V>> {
    static std::string TypeName(const SaveTypeRegistry& registry) {
        // The 2 after the backtick is the number of type arguments, matching the two names in the
        // list.
        return SaveTypeRegistry::FullName(
            SaveTypeRegistry::GenericArguments("System.Collections.Generic.KeyValuePair`2",
                                               {SaveCodec<K>::TypeName(registry), SaveCodec<V>::TypeName(registry)}),
            SaveTypeRegistry::SYSTEM_MODULE);
    }
    static void Write(SaveWriter& writer, const std::pair<K, V>& value) {
        writer.Json().BeginObject();
        writer.Json().Key("Key");
        SaveCodec<K>::Write(writer, value.first);
        writer.Json().Key("Value");
        SaveCodec<V>::Write(writer, value.second);
        writer.Json().EndObject();
    }
    // Key and Value may come in either order and any letter case. A missing half keeps what it
    // held: in a list, where each pair starts out fresh, a text with only a Value of 5 gives a
    // default key and 5.
    static void Read(SaveReader& reader, std::pair<K, V>& value) {
        JsonReader& json = reader.Json();
        if (json.Peek() != JsonKind::Object) reader.Fail("expected a key and value pair");
        json.BeginObject();
        std::string_view key;
        while (json.NextKey(key)) {
            if (EqualsIgnoringCase(key, "Key"))
                SaveCodec<K>::Read(reader, value.first);
            else if (EqualsIgnoringCase(key, "Value"))
                SaveCodec<V>::Read(reader, value.second);
            else
                json.SkipValue();
        }
    }
};

namespace save_detail {
// Lets the list codec pick its check for empty entries at compile time. Only std::shared_ptr
// matches, so empty std::weak_ptr entries stay in their list.
template <class T> struct IsSharedPointer : std::false_type {};
template <class T> struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
}  // namespace save_detail

template <class E> struct SaveCodec<std::vector<E>> {
    // Returned by reference, so the registry has to hold the string. The lambda builds the name
    // from that of the element type, which for a list of lists builds the inner list's name in the
    // same way.
    static const std::string& TypeName(const SaveTypeRegistry& registry) {
        return registry.GenericName(typeid(std::vector<E>), [&registry] {
            return SaveTypeRegistry::FullName(
                SaveTypeRegistry::GenericArguments("System.Collections.Generic.List`1", {SaveCodec<E>::TypeName(registry)}),
                SaveTypeRegistry::SYSTEM_MODULE);
        });
    }
    static void Write(SaveWriter& writer, const std::vector<E>& values) {
        writer.BeginCollection(TypeName(writer.Registry()));
        for (const E& value : values) SaveCodec<E>::Write(writer, value);
        writer.EndCollection();
    }
    static void Read(SaveReader& reader, std::vector<E>& values) {
        values.clear();
        // The list was cleared first, so it ends up empty rather than stale when there is no
        // collection to walk.
        if (!reader.BeginCollection(TypeName(reader.Registry()))) return;
        std::size_t dropped = 0;
        while (reader.NextElement()) {
            // The entry is added first and read in place, which requires a default-constructible
            // element. The reference holds only while the vector does not grow, so nothing may
            // append to it during the read.
            E& element = values.emplace_back();
            SaveCodec<E>::Read(reader, element);
            // The model walks its lists without looking for holes; an empty
            // entry of a list of objects can only come from a damaged save.
            if constexpr (save_detail::IsSharedPointer<E>::value) {
                // Removes just the entry added in this round: an object, a null and another object
                // leave two elements in order and a count of one.
                if (!element) {
                    values.pop_back();
                    ++dropped;
                }
            }
        }
        // One warning for the whole list, however many entries were dropped.
        if (dropped > 0)
            engine::Log::Warning("Save: dropped " + std::to_string(dropped) + " empty entries of a list of " +
                                 SaveCodec<E>::TypeName(reader.Registry()));
    }
};

// A list whose empty entries mean something (the free slots of an
// orderer): they are kept, as null.
template <class T> struct SavedSlots {
    // The position of an entry carries meaning here, so nothing may close the gaps.
    std::vector<std::shared_ptr<T>> slots;
};

template <class T> struct SaveCodec<SavedSlots<T>> {
    // Uses the name of the ordinary list, so the text does not show which of the two codecs wrote
    // it. Reading it as an ordinary list would drop the empty slots.
    static const std::string& TypeName(const SaveTypeRegistry& registry) {
        return SaveCodec<std::vector<std::shared_ptr<T>>>::TypeName(registry);
    }
    static void Write(SaveWriter& writer, const SavedSlots<T>& list) {
        writer.BeginCollection(TypeName(writer.Registry()));
        for (const auto& slot : list.slots) writer.WritePointer<T>(slot.get());
        writer.EndCollection();
    }
    // Appends each result, null or not: for an object, a null and another object, the last one
    // stays at index 2, where the vector codec would move it to 1.
    static void Read(SaveReader& reader, SavedSlots<T>& list) {
        list.slots.clear();
        if (!reader.BeginCollection(TypeName(reader.Registry()))) return;
        while (reader.NextElement()) list.slots.push_back(reader.ReadPointer<T>());
    }
};

// An optional value: null when there is none.
template <class T> struct SaveCodec<std::optional<T>> {
    // Has no name of its own: a list of optionals is named like a list of the plain type.
    static std::string TypeName(const SaveTypeRegistry& registry) { return SaveCodec<T>::TypeName(registry); }
    static void Write(SaveWriter& writer, const std::optional<T>& value) {
        if (value)
            SaveCodec<T>::Write(writer, *value);
        else
            writer.Json().Null();
    }
    static void Read(SaveReader& reader, std::optional<T>& value) {
        if (reader.Json().Peek() == JsonKind::Null) {
            reader.Json().ReadNull();
            // A null clears the value, so an optional date loses its old content here, while a
            // plain date would keep it.
            value.reset();
            return;
        }
        // An existing value is read into as it stands, so parts missing from the text keep their
        // content. Only an empty optional starts from a default one.
        if (!value) value = T{};
        SaveCodec<T>::Read(reader, *value);
    }
};

// Reads one member ahead of its turn, for a factory that needs it before the object exists: it
// jumps to where the value starts, reads it with its codec and then returns the reader to where it
// was. It is defined here because it needs SaveCodec.
template <class T> T ConstructorArguments::Get(std::string_view member, T fallback) {
    Located* entry = Locate(member);
    if (!entry) return fallback;
    JsonReader& json = reader.Json();
    const JsonReader::State outer = json.Save();
    json.Restore(entry->start);
    // Starting from the fallback means that a codec which leaves its value alone, such as a date
    // given as null, also yields the fallback.
    T value = std::move(fallback);
    SaveCodec<T>::Read(reader, value);
    entry->end = json.Save();
    // Only the first read of a member whose end was unknown moves scan on past its value. Asking
    // for the same member again reads it from its start once more and leaves scan where it is.
    if (!entry->endKnown) {
        entry->endKnown = true;
        scan = entry->end;
    }
    entry->consumed = true;
    // Must come after the end has been saved, since it moves the reader away from there.
    json.Restore(outer);
    return value;
}

}  // namespace canopy
