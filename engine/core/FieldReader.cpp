/*
 * Reads typed values out of JSON fields, checking the kind before each conversion. A reader
 * returns true only when it has written its output; otherwise the output keeps what the caller put
 * there, so defaults survive. A missing or null value is passed over quietly, while one of the
 * wrong kind is reported through Mismatch or Error. The vector overloads share ReadVector, and
 * ReadGuid hands its field to ReadGuidValue.
 */
#include "engine/core/FieldReader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/render/Color.h"

namespace engine {

// A null field counts as absent. The readers that take a field name call this before
// fields[field], because operator[] on a const json must not be given a missing key.
bool FieldReader::Has(const nlohmann::json& fields, const char* field) {
    if (!fields.is_object()) return false;
    const auto found = fields.find(field);
    return found != fields.end() && !found->is_null();
}

// Numbers show their value and lists their length, so a message can read "expected 3 numbers, got
// a list of 2".
std::string FieldReader::KindOf(const nlohmann::json& value) {
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a bool";
    if (value.is_number()) return "the number " + value.dump();
    if (value.is_array()) return "a list of " + std::to_string(value.size());
    if (value.is_object()) return "an object";
    return "null";
}

// The log gets every report; the tally is optional and skipped when contentErrors is null.
void FieldReader::ReportError(const std::string& file, const std::string& detail) {
    Log::Error(file + ": " + detail);
    if (contentErrors) contentErrors->Report(file, detail);
}

void FieldReader::Mismatch(const std::string& name, const std::string& expected, const nlohmann::json& value) {
    Error(name, "expected " + expected + ", got " + KindOf(value));
}

bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, bool& out) {
    if (value.is_null()) return false;
    // No conversion from numbers or text: 0, 1 and "true" are all refused.
    if (!value.is_boolean()) {
        Mismatch(name, "true or false", value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, double& out) {
    if (value.is_null()) return false;
    // Whole numbers pass too and are widened to double.
    if (!value.is_number()) {
        Mismatch(name, "a number", value);
        return false;
    }
    out = value.get<double>();
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, float& out) {
    if (value.is_null()) return false;
    // Checked before narrowing, as 1e39 fits a double but not a float. The is_number test comes
    // first because get<double> throws on other kinds, which the double overload below reports
    // instead.
    if (value.is_number() && std::abs(value.get<double>()) > std::numeric_limits<float>::max()) {
        Mismatch(name, "a number a float can hold", value);
        return false;
    }
    double read = 0.0;
    if (!ReadValue(value, name, read)) return false;
    out = static_cast<float>(read);
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, std::string& out) {
    if (value.is_null()) return false;
    if (!value.is_string()) {
        Mismatch(name, "a text", value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// Needs out to have room for size floats, and size to be at most 4, the length of read. The list
// must have exactly size entries.
bool FieldReader::ReadVector(const nlohmann::json& value, const std::string& name, float* out, int size) {
    if (value.is_null()) return false;
    const std::string expected = std::to_string(size) + " numbers";
    if (!value.is_array() || value.size() != static_cast<std::size_t>(size)) {
        Mismatch(name, expected, value);
        return false;
    }
    // Filled first and copied out only when every entry has passed, so a bad last entry cannot
    // leave a half-written vector.
    float read[4] = {};
    for (int i = 0; i < size; ++i) {
        const nlohmann::json& entry = value[static_cast<std::size_t>(i)];
        // The finite test refuses numbers too large for a float. For size 3, [1, "a", 3] reports
        // "expected 3 numbers, got a string at [1]".
        if (!entry.is_number() || !std::isfinite(entry.get<float>())) {
            Error(name, "expected " + expected + ", got " + KindOf(entry) + " at [" + std::to_string(i) + "]");
            return false;
        }
        read[i] = entry.get<float>();
    }
    std::copy(read, read + size, out);
    return true;
}

// Passing &out.x, here and in the next two, relies on the components lying one after another in
// memory.
bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, Vector2& out) {
    return ReadVector(value, name, &out.x, 2);
}

bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, Vector3& out) {
    return ReadVector(value, name, &out.x, 3);
}

bool FieldReader::ReadValue(const nlohmann::json& value, const std::string& name, Vector4& out) {
    return ReadVector(value, name, &out.x, 4);
}

bool FieldReader::ReadColor(const nlohmann::json& fields, const char* field, Vector4& value) {
    if (!Has(fields, field)) return false;
    const nlohmann::json& found = fields[field];
    const auto color = Color::FromJson(found);
    if (!color) {
        // A text is quoted in full, since KindOf would say only "a string" and hide the typo.
        const std::string what = found.is_string() ? "the text '" + found.get<std::string>() + "'" : KindOf(found);
        Error(field, "expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]), got " + what);
        return false;
    }
    value = *color;
    return true;
}

bool FieldReader::ReadGuid(const nlohmann::json& fields, const char* field, std::string& guid) {
    return Has(fields, field) && ReadGuidValue(fields[field], field, guid);
}

// Accepts "abc" as well as {"guid": "abc"}. An object whose guid is missing or null counts as no
// reference and raises no error. Only the kind is checked, so any text is accepted as a guid.
bool FieldReader::ReadGuidValue(const nlohmann::json& value, const std::string& name, std::string& guid) {
    if (value.is_null()) return false;
    const nlohmann::json* text = &value;
    if (value.is_object()) {
        const auto inner = value.find("guid");
        if (inner == value.end() || inner->is_null()) return false;
        text = &*inner;
    }
    if (!text->is_string()) {
        Mismatch(name, "a guid text", *text);
        return false;
    }
    guid = text->get<std::string>();
    return true;
}

// Null means either absent or not a list, and only the second is reported. The pointer leads into
// fields, so it must not outlive that json; an empty list is returned like any other.
const nlohmann::json* FieldReader::List(const nlohmann::json& fields, const char* field, const char* what) {
    if (!Has(fields, field)) return nullptr;
    const nlohmann::json& found = fields[field];
    if (!found.is_array()) {
        Mismatch(field, std::string("a list of ") + what, found);
        return nullptr;
    }
    return &found;
}

}  // namespace engine
