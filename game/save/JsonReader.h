#pragma once
// A pull reader of JSON text for the save: the caller walks the text value
// by value and reads each straight into the model, so no document tree is
// built. Strict where JSON is (RFC 8259 grammar, no comments, no trailing
// commas, nothing after the root value); string bytes above ASCII are taken
// as they are.
//
// Nesting is bounded: a value nested deeper than maxDepth fails with
// JsonSyntaxError instead of exhausting the stack of whoever reads it.
//
// Views returned for keys and strings stay valid until the next key (for
// keys) or the next string (for strings) is read.

#include <cstddef>
#include <string>
#include <string_view>

namespace canopy {

enum class JsonKind { Object, Array, String, Number, Bool, Null };

class JsonReader {
public:
    static constexpr int DEFAULT_MAX_DEPTH = 64;

    explicit JsonReader(std::string_view text, int maxDepth = DEFAULT_MAX_DEPTH);

    // The kind of the next value.
    JsonKind Peek();

    void BeginObject();
    // The key of the next member of the open object; false, with the object
    // closed, after its last member.
    bool NextKey(std::string_view& key);

    void BeginArray();
    // Whether another element follows in the open array; false, with the
    // array closed, after its last element.
    bool NextElement();

    std::string_view ReadString();
    // The number's text, checked against the JSON grammar.
    std::string_view ReadNumber();
    bool ReadBool();
    void ReadNull();
    // Reads over the next value whatever it is.
    void SkipValue();
    // Nothing but whitespace may follow the root value.
    void ExpectEnd();

    // Where the reader stands, to come back to later (look-ahead, recovery).
    struct State {
        std::size_t position = 0;
        int depth = 0;
        bool first = false;
    };
    State Save() const { return {position, depth, first}; }
    void Restore(const State& state);

    std::size_t Position() const { return position; }
    // Whether a view from this reader points into the text itself (and so
    // stays valid), rather than into a buffer for decoded escapes.
    bool InText(std::string_view view) const {
        return view.data() >= text.data() && view.data() + view.size() <= text.data() + text.size();
    }
    int Depth() const { return depth; }

    [[noreturn]] void Fail(const std::string& message) const;

private:
    void SkipWhitespace() {
        const char* p = text.data() + position;
        const char* end = text.data() + text.size();
        while (p < end && IsWhitespace(*p)) ++p;
        position = static_cast<std::size_t>(p - text.data());
    }
    static bool IsWhitespace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    char Current() {
        if (position >= text.size()) FailAtEnd();
        return text[position];
    }
    void Expect(char c) {
        if (Current() != c) FailExpected(c);
        ++position;
    }
    [[noreturn]] void FailAtEnd() const;
    [[noreturn]] void FailExpected(char c) const;
    void Enter();
    // Reads a string at the current position into a view, decoding escapes
    // into scratch when there are any.
    std::string_view ScanString(std::string& scratch);
    void ScanLiteral(std::string_view literal);
    void AppendCodePoint(std::string& out, unsigned codePoint);
    unsigned ReadHex4();

    std::string_view text;
    std::size_t position = 0;
    int depth = 0;
    int maxDepth;
    // Inside the innermost open object or array, no element was read yet.
    bool first = false;
    std::string keyScratch;
    std::string stringScratch;
};

}  // namespace canopy
