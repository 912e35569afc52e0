/*
 * Parse turns markup into runs of text with an optional colour and a link, Strip gives the text
 * without its tags, Escape guards foreign text before it is joined into markup, and Plain reads no
 * tags at all. Unknown or unpaired tags stay in the text as written.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::RichText;
using engine::TextRun;
using engine::Vector4;

TEST(RichTextTest, ColourAndLinkTagsMakeRuns) {
    const auto runs = RichText::Parse("Plant <color=#FF0000>three</color> trees, <link=\"shop\">buy <color=green>more</color></link>");
    // The runs are "Plant ", "three", " trees, ", "buy " and "more". A tag inside another starts a
    // new run that keeps the outer link.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Plant ");
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "three");
    EXPECT_EQ(*runs[1].color, Vector4(1, 0, 0, 1));
    EXPECT_EQ(runs[3].text, "buy ");
    EXPECT_EQ(runs[3].link, "shop");
    EXPECT_EQ(runs[4].text, "more");
    EXPECT_EQ(runs[4].link, "shop");
    EXPECT_EQ(*runs[4].color, Vector4(0, 1, 0, 1));
}

TEST(RichTextTest, WhatIsNotAKnownTagShowsAsWritten) {
    // "nope" is no colour, so its opening tag stays as text and the closing tag stays with it.
    EXPECT_EQ(RichText::Strip("a <b>bold</b> 1 < 2 <color=nope>x</color>"), "a <b>bold</b> 1 < 2 <color=nope>x</color>");
    EXPECT_EQ(RichText::Strip("</color></link>left"), "</color></link>left");
}

TEST(RichTextTest, EscapedOutsideTextIsNeverReadAsMarkup) {
    // The inputs with </noparse> try to end the protection early; a tag after it would then colour
    // the text.
    for (const std::string outside : {"<color=red>fake</color>", "<link=\"x\">click</link>", "a</noparse><color=red>b",
                                      "</noparse></noparse>", "plain"}) {
        const auto runs = RichText::Parse("Hello " + RichText::Escape(outside) + "!");
        std::string shown;
        for (const TextRun& run : runs) {
            shown += run.text;
            EXPECT_FALSE(run.color) << outside;
            EXPECT_TRUE(run.link.empty()) << outside;
        }
        EXPECT_EQ(shown, "Hello " + outside + "!");
    }
}

TEST(RichTextTest, PlainTextIsOneRunTagsAndAll) {
    const auto runs = RichText::Plain("<color=red>x</color>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<color=red>x</color>");
    // Empty text gives no run at all, not one empty run, so a caller must not count on a first
    // one.
    EXPECT_TRUE(RichText::Plain("").empty());
}

}  // namespace
