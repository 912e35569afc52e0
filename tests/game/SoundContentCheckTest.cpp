// Checks the real sound bank: content/Audio/Events.json reads cleanly, every
// event path that content or code plays is authored there, every clip it
// names is a file, and each settings switch has something to mute.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentErrors.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the bank as plain JSON and compares it in both directions with its surroundings: paths
// quoted in content and sources against authored events, and clips named by events against the
// files on disk. PlayedPaths supplies the first comparison, SoundsOf flattens an event for the
// others, and the last test hands the same folder to the engine's own reader. The fixture parses
// the bank anew for each test, and its SetUp stops a test whose bank did not parse or has no
// events.
const fs::path CONTENT = CANOPY_CONTENT_DIR;
const fs::path AUDIO = CONTENT / "Audio";
// Our bank stays small enough to keep in the repository.
constexpr std::uintmax_t MAX_BANK_BYTES = 2u * 1024u * 1024u;

// Exceptions are turned off, so malformed text gives a discarded value instead of a throw. A
// missing file reads as empty input and ends the same way, which SetUp then reports.
json ReadEvents() {
    std::ifstream in(AUDIO / "Events.json");
    return json::parse(in, nullptr, false);
}

// Event path -> the first file that plays it, over content's data and the
// game's sources.
std::map<std::string, std::string> PlayedPaths() {
    // The capture leaves the quotes out, so the result can be looked up directly as a key of the
    // events. Only a path written inside one pair of quotes is found.
    static const std::regex path("\"(event:/[^\"]*)\"");
    std::map<std::string, std::string> found;
    const auto scan = [&](const fs::path& root, const std::set<std::string>& extensions) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // The extension is compared with its dot and by exact case.
            if (!extensions.contains(entry.path().extension().string())) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it)
                found.emplace((*it)[1], fs::relative(entry.path(), root.parent_path()).generic_string());
        }
    };
    scan(CONTENT, {".json"});
    for (const char* folder : {"game", "app"}) scan(fs::path(CANOPY_SOURCE_DIR) / folder, {".h", ".cpp"});
    return found;
}

// What an event plays: its own clips and its layers', each with the bus it is heard on.
struct Sound {
    std::string clip;
    std::string bus;
};

// A layer without its own bus takes the event's. An event on "sfx" with clip a, a plain layer with
// clip b and a layer on "music" with clip c yields a on sfx, b on sfx and c on music.
std::vector<Sound> SoundsOf(const json& event) {
    const std::string bus = event.value("bus", "");
    std::vector<Sound> sounds;
    for (const auto& clip : event.value("clips", json::array())) sounds.push_back({clip, bus});
    for (const auto& layer : event.value("layers", json::array()))
        for (const auto& clip : layer.value("clips", json::array())) sounds.push_back({clip, layer.value("bus", bus)});
    return sounds;
}

class SoundContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the tests can index "events"
        // without checking again.
        ASSERT_FALSE(document.is_discarded()) << "content/Audio/Events.json does not parse";
        ASSERT_TRUE(document.contains("events")) << "content/Audio/Events.json has no events";
    }

    const json document = ReadEvents();
};

TEST_F(SoundContentCheck, EveryEventPathThatContentOrCodePlaysIsAuthored) {
    const auto played = PlayedPaths();
    ASSERT_GT(played.size(), 40u);
    for (const auto& [path, where] : played)
        EXPECT_TRUE(document["events"].contains(path)) << where << " plays " << path << ", which Events.json lacks";
}

TEST_F(SoundContentCheck, EveryEventPlaysClipsThatExistOnBusesThatExist) {
    // The value call returns a temporary, which this const reference keeps alive until the test
    // ends.
    const json& buses = document.value("buses", json::object());
    for (const auto& [path, event] : document["events"].items()) {
        const auto sounds = SoundsOf(event);
        EXPECT_FALSE(sounds.empty()) << path << " plays nothing";
        for (const Sound& sound : sounds) {
            EXPECT_TRUE(fs::is_regular_file(AUDIO / sound.clip)) << path << ": no file Audio/" << sound.clip;
            EXPECT_TRUE(buses.contains(sound.bus)) << path << ": " << sound.clip << " is on no known bus";
        }
        for (const auto& layer : event.value("layers", json::array())) {
            const std::string by = layer.value("volumeBy", "");
            // A layer that names no parameter passes; otherwise the name may come from the bank's
            // shared parameters or from the event's own.
            const bool authored = by.empty() || document["parameters"].contains(by) ||
                                  event.value("parameters", json::object()).contains(by);
            EXPECT_TRUE(authored) << path << ": a layer follows the unknown parameter " << by;
        }
    }
}

// The settings' switches are the buses' volume parameters; each must mute something.
TEST_F(SoundContentCheck, EachSwitchOfTheSettingsHasABusWithSoundsOnIt) {
    const std::map<std::string, std::string> expected = {{"music", "sd_param_global_volume_music"},
                                                         {"sfx", "sd_param_global_volume_sfx"},
                                                         {"ambience", "sd_param_global_volume_ambiance"}};
    const auto buses = document.value("buses", json::object()).get<std::map<std::string, std::string>>();
    // Equality works both ways: an extra bus fails as much as a missing one or a changed parameter
    // name.
    EXPECT_EQ(buses, expected);
    std::set<std::string> heard;
    for (const auto& [path, event] : document["events"].items())
        for (const Sound& sound : SoundsOf(event)) heard.insert(sound.bus);
    for (const auto& [bus, parameter] : expected) EXPECT_TRUE(heard.contains(bus)) << parameter << " would mute nothing";
}

// No clip file lies unused, and the bank stays small.
TEST_F(SoundContentCheck, EveryClipFileIsPlayedAndTheBankStaysSmall) {
    std::set<std::string> named;
    for (const auto& [path, event] : document["events"].items())
        for (const Sound& sound : SoundsOf(event)) named.insert(sound.clip);
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(AUDIO)) {
        if (entry.path().extension() != ".ogg") continue;
        bytes += entry.file_size();
        // Relative to the audio folder and with forward slashes on every platform, because it is
        // compared as text with the clip names in the bank.
        const std::string clip = fs::relative(entry.path(), AUDIO).generic_string();
        EXPECT_TRUE(named.contains(clip)) << "no event plays Audio/" << clip;
    }
    // Only .ogg files were added up, so Events.json does not count towards the 2,097,152 bytes
    // allowed.
    EXPECT_LE(bytes, MAX_BANK_BYTES);
}

TEST_F(SoundContentCheck, TheEventLayerReadsTheBankWithoutAuthoringErrors) {
    engine::AudioSystem audio;
    engine::ContentErrors errors;
    // Takes the folder, not the file. Problems gather in errors, so one failure can list several
    // of them.
    audio.LoadEvents(AUDIO, errors);
    EXPECT_TRUE(errors.Empty()) << errors.Summary(20);
}

}  // namespace
