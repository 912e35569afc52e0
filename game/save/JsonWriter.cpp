/*
 * Builds JSON text by appending to one string, out. Each value and key passes through BeforeValue,
 * which settles the comma and line break from two pieces of state: hasElements, a stack with one
 * flag per open bracket, and afterKey, which lets a value follow its key without either. Open
 * pushes a flag and Close pops it, so each End call needs an earlier Begin that is still open.
 */
#include "game/save/JsonWriter.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>

#include "game/save/JsonStringBytes.h"

namespace canopy {
namespace {

constexpr char HEX[] = "0123456789abcdef";

// Copies whole runs of plain bytes and stops only for those that need an escape. Eight bytes are
// tested at once; when the test says maybe, the loop goes on byte by byte. For a"b it appends a,
// then the escaped quote, then b.
void AppendEscaped(std::string& out, std::string_view text) {
    out.push_back('"');
    const char* plain = text.data();
    const char* end = text.data() + text.size();
    const char* p = plain;
    while (p < end) {
        if (end - p >= 8) {
            // Copied with memcpy because p need not be aligned for a 64-bit read.
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (!json_bytes::MayHoldSpecial(word)) {
                p += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(*p);
        if (!json_bytes::IsSpecial(c)) {
            ++p;
            continue;
        }
        out.append(plain, static_cast<std::size_t>(p - plain));
        // The next run starts after the escaped byte, which would otherwise be written twice.
        plain = ++p;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                out += "\\u00";
                out.push_back(HEX[c >> 4]);
                out.push_back(HEX[c & 0xF]);
        }
    }
    out.append(plain, static_cast<std::size_t>(end - plain));
    out.push_back('"');
}

}  // namespace

void JsonWriter::NewLine() {
    out.push_back('\n');
    out.append(hasElements.size() * 2, ' ');
}

// In an object, the first Key finds the flag false and sets it; its value only clears afterKey;
// the second Key finds the flag true and writes the comma.
void JsonWriter::BeforeValue() {
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (hasElements.empty()) return;
    if (hasElements.back()) out.push_back(',');
    hasElements.back() = true;
    if (indented) NewLine();
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out.push_back(bracket);
    // Pushed after BeforeValue, which must still see the flag of the enclosing container.
    hasElements.push_back(false);
}

void JsonWriter::Close(char bracket) {
    // Read before the pop. An empty container closes on the same line, and NewLine indents by the
    // depth left after the pop.
    const bool any = hasElements.back();
    hasElements.pop_back();
    if (indented && any) NewLine();
    out.push_back(bracket);
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendEscaped(out, name);
    out += indented ? ": " : ":";
    afterKey = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendEscaped(out, text);
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit value takes 20 characters. to_chars adds no terminator, so result.ptr
    // marks the end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    // Handled before BeforeValue because String calls it too; a second call inside an array would
    // add a stray comma.
    if (!std::isfinite(value)) {
        String(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    BeforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        String(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    BeforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    out += "null";
}

}  // namespace canopy
