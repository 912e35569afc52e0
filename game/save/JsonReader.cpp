/*
 * Walks JSON text with a single forward position, checking the grammar as it goes. Containers are
 * read by a Begin call followed by NextKey or NextElement until it returns false, with each value
 * read or skipped in between. The depth counter and the first flag are all that is kept about open
 * containers, so the caller's own loops must mirror the nesting. Errors are thrown through Fail
 * with the current offset.
 */
#include "game/save/JsonReader.h"

#include <cstdint>
#include <cstring>

#include "game/save/JsonStringBytes.h"
#include "game/save/SaveFormatError.h"

namespace canopy {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

JsonReader::JsonReader(std::string_view text, int maxDepth) : text(text), maxDepth(maxDepth) {}

void JsonReader::Fail(const std::string& message) const {
    throw JsonSyntaxError("JSON error at offset " + std::to_string(position) + ": " + message);
}

void JsonReader::FailAtEnd() const { Fail("unexpected end of text"); }

void JsonReader::FailExpected(char c) const { Fail(std::string("expected '") + c + "'"); }

void JsonReader::Enter() {
    // With a limit of 64, the 64th open container is accepted and the 65th fails.
    if (depth >= maxDepth) Fail("nested deeper than " + std::to_string(maxDepth) + " levels");
    ++depth;
    first = true;
}

// Moves past whitespace only, so the value is still there to read. It judges by the first
// character: "txt" counts as Bool here and fails in ReadBool.
JsonKind JsonReader::Peek() {
    SkipWhitespace();
    const char c = Current();
    switch (c) {
        case '{': return JsonKind::Object;
        case '[': return JsonKind::Array;
        case '"': return JsonKind::String;
        case 't':
        case 'f': return JsonKind::Bool;
        case 'n': return JsonKind::Null;
        default:
            if (c == '-' || IsDigit(c)) return JsonKind::Number;
            Fail("unexpected character");
    }
}

void JsonReader::BeginObject() {
    SkipWhitespace();
    Expect('{');
    Enter();
}

bool JsonReader::NextKey(std::string_view& key) {
    SkipWhitespace();
    if (Current() == '}') {
        ++position;
        --depth;
        // There is one flag for all levels, not a stack. The object just closed was itself a value
        // in its parent, so the parent's next member needs a comma.
        first = false;
        return false;
    }
    if (!first) {
        Expect(',');
        SkipWhitespace();
    }
    // A closing brace after a comma ends up here, which is how {"a":1,} is rejected.
    if (Current() != '"') Fail("expected a member name");
    // Keys have their own buffer, so reading a string value does not overwrite the key it belongs
    // to.
    key = ScanString(keyScratch);
    SkipWhitespace();
    Expect(':');
    first = false;
    return true;
}

void JsonReader::BeginArray() {
    SkipWhitespace();
    Expect('[');
    Enter();
}

bool JsonReader::NextElement() {
    SkipWhitespace();
    if (Current() == ']') {
        ++position;
        --depth;
        first = false;
        return false;
    }
    // In [1,] the comma is taken and true returned; the caller's read of the next value then fails
    // on the bracket.
    if (!first) Expect(',');
    first = false;
    return true;
}

std::string_view JsonReader::ReadString() {
    SkipWhitespace();
    if (Current() != '"') Fail("expected a string");
    return ScanString(stringScratch);
}

std::string_view JsonReader::ScanString(std::string& scratch) {
    ++position;  // the opening quote
    const std::size_t start = position;
    // Most strings hold no escapes: find the closing quote in one sweep.
    const char* p = text.data() + position;
    const char* end = text.data() + text.size();
    // Eight bytes at a time while none of them can end the run.
    while (end - p >= 8) {
        std::uint64_t word;
        // Copying the bytes avoids a misaligned read, as p may stand at any address.
        std::memcpy(&word, p, sizeof word);
        // The word test only says that a special byte may be present; the byte loop below finds
        // the exact spot and also handles the last few bytes.
        if (json_bytes::MayHoldSpecial(word)) break;
        p += 8;
    }
    while (p < end && !json_bytes::IsSpecial(static_cast<unsigned char>(*p))) ++p;
    position = static_cast<std::size_t>(p - text.data());
    // Current fails if the sweep ran off the text, which catches a string without a closing quote.
    if (Current() == '"') {
        const std::string_view view = text.substr(start, position - start);
        ++position;
        return view;
    }
    if (Current() != '\\') Fail("control character in a string");
    // The plain part found so far is copied once, and decoding goes on from the backslash.
    // Assigning also clears what an earlier string left in the buffer.
    scratch.assign(text.substr(start, position - start));
    while (true) {
        const char c = Current();
        ++position;
        if (c == '"') return scratch;
        if (static_cast<unsigned char>(c) < 0x20) {
            // Steps back so that the reported offset is that of the bad character.
            --position;
            Fail("control character in a string");
        }
        if (c != '\\') {
            scratch.push_back(c);
            continue;
        }
        const char escape = Current();
        ++position;
        switch (escape) {
            case '"': scratch.push_back('"'); break;
            case '\\': scratch.push_back('\\'); break;
            case '/': scratch.push_back('/'); break;
            case 'b': scratch.push_back('\b'); break;
            case 'f': scratch.push_back('\f'); break;
            case 'n': scratch.push_back('\n'); break;
            case 'r': scratch.push_back('\r'); break;
            case 't': scratch.push_back('\t'); break;
            case 'u': {
                unsigned codePoint = ReadHex4();
                // A low surrogate is valid only as the second half of a pair, which the branch
                // below reads by itself.
                if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) Fail("lone low surrogate");
                if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                    if (Current() != '\\') Fail("lone high surrogate");
                    ++position;
                    if (Current() != 'u') Fail("lone high surrogate");
                    ++position;
                    const unsigned low = ReadHex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("lone high surrogate");
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendCodePoint(scratch, codePoint);
                break;
            }
            default:
                --position;
                Fail("unknown escape");
        }
    }
}

// Expects the position just after the "u" and moves it past four digits of either case, four bits
// each: "00e9" gives 0xE9.
unsigned JsonReader::ReadHex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = Current();
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            Fail("bad \\u escape");
        ++position;
    }
    return value;
}

// Appends the code point as one to four bytes of UTF-8. U+00E9 takes the second branch: 0xC0 | 3
// and 0x80 | 0x29 give C3 A9. Surrogates have been paired or refused before this call.
void JsonReader::AppendCodePoint(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string_view JsonReader::ReadNumber() {
    SkipWhitespace();
    const std::size_t start = position;
    const auto digits = [&] {
        const std::size_t from = position;
        while (position < text.size() && IsDigit(text[position])) ++position;
        return position > from;
    };
    // The bounds are tested by hand here because a number may be the last thing in the text, where
    // Current would fail.
    if (position < text.size() && text[position] == '-') ++position;
    // A leading zero ends the whole part: for "01" the result is "0", and the 1 is left over to
    // fail at the caller's next step.
    if (position < text.size() && text[position] == '0')
        ++position;
    else if (!digits())
        Fail("expected a number");
    if (position < text.size() && text[position] == '.') {
        ++position;
        if (!digits()) Fail("expected digits after the decimal point");
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        if (position < text.size() && (text[position] == '+' || text[position] == '-')) ++position;
        if (!digits()) Fail("expected exponent digits");
    }
    return text.substr(start, position - start);
}

void JsonReader::ScanLiteral(std::string_view literal) {
    // Near the end of the text substr returns fewer characters, so a cut-off "tru" compares
    // unequal and fails.
    if (text.substr(position, literal.size()) != literal) Fail("unexpected character");
    position += literal.size();
}

bool JsonReader::ReadBool() {
    SkipWhitespace();
    if (Current() == 't') {
        ScanLiteral("true");
        return true;
    }
    // Any first character other than "t" comes here, so a value that is no boolean fails on this
    // comparison.
    ScanLiteral("false");
    return false;
}

void JsonReader::ReadNull() {
    SkipWhitespace();
    ScanLiteral("null");
}

// Skipped values go through the normal readers, so bad syntax inside them still fails and the
// depth limit bounds the recursion. Strings with escapes overwrite the buffers, so an earlier
// decoded key or string must be copied first if it is still needed.
void JsonReader::SkipValue() {
    switch (Peek()) {
        case JsonKind::Object: {
            BeginObject();
            std::string_view key;
            while (NextKey(key)) SkipValue();
            break;
        }
        case JsonKind::Array:
            BeginArray();
            while (NextElement()) SkipValue();
            break;
        case JsonKind::String: ReadString(); break;
        case JsonKind::Number: ReadNumber(); break;
        case JsonKind::Bool: ReadBool(); break;
        case JsonKind::Null: ReadNull(); break;
    }
}

void JsonReader::ExpectEnd() {
    SkipWhitespace();
    if (position != text.size()) Fail("text after the end of the value");
}

// The three belong together: going back in position alone would leave the comma check and the
// depth count out of step with the text. The decoding buffers are not brought back.
void JsonReader::Restore(const State& state) {
    position = state.position;
    depth = state.depth;
    first = state.first;
}

}  // namespace canopy
