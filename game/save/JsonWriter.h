#pragma once
// Writes JSON text straight into a string, as the save needs it: members in
// the order they are written, floats in their shortest form that reads back
// to the same value, and either one line or two-space indentation.
//
// The caller keeps the structure right (a key before each member value,
// objects and arrays closed in order); the writer only places commas,
// line breaks and quotes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace canopy {

class JsonWriter {
public:
    explicit JsonWriter(bool indented) : indented(indented) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the open object.
    void Key(std::string_view name);

    void String(std::string_view text);
    void Int(std::int64_t value);
    // Non-finite floats have no JSON number: written as "NaN", "Infinity"
    // and "-Infinity", which the reader takes back.
    void Float(float value);
    void Double(double value);
    void Bool(bool value);
    void Null();

    const std::string& Text() const { return out; }
    std::string Take() { return std::move(out); }
    void Reserve(std::size_t bytes) { out.reserve(bytes); }

private:
    // Places the comma and line break before a value or key.
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::string out;
    bool indented;
    // One entry per open object or array: whether it has an element yet.
    std::vector<bool> hasElements;
    // A key was just written: its value follows on the same line.
    bool afterKey = false;
};

}  // namespace canopy
