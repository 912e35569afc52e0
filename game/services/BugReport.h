#pragma once
// One bug report as the game's web server takes it: a form posted to
// "SendBugReport.php", its fields in this order: "reportnumber" (six of the
// VALID_REPORTNUMBER_CHARACTERS), "version" (the build number), "device"
// (the device's model), "name", "feedback" (the player's text) and
// "savefile" (the save text in standard Base64, as SaveCopy makes it).
//
// The player's name and the save go only with the player's agreement;
// without it "name" is "Anonymous" and "savefile" empty. The player's text
// is cut at MAX_FEEDBACK_LENGTH code points, and a report of more than
// MAX_FORM_BYTES is not sent at all. Nothing of a report is ever logged but
// its number.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace canopy {

class World;

class BugReport {
public:
    static constexpr const char* VALID_REPORTNUMBER_CHARACTERS = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";
    static constexpr int REPORT_NUMBER_LENGTH = 6;
    static constexpr const char* PATH = "SendBugReport.php";
    static constexpr int TIMEOUT_SECONDS = 15;
    static constexpr const char* ANONYMOUS = "Anonymous";
    static constexpr std::size_t MAX_FEEDBACK_LENGTH = 2000;
    static constexpr std::size_t MAX_FORM_BYTES = 8 * 1024 * 1024;

    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string ReportNumber;
    int Version = 0;
    std::string Device;
    std::string Name = ANONYMOUS;
    std::string Feedback;
    std::string SaveFile;

    // A report of the world with the player's text; the name and the save
    // only when the player agreed to send them.
    static BugReport Make(const std::string& feedback, bool withSaveAndName, const std::shared_ptr<World>& world);
    // length characters drawn uniformly from VALID_REPORTNUMBER_CHARACTERS
    // by a generator seeded from a fresh random identifier.
    static std::string CreateReportNumber(int length);
    // What the system says the device is ("Dell XPS 13 9310", else the
    // kernel's machine name).
    static std::string DeviceModel();

    Fields FormFields() const;
    std::size_t Size() const;
    bool FitsTheCap() const { return Size() <= MAX_FORM_BYTES; }
};

}  // namespace canopy
