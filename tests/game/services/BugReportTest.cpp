// A bug report's form: six characters of the report alphabet, independent
// numbers, the name and save only with the player's agreement, the text cut
// at its cap, and the fields in the server's order.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/save/SaveCopy.h"
#include "game/services/BugReport.h"
#include "game/services/SocialService.h"
#include "support/WorldFixture.h"

namespace {

using canopy::BugReport;
using canopy::SocialService;

class BugReportTest : public ::testing::Test, protected testing_support::WorldFixture {
protected:
    BugReportTest() { MakeWorld(2, 2); }
    // The user name is static and would outlive the test, so it is cleared here for the tests that
    // follow.
    ~BugReportTest() override { SocialService::SetLocalUserName(""); }
};

TEST_F(BugReportTest, ReportNumbersAreSixCharactersOfTheAlphabetAndIndependent) {
    const std::string alphabet = BugReport::VALID_REPORTNUMBER_CHARACTERS;
    ASSERT_EQ(alphabet.size(), 36u);
    std::set<std::string> numbers;
    std::set<char> seen;
    // 200 numbers give 1200 draws; if these are even, one of 36 characters going missing is
    // practically ruled out. Two equal numbers are very unlikely too, with 36^6, about 2.2
    // billion, to choose from.
    for (int i = 0; i < 200; ++i) {
        const std::string number = BugReport::CreateReportNumber(BugReport::REPORT_NUMBER_LENGTH);
        ASSERT_EQ(number.size(), 6u);
        for (char c : number) {
            EXPECT_NE(alphabet.find(c), std::string::npos) << number;
            seen.insert(c);
        }
        numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), 200u) << "each report its own number";
    EXPECT_EQ(seen.size(), 36u) << "every character drawn";
}

TEST_F(BugReportTest, TheNameAndTheSaveGoOnlyWithThePlayersAgreement) {
    struct Case {
        bool agreed;
        std::string userName;
        std::string name;
        bool withSave;
    };
    // Rows one and three differ only in the agreement, and it alone turns on both the name and the
    // save. Row two shows that a name falling back to Anonymous does not hold back the save.
    for (const Case& c : {Case{false, "Robin", "Anonymous", false}, Case{true, "", "Anonymous", true},
                          Case{true, "Robin", "Robin", true}}) {
        SocialService::SetLocalUserName(c.userName);
        const BugReport report = BugReport::Make("it rained inside", c.agreed, world);
        EXPECT_EQ(report.Name, c.name) << c.agreed << " " << c.userName;
        // Compares with a second copy of the unchanged world, so SaveCopy must give the same text
        // each time.
        EXPECT_EQ(report.SaveFile, c.withSave ? canopy::SaveCopy::Of(world) : "") << c.agreed;
        // Keeps the comparison above from passing on two empty strings.
        EXPECT_FALSE(report.SaveFile.empty() && c.withSave);
        EXPECT_EQ(report.Feedback, "it rained inside");
        EXPECT_EQ(report.ReportNumber.size(), 6u);
        EXPECT_FALSE(report.Device.empty());
    }
}

TEST_F(BugReportTest, TheFieldsComeInTheServersOrderAndTheTextStopsAtItsCap) {
    const std::string tree = "\xF0\x9F\x8C\xB3";  // four bytes, one code point
    std::string long_text;
    // Five code points over the cap. The cap counts code points, so the text kept is four times as
    // many bytes.
    for (std::size_t i = 0; i < BugReport::MAX_FEEDBACK_LENGTH + 5; ++i) long_text += tree;
    const BugReport report = BugReport::Make(long_text, false, world);
    EXPECT_EQ(report.Feedback.size(), BugReport::MAX_FEEDBACK_LENGTH * tree.size()) << "cut between code points";
    std::vector<std::string> names;
    for (const auto& [name, value] : report.FormFields()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"reportnumber", "version", "device", "name", "feedback", "savefile"}));
    EXPECT_TRUE(report.FitsTheCap());
    BugReport huge = report;
    // The save alone takes up the form's whole byte limit, and the other fields push it over.
    huge.SaveFile.assign(BugReport::MAX_FORM_BYTES, 'A');
    EXPECT_FALSE(huge.FitsTheCap());
}

}  // namespace
