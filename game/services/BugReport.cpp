/*
 * Gathers a bug report and lays it out as form fields. Make fills the report, FormFields gives the
 * order in which it is posted, and Size measures those same fields so that the cap follows what is
 * sent.
 */
#include "game/services/BugReport.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>
#include <string_view>

#include "engine/core/Guid.h"
#include "engine/core/Utf8.h"
#include "game/core/BuildParameters.h"
#include "game/save/SaveCopy.h"
#include "game/services/SocialService.h"

namespace canopy {
namespace {

// A file that cannot be opened leaves the line empty, which DeviceModel takes as the sign to try
// its next source.
std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

BugReport BugReport::Make(const std::string& feedback, bool withSaveAndName, const std::shared_ptr<World>& world) {
    BugReport report;
    report.ReportNumber = CreateReportNumber(REPORT_NUMBER_LENGTH);
    report.Version = BuildParameters::BuildNumber();
    report.Device = DeviceModel();
    // Cutting by code points rather than bytes keeps a multi-byte character from being split.
    report.Feedback = engine::Utf8::FirstCodePoints(feedback, MAX_FEEDBACK_LENGTH);
    // Without agreement, neither the name nor the save is even read, and the defaults stay in
    // place.
    if (!withSaveAndName) return report;
    const std::string name = SocialService::LocalUserName();
    report.Name = name.empty() ? ANONYMOUS : name;
    report.SaveFile = SaveCopy::Of(world);
    return report;
}

std::string BugReport::CreateReportNumber(int length) {
    const std::string seedText = engine::Guid::NewText();
    std::seed_seq seed(seedText.begin(), seedText.end());
    std::mt19937 generator(seed);
    const std::string_view characters = VALID_REPORTNUMBER_CHARACTERS;
    // Both bounds are inclusive, hence the minus one: 36 characters give indices 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::string number;
    for (int i = 0; i < length; ++i) number += characters[pick(generator)];
    return number;
}

std::string BugReport::DeviceModel() {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    if (!product.empty()) return product;
    utsname system{};
    if (uname(&system) == 0) return std::string(system.sysname) + " " + system.machine;
    return "Unknown";
}

BugReport::Fields BugReport::FormFields() const {
    return {{"reportnumber", ReportNumber}, {"version", std::to_string(Version)}, {"device", Device},
            {"name", Name},                 {"feedback", Feedback},               {"savefile", SaveFile}};
}

std::size_t BugReport::Size() const {
    std::size_t size = 0;
    // Counts names and values before any form encoding: "version" with "42" adds 9 bytes.
    for (const auto& [field, value] : FormFields()) size += field.size() + value.size();
    return size;
}

}  // namespace canopy
