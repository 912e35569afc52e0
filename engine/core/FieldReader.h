#pragma once
// Typed reads of authored fields, the one policy for scene components and
// data assets alike: a missing or null field leaves the value alone; a value
// of the wrong kind is reported through Error, saying what was expected and
// what was found, and leaves the value alone too. Each read is true when it
// set the value.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class ContentErrors;

class FieldReader {
public:
    virtual ~FieldReader() = default;

    // Reports an authoring error about a field of whatever is being read.
    virtual void Error(const std::string& field, const std::string& message) = 0;
    // Errors also go to the collector, when there is one.
    void ReportTo(ContentErrors* collector) { contentErrors = collector; }

    // Present and not null.
    static bool Has(const nlohmann::json& fields, const char* field);
    // What a value is, for messages: "a string", "the number 3", "a list of 2".
    static std::string KindOf(const nlohmann::json& value);

    template <class T> bool Read(const nlohmann::json& fields, const char* field, T& value) {
        return Has(fields, field) && ReadValue(fields[field], field, value);
    }
    // One value already found (a list entry); name is used in messages.
    bool ReadValue(const nlohmann::json& value, const std::string& name, bool& out);
    bool ReadValue(const nlohmann::json& value, const std::string& name, float& out);
    bool ReadValue(const nlohmann::json& value, const std::string& name, double& out);
    bool ReadValue(const nlohmann::json& value, const std::string& name, std::string& out);
    bool ReadValue(const nlohmann::json& value, const std::string& name, Vector2& out);
    bool ReadValue(const nlohmann::json& value, const std::string& name, Vector3& out);
    bool ReadValue(const nlohmann::json& value, const std::string& name, Vector4& out);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    bool ReadValue(const nlohmann::json& value, const std::string& name, T& out);
    // A list of values; an entry of the wrong kind is reported and left out.
    template <class T> bool ReadValue(const nlohmann::json& value, const std::string& name, std::vector<T>& out);

    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] from 0 to 1.
    bool ReadColor(const nlohmann::json& fields, const char* field, Vector4& value);
    // A guid: a text, or an object {"guid": text}.
    bool ReadGuid(const nlohmann::json& fields, const char* field, std::string& guid);
    bool ReadGuidValue(const nlohmann::json& value, const std::string& name, std::string& guid);
    // An enum by its name; fromName gives nothing for an unknown name, and
    // what names the enum in messages ("ease").
    template <class E, class FromName>
    bool ReadName(const nlohmann::json& fields, const char* field, E& value, FromName fromName, const char* what);
    // The field's list, or null when it is missing or (an error) not a list.
    const nlohmann::json* List(const nlohmann::json& fields, const char* field, const char* what);

    // Reads the field as a list of authored records into out: sized to the
    // list first (so slots registered by read stay put), then read(entry,
    // name, record) for every entry that is an object; listWhat and
    // entryWhat name the expected list and record in errors.
    template <class Record, class ReadEntry>
    void Records(const nlohmann::json& data, const char* field, const char* listWhat, const char* entryWhat,
                 std::vector<Record>& out, ReadEntry read) {
        out.clear();
        if (!Has(data, field)) return;
        const nlohmann::json& list = data[field];
        if (!list.is_array()) return Mismatch(field, listWhat, list);
        out.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
            if (!list[i].is_object()) {
                Mismatch(name, entryWhat, list[i]);
                continue;
            }
            read(list[i], name, out[i]);
        }
    }

protected:
    // Logs "<file>: <detail>" as an authoring error and hands it to the collector.
    void ReportError(const std::string& file, const std::string& detail);
    // "expected <expected>, got <what value is>".
    void Mismatch(const std::string& name, const std::string& expected, const nlohmann::json& value);
    bool ReadVector(const nlohmann::json& value, const std::string& name, float* out, int size);

    ContentErrors* contentErrors = nullptr;
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, T& out) {
    if (value.is_null()) return false;
    // JSON has no integer limits of its own; refuse what T cannot hold.
    const bool fits = value.is_number_unsigned()  ? std::in_range<T>(value.get<std::uint64_t>())
                      : value.is_number_integer() ? std::in_range<T>(value.get<std::int64_t>())
                                                  : false;
    if (fits) {
        out = value.get<T>();
        return true;
    }
    if (value.is_number_integer())
        Mismatch(name, "a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                           std::to_string(std::numeric_limits<T>::max()),
                 value);
    else
        Mismatch(name, "a whole number", value);
    return false;
}

template <class T>
bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, std::vector<T>& out) {
    if (value.is_null()) return false;
    if (!value.is_array()) {
        Mismatch(name, "a list", value);
        return false;
    }
    std::vector<T> read;
    for (std::size_t i = 0; i < value.size(); ++i) {
        T entry{};
        if (ReadValue(value[i], name + "[" + std::to_string(i) + "]", entry)) read.push_back(std::move(entry));
    }
    out = std::move(read);
    return true;
}

template <class E, class FromName>
bool FieldReader::ReadName(const nlohmann::json& fields, const char* field, E& value, FromName fromName,
                           const char* what) {
    if (!Has(fields, field)) return false;
    if (!fields[field].is_string()) {
        Mismatch(field, std::string("a text naming the ") + what, fields[field]);
        return false;
    }
    const std::string name = fields[field].get<std::string>();
    const std::optional<E> named = fromName(name);
    if (!named) {
        Error(field, std::string("unknown ") + what + " '" + name + "'");
        return false;
    }
    value = *named;
    return true;
}

}  // namespace engine
