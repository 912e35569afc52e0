/*
 * Reads JSON text into objects. ReadObject takes the metadata at the head of an object, picks the
 * class, lets its factory make the object from arguments that ConstructorArguments looks up ahead,
 * registers the id and then fills the members in the order of the text. Member readers are handed
 * this same reader for nested values, so all levels share one JSON position, one set of id records
 * and one stack of open collections. Errors travel as exceptions; ReadIsolated catches a format
 * error and winds that shared state back.
 */
#include "game/save/SaveReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/TypeName.h"
#include "game/save/SaveEnum.h"
#include "game/save/SaveFormatError.h"

namespace canopy {
namespace {

// Names from a save go into messages; a hostile one must not flood the log.
std::string Shortened(std::string_view text) {
    constexpr std::size_t LIMIT = 160;
    if (text.size() <= LIMIT) return std::string(text);
    return std::string(text.substr(0, LIMIT)) + "...";
}

// A timer that never ends, or that no clock can count, would never be read
// back sanely: it starts from 0.
float NotFinite(std::string_view text) {
    engine::Log::Warning("Save: read a number that was " + std::string(text) + " as 0");
    return 0.0f;
}

std::int64_t OutOfRange(std::string_view token, std::int64_t nearest) {
    engine::Log::Warning("Save: read a number out of its range, " + Shortened(token) + ", as " + std::to_string(nearest));
    return nearest;
}

bool IsIntegerToken(std::string_view token) {
    return token.find_first_of(".eE") == std::string_view::npos;
}

}  // namespace

// --- ConstructorArguments ---

void ConstructorArguments::Finish(Located& entry) {
    if (entry.endKnown) return;
    JsonReader& json = reader.Json();
    const JsonReader::State outer = json.Save();
    json.Restore(entry.start);
    json.SkipValue();
    entry.end = json.Save();
    entry.endKnown = true;
    scan = entry.end;
    json.Restore(outer);
}

// The first 8 members go into the fixed array, the ninth becomes more[0]. A later call may move
// the entries in more, so a returned reference to one of them holds only until then.
ConstructorArguments::Located& ConstructorArguments::Add() {
    Located& entry = count < INLINE ? first[count] : more.emplace_back();
    ++count;
    return entry;
}

// Looks among the members seen so far, then reads on from where the last search stopped, so a
// factory may ask for its arguments in any order. With members a, b, c, asking for b records a and
// b; asking for a then needs no reading. Null means there is no such member.
ConstructorArguments::Located* ConstructorArguments::Locate(std::string_view member) {
    const auto at = [this](std::size_t i) -> Located& { return i < INLINE ? first[i] : more[i - INLINE]; };
    for (std::size_t i = 0; i < count; ++i)
        if (EqualsIgnoringCase(at(i).Key(), member)) return &at(i);
    if (scanDone) return nullptr;
    // The last member may have been found without its value being passed over; scan must stand
    // behind that value before the next key can be read.
    if (count > 0) Finish(at(count - 1));
    JsonReader& json = reader.Json();
    const JsonReader::State outer = json.Save();
    json.Restore(scan);
    Located* found = nullptr;
    std::string_view key;
    while (!found) {
        if (!json.NextKey(key)) {
            scanDone = true;
            break;
        }
        Located& entry = Add();
        if (json.InText(key))
            entry.key = key;
        else
            entry.ownedKey = std::string(key);
        entry.start = json.Save();
        if (EqualsIgnoringCase(entry.Key(), member)) {
            // The value is left unread and its end unknown: Finish passes over it when the end is
            // needed.
            found = &entry;
            break;
        }
        json.SkipValue();
        entry.end = json.Save();
        entry.endKnown = true;
        scan = entry.end;
    }
    json.Restore(outer);
    return found;
}

// Tells ReadMembers which values the factory already took. Positions are compared and not keys, so
// a second member of the same name is still read as an ordinary one.
const ConstructorArguments::Located* ConstructorArguments::ConsumedAt(std::size_t valuePosition) const {
    for (std::size_t i = 0; i < count; ++i) {
        const Located& entry = i < INLINE ? first[i] : more[i - INLINE];
        if (entry.consumed && entry.start.position == valuePosition) return &entry;
    }
    return nullptr;
}

// --- SaveReader ---

SaveReader::SaveReader(const SaveTypeRegistry& registry, std::string_view text, engine::AssetDatabase* assets)
    : registry(registry), json(text), assets(assets) {}

void SaveReader::Fail(const std::string& message) const {
    throw SaveFormatError("save error at offset " + std::to_string(json.Position()) + ": " + message);
}

std::string SaveReader::DescribeDeclared(std::type_index declared) const {
    if (const SaveClass* cls = registry.Find(declared)) return cls->name;
    return ReadableTypeName(declared.name());
}

// A whole number from 1 to 16777215, quoted or not, becomes a numbered id; other text is kept as
// it stands. "07" stays text, so it is not taken for the id "7".
SaveReader::Id SaveReader::ReadId() {
    Id id;
    const JsonKind kind = json.Peek();
    const std::string_view text = kind == JsonKind::String ? json.ReadString()
                                  : kind == JsonKind::Number ? json.ReadNumber()
                                                             : std::string_view();
    if (kind != JsonKind::String && kind != JsonKind::Number) Fail("an id is a string");
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size() && number > 0 && text[0] != '0' &&
        number < (1 << 24)) {
        id.number = number;
    } else {
        id.text = std::string(text);
    }
    return id;
}

std::string SaveReader::Describe(const Id& id) const {
    return id.number > 0 ? std::to_string(id.number) : Shortened(id.text);
}

// Ids of our writer count up from 1 and are kept in a table; an id far
// beyond the ids seen so far goes to the map by its text, so that a
// hostile number cannot make the table huge.
SaveReader::Record* SaveReader::FindRecord(const Id& id) {
    if (id.number > 0) {
        const auto index = static_cast<std::size_t>(id.number);
        if (index < numberedRecords.size() && numberedRecords[index].used) return &numberedRecords[index];
    }
    // A number not in the table may have been registered by its text when the table was still too
    // short for it, so the map is asked too.
    const auto found = namedRecords.find(id.number > 0 ? std::to_string(id.number) : id.text);
    return found == namedRecords.end() ? nullptr : &found->second;
}

void SaveReader::Register(const Id& id, Record record) {
    record.used = true;
    const auto index = static_cast<std::size_t>(std::max(id.number, 0));
    // With an empty table, ids up to 1024 fit; with 1000 entries, up to 3024. Growth at least
    // doubles the size, so ids that count up do not resize it each time.
    if (id.number > 0 && index <= 2 * numberedRecords.size() + 1024) {
        if (index >= numberedRecords.size()) numberedRecords.resize(std::max(index + 1, numberedRecords.size() * 2));
        numberedRecords[index] = std::move(record);
    } else {
        namedRecords[id.number > 0 ? std::to_string(id.number) : id.text] = std::move(record);
    }
    if (isolatedDepth > 0) isolatedIds.push_back(id);
}

void SaveReader::Unregister(const Id& id) {
    if (id.number > 0) {
        const auto index = static_cast<std::size_t>(id.number);
        if (index < numberedRecords.size()) numberedRecords[index] = Record{};
        namedRecords.erase(std::to_string(id.number));
    } else {
        namedRecords.erase(id.text);
    }
}

// Reads "$id", "$type" and "$ref" up to the first other key and leaves membersStart before that
// key, so it can be read again. Metadata behind an ordinary member is not seen here. After a
// "$ref" the object is already closed and membersStart is not set.
SaveReader::Metadata SaveReader::ReadMetadata() {
    Metadata meta;
    std::string_view key;
    while (true) {
        const JsonReader::State before = json.Save();
        if (!json.NextKey(key)) {
            json.Restore(before);
            meta.membersStart = before;
            return meta;
        }
        if (key == "$ref") {
            if (meta.hasId || meta.hasType) Fail("\"$ref\" after other metadata");
            meta.isRef = true;
            meta.ref = ReadId();
            if (json.NextKey(key)) Fail("an object with \"$ref\" has no other members");
            return meta;
        }
        if (key == "$id") {
            meta.hasId = true;
            meta.id = ReadId();
            continue;
        }
        if (key == "$type") {
            if (json.Peek() != JsonKind::String) Fail("\"$type\" is not a string");
            const std::string_view name = json.ReadString();
            meta.hasType = true;
            // Objects of one class tend to come in runs (the entities of an area).
            meta.named = lastNamed && lastNamed->name == name ? lastNamed : registry.FindByName(name);
            if (meta.named) lastNamed = meta.named;
            if (!meta.named) meta.unknownType = std::string(name);
            continue;
        }
        json.Restore(before);
        meta.membersStart = before;
        return meta;
    }
}

// Without "$type" the object is of the declared class itself, so a derived class is made only when
// the save names it. A named class must be the declared one or derive from it.
const SaveClass& SaveReader::ResolveClass(const Metadata& meta, std::type_index declared) const {
    if (meta.hasType) {
        if (!meta.named) throw SaveTypeError("the save names an unknown class: '" + Shortened(meta.unknownType) + "'");
        if (!SaveTypeRegistry::IsA(*meta.named, declared))
            throw SaveTypeError("the save puts a '" + meta.named->name + "' where a '" + DescribeDeclared(declared) +
                                "' belongs");
        return *meta.named;
    }
    const SaveClass* cls = registry.Find(declared);
    if (!cls) throw SaveTypeError("the save has an object of no known class where a '" + DescribeDeclared(declared) +
                                  "' belongs");
    return *cls;
}

std::shared_ptr<void> SaveReader::ReadObject(std::type_index declared, const SaveClass*& cls) {
    json.BeginObject();
    Metadata meta = ReadMetadata();
    if (meta.isRef) {
        const Record* found = FindRecord(meta.ref);
        if (!found) Fail("\"$ref\" to an unknown id '" + Describe(meta.ref) + "'");
        const Record& record = *found;
        if (record.byValue) Fail("\"$ref\" to an object that is held by value");
        // The record of a dropped object is kept with a null object, so a reference to it reads as
        // null and does not fail as an unknown id.
        if (!record.object) {
            cls = nullptr;
            return nullptr;
        }
        if (!SaveTypeRegistry::IsA(*record.cls, declared))
            throw SaveTypeError("the save refers to a '" + record.cls->name + "' where a '" + DescribeDeclared(declared) +
                                "' belongs");
        cls = record.cls;
        return record.object;
    }
    cls = &ResolveClass(meta, declared);
    if (!cls->create) Fail("the class '" + cls->name + "' cannot be made: it is abstract");
    ConstructorArguments arguments(*this, meta.membersStart);
    std::shared_ptr<void> object = cls->create(*this, arguments);
    // Registered after the factory ran but before the members are read: a member may refer back to
    // this object while it is being filled, a constructor argument may not. A dropped object is
    // registered too.
    if (meta.hasId) Register(meta.id, {object, cls, false});
    if (!object) {
        // The factory dropped a record it cannot make (it logged why).
        SkipMembers(meta.membersStart);
        return nullptr;
    }
    ReadMembers(*cls, object.get(), &arguments, meta.membersStart);
    return object;
}

// Reads into an object that already exists, so a derived class is refused as well: its storage is
// fixed. The id is registered as held by value, which makes a "$ref" to it fail.
void SaveReader::ReadValueObject(const SaveClass& cls, void* object) {
    json.BeginObject();
    Metadata meta = ReadMetadata();
    if (meta.isRef) Fail("\"$ref\" where an object is held by value");
    if (meta.hasType) {
        if (!meta.named) throw SaveTypeError("the save names an unknown class: '" + Shortened(meta.unknownType) + "'");
        if (meta.named != &cls)
            throw SaveTypeError("the save puts a '" + meta.named->name + "' where a '" + cls.name + "' belongs");
    }
    if (meta.hasId) Register(meta.id, {nullptr, &cls, true});
    ReadMembers(cls, object, nullptr, meta.membersStart);
}

void SaveReader::SkipMembers(const JsonReader::State& membersStart) {
    json.Restore(membersStart);
    std::string_view key;
    while (json.NextKey(key)) json.SkipValue();
}

void SaveReader::ReadMembers(const SaveClass& cls, void* object, ConstructorArguments* arguments,
                             const JsonReader::State& membersStart) {
    json.Restore(membersStart);
    const std::vector<SaveClass::FlatMember>& members = cls.flat;
    std::size_t hint = 0;
    std::string_view key;
    while (json.NextKey(key)) {
        if (arguments) {
            // After NextKey the position is the start of the value, which identifies a consumed
            // argument. Reading it again would register the ids inside it twice.
            if (const ConstructorArguments::Located* taken = arguments->ConsumedAt(json.Position())) {
                json.Restore(taken->end);
                continue;
            }
        }
        // Members usually come in declaration order: try the next one first.
        const SaveClass::FlatMember* match = nullptr;
        // The search starts behind the last match and wraps around. With members a, b, c and b
        // just read, hint is 2 and c is tried first; after c hint is 3, which the remainder turns
        // into 0.
        for (std::size_t n = 0; n < members.size() && !match; ++n) {
            const std::size_t i = (hint + n) % members.size();
            if (members[i].member->name == key) {
                match = &members[i];
                hint = i + 1;
            }
        }
        for (std::size_t i = 0; i < members.size() && !match; ++i)
            if (EqualsIgnoringCase(members[i].member->name, key)) match = &members[i];
        if (!match) {
            json.SkipValue();
            continue;
        }
        // The member may belong to a base class, whose part of the object can lie at another
        // address, so its reader needs the pointer adjusted.
        void* target = SaveTypeRegistry::UpcastTo(cls, object, match->owner);
        if (match->recover)
            ReadIsolated(cls, *match, target);
        else
            match->member->read(*this, target);
    }
    // Hooks run once all members are read; those of objects nested in this one have run by then,
    // and they may have seen this one before its own hooks.
    for (const SaveClass* hooked : cls.deserializedHooks)
        hooked->onDeserialized(SaveTypeRegistry::UpcastTo(cls, object, hooked));
}

// Reads one member so that a format error costs only that member. On failure the ids registered
// inside it are withdrawn, collections left open are dropped and the whole value is skipped, so
// reading goes on at the next key.
void SaveReader::ReadIsolated(const SaveClass& cls, const SaveClass::FlatMember& member, void* target) {
    const JsonReader::State before = json.Save();
    const std::size_t idMark = isolatedIds.size();
    const std::size_t collectionMark = openCollections.size();
    struct Depth {
        int& value;
        explicit Depth(int& v) : value(v) { ++value; }
        ~Depth() { --value; }
    };
    try {
        {
            Depth depth(isolatedDepth);
            member.member->readIsolated(*this, target);
        }
        // Only the outermost member may forget its ids: when an inner one succeeds, the member
        // around it can still fail and must withdraw them.
        if (isolatedDepth == 0) isolatedIds.clear();
    } catch (const JsonSyntaxError&) {
        // This class and SaveTypeError derive from SaveFormatError, so they must be caught ahead
        // of it or they would be recovered like it.
        throw;
    } catch (const SaveTypeError&) {
        throw;
    } catch (const SaveFormatError& error) {
        if (member.owner->onMemberError)
            member.owner->onMemberError(target);
        else
            engine::Log::Error("OnError!");
        engine::Log::Warning("Skipped the saved member " + member.member->name + " of " + cls.name + ": " +
                             error.what());
        for (std::size_t i = idMark; i < isolatedIds.size(); ++i) Unregister(isolatedIds[i]);
        isolatedIds.resize(idMark);
        openCollections.resize(collectionMark);
        json.Restore(before);
        json.SkipValue();
    }
}

// Leaves the reader before the first element. After true, NextElement must be called until it
// returns false, since that call closes the collection and removes its entry from openCollections.
bool SaveReader::BeginCollection(const std::string& typeName) {
    switch (json.Peek()) {
        case JsonKind::Null: json.ReadNull(); return false;
        case JsonKind::Array:
            json.BeginArray();
            openCollections.push_back(false);
            return true;
        case JsonKind::Object: break;
        default: Fail("expected a collection");
    }
    json.BeginObject();
    Metadata meta = ReadMetadata();
    if (meta.isRef) Fail("\"$ref\" where a collection is held by value");
    // Collection names need not be in the registry, so the name is compared as text, whether it
    // was found there or kept as unknown. A collection without "$type" is accepted.
    if (meta.hasType && (!meta.named || meta.named->name != typeName) && meta.unknownType != typeName) {
        const std::string named = meta.named ? meta.named->name : Shortened(meta.unknownType);
        throw SaveTypeError("the save puts a '" + named + "' where a '" + typeName + "' belongs");
    }
    if (meta.hasId) Register(meta.id, {nullptr, nullptr, true});
    json.Restore(meta.membersStart);
    std::string_view key;
    if (!json.NextKey(key) || key != "$values") Fail("a collection without \"$values\"");
    json.BeginArray();
    openCollections.push_back(true);
    return true;
}

bool SaveReader::NextElement() {
    if (json.NextElement()) return true;
    // In {"$values": [1, 2]} the end of the array is followed by that of the object, which NextKey
    // passes when it finds no further key. A plain array has nothing more to close.
    const bool wrapped = openCollections.back();
    openCollections.pop_back();
    std::string_view key;
    if (wrapped && json.NextKey(key)) Fail("a collection has members after \"$values\"");
    return false;
}

// A fraction or exponent is allowed when the value is whole: 1.5e3 reads as 1500, 2.5 fails. 1e19
// is held at the largest int64, with a warning.
std::int64_t SaveReader::ReadInt64() {
    if (json.Peek() != JsonKind::Number) Fail("expected a number");
    const std::string_view token = json.ReadNumber();
    // 2^63 is the first double outside the range of an int64.
    constexpr double LIMIT = 9223372036854775808.0;
    // Parsed directly, since a double has 53 bits of precision: 9007199254740993 would come back
    // as 9007199254740992.
    if (IsIntegerToken(token)) {
        std::int64_t value = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        if (result.ec == std::errc::result_out_of_range && result.ptr == token.data() + token.size())
            return OutOfRange(token, token.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                                          : std::numeric_limits<std::int64_t>::max());
        if (result.ec != std::errc() || result.ptr != token.data() + token.size())
            Fail("expected a whole number: " + Shortened(token));
        return value;
    }
    double value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc() || std::trunc(value) != value) Fail("expected a whole number: " + Shortened(token));
    // The limits are tested before the cast, which is undefined for a value that does not fit.
    // -2^63 itself fits and 2^63 does not, hence < for one and >= for the other.
    if (value >= LIMIT) return OutOfRange(token, std::numeric_limits<std::int64_t>::max());
    if (value < -LIMIT) return OutOfRange(token, std::numeric_limits<std::int64_t>::min());
    return static_cast<std::int64_t>(value);
}

int SaveReader::ReadInt32() {
    const std::int64_t value = ReadInt64();
    // One number beyond its member's range is a damaged count, not a damaged
    // save: it is kept as near as it fits.
    if (value < std::numeric_limits<int>::min())
        return static_cast<int>(OutOfRange(std::to_string(value), std::numeric_limits<int>::min()));
    if (value > std::numeric_limits<int>::max())
        return static_cast<int>(OutOfRange(std::to_string(value), std::numeric_limits<int>::max()));
    return static_cast<int>(value);
}

// Infinities and NaN arrive as strings, JSON having no numbers for them; they read as 0, as does
// 1e39, which is beyond a float. Other strings fail.
float SaveReader::ReadFloat() {
    const JsonKind kind = json.Peek();
    if (kind == JsonKind::String) {
        const std::string_view text = json.ReadString();
        if (text == "NaN" || text == "Infinity" || text == "-Infinity") return NotFinite(text);
        Fail("expected a number");
    }
    if (kind != JsonKind::Number) Fail("expected a number");
    const std::string_view token = json.ReadNumber();
    float value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ptr != token.data() + token.size()) Fail("expected a number: " + Shortened(token));
    // Too large or too small for its member: read like an infinite timer.
    if (result.ec == std::errc::result_out_of_range) return NotFinite(token);
    if (result.ec != std::errc()) Fail("expected a number: " + Shortened(token));
    return value;
}

double SaveReader::ReadDouble() {
    const JsonKind kind = json.Peek();
    if (kind == JsonKind::String) {
        const std::string_view text = json.ReadString();
        if (text == "NaN" || text == "Infinity" || text == "-Infinity") return NotFinite(text);
        Fail("expected a number");
    }
    if (kind != JsonKind::Number) Fail("expected a number");
    const std::string_view token = json.ReadNumber();
    double value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ptr != token.data() + token.size()) Fail("expected a number: " + Shortened(token));
    // Too large or too small for its member: read like an infinite timer.
    if (result.ec == std::errc::result_out_of_range) return NotFinite(token);
    if (result.ec != std::errc()) Fail("expected a number: " + Shortened(token));
    return value;
}

// The result tells whether an answer is stored, so a stored null counts as found. The test is
// compared too, because one guid may fit one declared class and not another.
bool SaveReader::FindCachedAsset(std::string_view guid, AssetTest fits, const engine::Asset*& asset) const {
    const auto found = assetCache.find(guid);
    if (found == assetCache.end()) return false;
    for (const auto& [test, cached] : found->second)
        if (test == fits) {
            asset = cached;
            return true;
        }
    return false;
}

void SaveReader::CacheAsset(std::string_view guid, AssetTest fits, const engine::Asset* asset) {
    auto found = assetCache.find(guid);
    if (found == assetCache.end()) found = assetCache.emplace(std::string(guid), std::vector<std::pair<AssetTest, const engine::Asset*>>{}).first;
    found->second.emplace_back(fits, asset);
}

bool SaveReader::ReadBool() {
    if (json.Peek() != JsonKind::Bool) Fail("expected true or false");
    return json.ReadBool();
}

// Numbers keep the spelling of the text, so 1.50 gives "1.50"; an object or array fails.
std::string SaveReader::ReadText() {
    switch (json.Peek()) {
        case JsonKind::String: return std::string(json.ReadString());
        case JsonKind::Null: json.ReadNull(); return {};
        case JsonKind::Number: return std::string(json.ReadNumber());
        case JsonKind::Bool: return json.ReadBool() ? "true" : "false";
        default: Fail("expected a string");
    }
}

}  // namespace canopy
