/*
 * Feeds hand-written bodies to the newsfeed parser and markup renderer and compares what comes
 * back, with no network or world involved. The parser tests cover the feed array, picture names
 * and the tree counter. The rich text tests send Render's output on through the engine's own
 * parser, so they judge the runs a reader would see and not the markup in between.
 */
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "engine/ui/RichText.h"
#include "game/services/NewsfeedParser.h"
#include "game/services/NewsfeedRichText.h"

namespace {

using canopy::NewsfeedParser;
using canopy::NewsfeedRichText;

TEST(NewsfeedParserTest, ReadsMembersByNameAndIgnoresMetadata) {
    // The array mixes an object with the bare number 3, so one call shows that a bad element does
    // not spoil its neighbours. The keys starting with $ stand first and must not shift the other
    // members.
    const auto items = NewsfeedParser::ParseFeed(
        R"([{"$type": "World", "$ref": "1", "Headline": 7, "Date": "2025-12-24T18:30:00Z", "Articletext": "Hi"}, 3])",
        "https://s/images/");
    ASSERT_TRUE(items);
    // Fatal on purpose, since the lines below index both items.
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0].Header, "");  // a number where a text belongs is empty
    // Packs the date into one number, so a single check covers all three parts: 2025 * 10000 + 12
    // * 100 + 24 = 20251224.
    EXPECT_EQ((*items)[0].Year * 10000 + (*items)[0].Month * 100 + (*items)[0].Day, 20251224);
    EXPECT_EQ((*items)[0].NewsArticles.at(0).text, "Hi");
    EXPECT_EQ((*items)[1].NewsArticles.size(), 1u);  // a non-object element: an empty item
}

TEST(NewsfeedParserTest, RefusesWhatIsNotAJsonArray) {
    // The bodies are nothing at all, an object, a cut-off array, a web page and an array behind a
    // comment. The last shows that JSON with comments is refused too.
    for (const char* body : {"", "{}", "[1,", "<html>", "// [] \n []"})
        EXPECT_FALSE(NewsfeedParser::ParseFeed(body, "https://s/images/")) << body;
    // An empty array is a valid feed without items, which differs from the refused result above.
    EXPECT_TRUE(NewsfeedParser::ParseFeed("[]", "https://s/images/")->empty());
}

TEST(NewsfeedParserTest, KeepsOnlyPlainPictureFileNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Separators, a scheme colon, a query, a leading dot, an empty name and percent escapes each
    // refuse a name; %2e is the URL escape of a dot.
    for (const Case& c : {Case{"tree-01_big.png", true}, Case{"a/b.png", false}, Case{"../secret", false},
                          Case{"..", false}, Case{"https://evil/x.png", false}, Case{"file:x", false},
                          Case{"x.png?y=1", false}, Case{".hidden", false}, Case{"", false},
                          Case{"a\\b.png", false}, Case{"%2e%2e", false}}) {
        EXPECT_EQ(NewsfeedParser::IsSafePictureName(c.name), c.safe) << c.name;
    }
    // A refused picture name costs the article its picture and nothing more: the item and its
    // article still exist, and the address is empty.
    const auto items = NewsfeedParser::ParseFeed(R"([{"PictureName": "../../etc/passwd"}])", "https://s/images/");
    EXPECT_EQ(items->at(0).NewsArticles.at(0).PictureUrl, "");
}

TEST(NewsfeedParserTest, ReadsTheCounterAsOneDecimalNumber) {
    struct Case {
        const char* body;
        std::optional<int> count;
    };
    // Space around the number and one sign are accepted. 99999999999 is all digits but exceeds the
    // largest 32-bit int, 2147483647, so it gives no value instead of a wrapped one.
    for (const Case& c : {Case{"42", 42}, Case{" -7 ", -7}, Case{"+5\n", 5}, Case{"abc", std::nullopt},
                          Case{"", std::nullopt}, Case{"4 2", std::nullopt}, Case{"99999999999", std::nullopt},
                          Case{"+-5", std::nullopt}, Case{"0x10", std::nullopt}})
        EXPECT_EQ(NewsfeedParser::ParseTreeCount(c.body), c.count) << "\"" << c.body << "\"";
}

TEST(NewsfeedRichTextTest, KeepsOnlyHttpsLinksAndColoursAndShowsTheRestAsWritten) {
    struct Case {
        const char* text;
        const char* shown;
        std::vector<std::string> links;
    };
    // E2 80 9C and E2 80 9D are the UTF-8 bytes of the left and right curly quotes. The right one
    // is shown as a plain quote and also works as the quote around a link address, while the left
    // one stays as it is. A link that is never closed runs to the end of the text.
    const Case cases[] = {
        {"Plant <link=https://canopy.example/a>here</link>!", "Plant here!", {"https://canopy.example/a"}},
        {"Say \xE2\x80\x9Chi\xE2\x80\x9D <link=\xE2\x80\x9Dhttps://x.org/\xE2\x80\x9D>x</link>",
         "Say \xE2\x80\x9Chi\" x", {"https://x.org/"}},
        {"<link=javascript:alert(1)>x</link>", "<link=javascript:alert(1)>x</link>", {}},
        {"<link=file:///etc/passwd>x</link>", "<link=file:///etc/passwd>x</link>", {}},
        {"<color=#FF0000>red</color> <color=red><b></noparse>", "red <color=red><b></noparse>", {}},
        {"open <link=https://a.org>and after", "open and after", {"https://a.org"}},
        {"a < b and c > d", "a < b and c > d", {}},
    };
    for (const Case& c : cases) {
        const auto runs = engine::RichText::Parse(NewsfeedRichText::Render(c.text));
        std::string shown;
        std::vector<std::string> links;
        for (const engine::TextRun& run : runs) {
            shown += run.text;
            // One link may be split over several runs, so a run with the same address as the last
            // one noted is not counted again.
            if (!run.link.empty() && (links.empty() || links.back() != run.link)) links.push_back(run.link);
        }
        EXPECT_EQ(shown, c.shown) << c.text;
        EXPECT_EQ(links, c.links) << c.text;
    }
    // A link shows in the links' colour.
    const auto runs = engine::RichText::Parse(NewsfeedRichText::Render("<link=https://a.org>x</link>"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].color.has_value());
}

TEST(NewsfeedRichTextTest, RefusesLinksThatAreNotShortPlainHttps) {
    EXPECT_EQ(NewsfeedRichText::SafeLink("https://canopy.example/x?y=1"), "https://canopy.example/x?y=1");
    // The last address is 14 + 600 = 614 characters long and is refused for its length alone; the
    // others fail on the scheme, a missing host, a quote or a space.
    for (const std::string& link : {std::string("http://a.org"), std::string("file:///etc"), std::string("https://"),
                                   std::string("https://a.org/\" onclick=x"), std::string("https://a b"),
                                   "https://a.org/" + std::string(600, 'x')})
        EXPECT_EQ(NewsfeedRichText::SafeLink(link), "") << link;
}

}  // namespace
