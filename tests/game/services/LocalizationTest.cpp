// The translation facade: placeholders, unescaping, missing terms, plain
// text from outside, and the choice of language.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/Localization.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::Localization;

// Writes a small set of languages and terms before anything is translated. Tables are read on
// first use, so a test can still replace a file at its start.
class Translation : public ::testing::Test {
protected:
    Translation() {
        // French is listed but disabled and has no term table, which separates a language that is
        // known from one that is offered.
        t.content_.Write("Texts/Languages.json", nlohmann::json::array({{{"name", "English"}, {"code", "en"}},
                                                                         {{"name", "German"}, {"code", "de"}},
                                                                         {{"name", "French"}, {"code", "fr"},
                                                                          {"enabled", false}}}));
        // The C++ literal "Line\\none" holds a backslash followed by the letter n, not a line
        // break; turning it into one is the job of the translation.
        t.content_.Write("Texts/English.json", {{"Hello", "Hello {name}!"},
                                                {"Twice", "{a} and {a}"},
                                                {"Two", "{a}-{b}"},
                                                {"Escaped", "Line\\none"},
                                                {"Comment", "<!-- todo -->"},
                                                {"Plain", "Error: {error}"}});
        t.content_.Write("Texts/German.json", {{"Hello", "Hallo {name}!"}});
    }

    testing_support::GameTestRuntime t;
    engine::MemoryLogSink sink;
};

TEST_F(Translation, FillsNamedPlaceholders) {
    // The pairs form one flat list in which names and values alternate; nullopt plays the part of
    // a null at either place.
    struct Case {
        std::string key;
        std::vector<Localization::Argument> pairs;
        std::string expected;
        bool reportsMissingValue;
    };
    // A name without a value leaves its placeholder and reports an error, whereas a null name is
    // skipped silently. Names are case-sensitive. Pairs are applied one after another to the whole
    // text: "{a}-{b}" first becomes "{b}-{b}" and then "y-y", so an inserted value can itself be
    // filled by a later pair.
    const std::vector<Case> cases = {
        {"Hello", {"name", "bird"}, "Hello bird!", false},
        {"Hello", {"name", std::nullopt}, "Hello {name}!", true},
        {"Hello", {"name"}, "Hello {name}!", true},
        {"Hello", {std::nullopt, "bird"}, "Hello {name}!", false},
        {"Hello", {"Name", "bird"}, "Hello {name}!", false},
        {"Twice", {"a", "x"}, "x and x", false},
        {"Two", {"a", "{b}", "b", "y"}, "y-y", false},
        {"Two", {"a", "1", "b"}, "1-{b}", true},
    };
    for (const Case& c : cases) {
        // Without this, an error from an earlier row would still be found and count for the
        // current one.
        sink.Clear();
        EXPECT_EQ(Localization::Translate(c.key, c.pairs), c.expected) << c.expected;
        EXPECT_EQ(sink.Contains(engine::LogLevel::Error, "as no value is set."), c.reportsMissingValue) << c.expected;
    }
    // Reads what the last row left in the sink, since nothing clears it after the loop. A row
    // added behind that one would break this check.
    EXPECT_TRUE(sink.Contains("Can't set key value pair 'b' of translation 'Two' as no value is set."));
    EXPECT_EQ(Localization::GetTranslation("Hello", "name", 3), "Hello 3!");
    EXPECT_EQ(Localization::GetTranslation("Hello", {{"name", "fox"}}), "Hello fox!");
}

TEST_F(Translation, AMissingOrEmptyKeyWarnsAndGivesNothing) {
    EXPECT_EQ(Localization::GetTranslation("Nope"), "");
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "Localisation::Key not found: [Nope]"));
    EXPECT_EQ(Localization::GetTranslation(""), "");
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "Localisation:: Given key was empty"));
}

TEST_F(Translation, ABrokenTermTableIsAContentError) {
    // Cuts the file off in the middle of a string. It works because no term has been looked up yet
    // in this test.
    std::ofstream(t.content_.Path() / "Texts/English.json") << "{\"Hello\": \"Hel";
    // The broken table must not throw at the caller; the key simply yields nothing.
    EXPECT_EQ(Localization::GetTranslation("Hello"), "");
    ASSERT_FALSE(t.runtime->ContentErrors().Empty());
    const auto& error = t.runtime->ContentErrors().Entries().front();
    EXPECT_EQ(error.file, "Texts/English.json");
    // Checks the beginning alone, since rfind from position 0 can match nowhere else; what follows
    // the prefix is left open.
    EXPECT_EQ(error.detail.rfind("not valid JSON", 0), 0u) << error.detail;
}

TEST_F(Translation, HasKeyTreatsACommentMarkerAsMissing) {
    EXPECT_TRUE(Localization::HasKey("Hello"));
    // The key exists, but its text is a comment marker, which counts as not translated.
    EXPECT_FALSE(Localization::HasKey("Comment"));
    EXPECT_FALSE(Localization::HasKey("Nope"));
    EXPECT_EQ(Localization::GetTranslation("Escaped"), "Line\none");
}

TEST(TranslationUnescape, FollowsRegularExpressionUnescaping) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\\nb", "a\nb"},        {"a\\tb", "a\tb"},          {"a\\\\nb", "a\\nb"},   {"\\u00e4", "\xC3\xA4"},
        {"\\u20AC", "\xE2\x82\xAC"}, {"\\x41", "A"},          {"\\{name\\}", "{name}"}, {"\\.\\\"", ".\""},
        {"\\q", "\\q"},           {"\\u12", "\\u12"},         {"end\\", "end\\"},     {"plain", "plain"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Localization::Unescape(text), expected) << text;
}

TEST_F(Translation, OutsideTextIsShownAsPlainTextNeverAsMarkup) {
    const std::string outside = "<color=#F00>bad</color> <link=http://x>y</link> </noparse><b>";
    // Includes a closing noparse tag, which would end a single wrapper around the whole text
    // early. Wrapping each '<' separately breaks up that tag as well.
    const std::string plain = Localization::PlainText(outside);
    // No tag of the outside text survives outside a <noparse> island.
    std::string rest = plain;
    // Removes the wrapped brackets one at a time; the island is 9 + 1 + 10 = 20 characters long.
    // Any '<' left afterwards would be live markup.
    for (std::size_t at; (at = rest.find("<noparse><</noparse>")) != std::string::npos;) rest.replace(at, 20, "");
    EXPECT_EQ(rest.find('<'), std::string::npos) << plain;
    EXPECT_EQ(Localization::PlainText("no tags"), "no tags");
    // The wrapping is the caller's step: the value is converted first and then filled in, and it
    // must come through the placeholder unchanged.
    EXPECT_EQ(Localization::GetTranslation("Plain", "error", Localization::PlainText("<b>x")),
              "Error: <noparse><</noparse>b>x");
}

TEST_F(Translation, OffersTheEnabledLanguagesInTheirOrder) {
    EXPECT_EQ(Localization::GetLanguages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(Translation, SetLanguageSwitchesRemembersAndAnnounces) {
    int changes = 0;
    // Counts the announcements. The listener holds a reference to a local variable, so it has to
    // be removed before this test returns.
    auto listener = Localization::OnLanguageChanged().AddListener([&] { ++changes; });
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(Localization::GetTranslation("Hello", "name", "Vogel"), "Hallo Vogel!");
    EXPECT_EQ(t.prefs->GetString(Localization::LANGUAGE_KEY), "German");
    EXPECT_EQ(changes, 1);

    // A region is ignored in both spellings, after a language name and after a language code.
    for (const char* withRegion : {"English (Canada)", "en-GB"}) {
        Localization::SetLanguage(withRegion);
        EXPECT_EQ(Localization::CurrentLanguage(), "English") << withRegion;
    }
    // A disabled language is refused with the same error as an unknown one, and the current
    // language stays.
    Localization::SetLanguage("French");
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "No 'French' language support."));
    Localization::SetLanguage("Klingon");
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "No 'Klingon' language support."));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // One for German and one for each of the two English forms, although English was already
    // current at the second. The two refused languages announce nothing.
    EXPECT_EQ(changes, 3);
    Localization::OnLanguageChanged().RemoveListener(listener);
}

TEST_F(Translation, ARunStartsInTheSavedChoiceElseTheSystemLanguageElseEnglish) {
    struct Case {
        std::string saved;
        std::string locale;
        std::string expected;
    };
    // A saved language that is unknown or disabled is passed over like an empty one: "Klingon"
    // with de_AT gives German through the system language, and "French" with no locale ends at
    // English.
    const std::vector<Case> cases = {
        {"German", "en_US.UTF-8", "German"}, {"", "de_DE.UTF-8", "German"}, {"", "de", "German"},
        {"", "fr_FR.UTF-8", "English"},      {"", "", "English"},           {"Klingon", "de_AT", "German"},
        {"French", "", "English"},
    };
    for (const Case& c : cases) {
        // Forgets the language chosen in the previous row. The choice is made again when
        // CurrentLanguage() is asked, so the saved value and the locale must be set before that.
        Localization::Reset();
        t.prefs->SetString(Localization::LANGUAGE_KEY, c.saved);
        Localization::SetSystemLocale(c.locale);
        EXPECT_EQ(Localization::CurrentLanguage(), c.expected) << c.saved << " / " << c.locale;
    }
}

}  // namespace
