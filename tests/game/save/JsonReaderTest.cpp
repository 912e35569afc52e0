/*
 * Checks the save format's JSON reader and writer, alone and against each other. The reader is a
 * pull parser: the caller opens a container, asks for each next key or element, and reads its
 * value before asking again. Broken text is tested by skipping over one whole value and then
 * requiring the end, so errors within the value and leftovers behind it both surface as
 * JsonSyntaxError. The writer is compared with exact text, and its strings and floats are read
 * back through the reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/save/JsonReader.h"
#include "game/save/JsonWriter.h"
#include "game/save/SaveFormatError.h"

namespace {

using canopy::JsonKind;
using canopy::JsonReader;
using canopy::JsonSyntaxError;
using canopy::JsonWriter;

// Reads over the whole text as one value with nothing after it.
void ReadWhole(const std::string& text) {
    JsonReader reader(text);
    reader.SkipValue();
    reader.ExpectEnd();
}

TEST(JsonReaderTest, AcceptsWhatJsonAllows) {
    // Includes the less usual valid forms: a surrogate pair, negative zero, an exponent with a
    // plus sign, and an empty key.
    for (const char* text : {"{}", "[]", " { \"a\" : [1, -2.5e3, 0, true, false, null, \"x\"] } ", "\"\\u00e9\\ud83d\\ude00\"",
                             "-0", "1E+2", "[[[]]]", "{\"\":{}}"}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(ReadWhole(text));
    }
}

TEST(JsonReaderTest, RefusesBrokenText) {
    // Covers cut-off text, trailing commas, malformed numbers, bad escapes, lone surrogates from
    // either half, a raw line break in a string, and content after a complete value.
    for (const char* text : {"", "   ", "{", "{\"a\":1,}", "[1,]", "[1 2]", "{\"a\" 1}", "{a:1}", "01", "1.", ".5",
                             "-", "1e", "tru", "nul", "\"open", "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"",
                             "\"a\nb\"", "{} {}", "[1]]", "{\"a\":1}}", "// comment\n{}", "'a'", "NaN", "+1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadWhole(text), JsonSyntaxError);
    }
}

TEST(JsonReaderTest, DeepNestingFailsCleanlyInsteadOfOverflowing) {
    // Both texts are well formed, so the depth alone is refused. The limit has to apply to arrays
    // and objects alike, and raise an error before the call stack can run out.
    const int depth = 100000;
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_THROW(ReadWhole(arrays), JsonSyntaxError);
    std::string objects;
    for (int i = 0; i < depth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(depth, '}');
    EXPECT_THROW(ReadWhole(objects), JsonSyntaxError);

    // Pins the limit exactly: DEFAULT_MAX_DEPTH nested arrays pass, and one more pair around them
    // fails.
    const std::string allowed = std::string(JsonReader::DEFAULT_MAX_DEPTH, '[') + std::string(JsonReader::DEFAULT_MAX_DEPTH, ']');
    EXPECT_NO_THROW(ReadWhole(allowed));
    const std::string oneTooMany = "[" + allowed + "]";
    EXPECT_THROW(ReadWhole(oneTooMany), JsonSyntaxError);
}

TEST(JsonReaderTest, WalksObjectsAndArraysValueByValue) {
    JsonReader reader(R"({"name": "tr\"ee", "cells": [1, 2], "grown": true, "job": null})");
    reader.BeginObject();
    std::string_view key;
    ASSERT_TRUE(reader.NextKey(key));
    EXPECT_EQ(key, "name");
    EXPECT_EQ(reader.ReadString(), "tr\"ee");
    ASSERT_TRUE(reader.NextKey(key));
    EXPECT_EQ(key, "cells");
    reader.BeginArray();
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.ReadNumber(), "1");
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.ReadNumber(), "2");
    // The false return also closes the array, so the next call can go straight on to the object's
    // next key.
    EXPECT_FALSE(reader.NextElement());
    ASSERT_TRUE(reader.NextKey(key));
    // The state is saved after the key and before its value. Peek consumes nothing, and Restore
    // puts the reader back so that the same value can be read twice.
    const JsonReader::State before = reader.Save();
    EXPECT_EQ(reader.Peek(), JsonKind::Bool);
    EXPECT_TRUE(reader.ReadBool());
    reader.Restore(before);
    EXPECT_TRUE(reader.ReadBool()) << "a saved state reads the same again";
    ASSERT_TRUE(reader.NextKey(key));
    EXPECT_EQ(reader.Peek(), JsonKind::Null);
    reader.ReadNull();
    EXPECT_FALSE(reader.NextKey(key));
    reader.ExpectEnd();
}

TEST(JsonWriterTest, WritesOneLineOrTwoSpaceIndentation) {
    for (bool indented : {false, true}) {
        JsonWriter writer(indented);
        writer.BeginObject();
        writer.Key("a");
        writer.Int(1);
        writer.Key("list");
        writer.BeginArray();
        writer.Bool(true);
        writer.Null();
        writer.EndArray();
        writer.Key("empty");
        // An empty array stays "[]" even when indented, with no line break inside.
        writer.BeginArray();
        writer.EndArray();
        writer.EndObject();
        if (indented)
            EXPECT_EQ(writer.Text(), "{\n  \"a\": 1,\n  \"list\": [\n    true,\n    null\n  ],\n  \"empty\": []\n}");
        else
            EXPECT_EQ(writer.Text(), R"({"a":1,"list":[true,null],"empty":[]})");
    }
}

TEST(JsonWriterTest, StringsAndFloatsReadBackExactly) {
    // The zero byte is appended as a character, because a string literal converted to std::string
    // would end at it. The text also holds a control character and a two-byte UTF-8 letter.
    const std::string text = std::string("quote\" backslash\\ tab\t newline\n bell\x07 zero") + '\0' + " end \xc3\xa9";
    // The values stress the digits written: fractions without an exact binary form, one near the
    // smallest normal float, the largest finite one, and 16777217, which as a float is already
    // 16777216.
    const float floats[] = {0.1f, 1.0f / 3.0f, 123456.789f, -0.0f, 1.5e-38f, 3.4028235e38f, 16777217.0f, 2.5f};
    JsonWriter writer(false);
    writer.BeginArray();
    writer.String(text);
    for (float value : floats) writer.Float(value);
    writer.EndArray();

    JsonReader reader(writer.Text());
    reader.BeginArray();
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.ReadString(), text);
    for (float value : floats) {
        ASSERT_TRUE(reader.NextElement());
        // The token is copied into a string because std::stof does not take a view.
        const std::string token(reader.ReadNumber());
        EXPECT_EQ(std::stof(token), value) << token;
    }
    EXPECT_FALSE(reader.NextElement());
}

TEST(JsonWriterTest, NonFiniteFloatsBecomeNamedStrings) {
    JsonWriter writer(false);
    writer.BeginArray();
    writer.Float(std::numeric_limits<float>::quiet_NaN());
    writer.Float(std::numeric_limits<float>::infinity());
    writer.Float(-std::numeric_limits<float>::infinity());
    writer.EndArray();
    EXPECT_EQ(writer.Text(), R"(["NaN","Infinity","-Infinity"])");
    // As quoted strings the names are valid JSON, whereas a bare NaN is refused by the reader.
    EXPECT_NO_THROW(ReadWhole(writer.Text()));
}

}  // namespace
