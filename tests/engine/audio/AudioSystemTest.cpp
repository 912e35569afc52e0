#include "engine/audio/AudioSystem.h"

#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/ContentErrors.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::AudioEventInstance;
using engine::AudioResult;
using engine::AudioStopMode;
using engine::RecordingAudioBackend;
using engine::Vector3;
using engine::VoiceId;
using nlohmann::json;

// These must match the names in Table(): the first two are the volumes of its buses, and RAIN is
// its one global parameter with a range and a seek speed.
const char* const SFX = "sd_param_global_volume_sfx";
const char* const AMBIENCE = "sd_param_global_volume_ambiance";
const char* const RAIN = "sd_param_rain";

// The forest event carries most of the volume tests. Its first two layers read the same rain value
// in opposite directions: at rain 0.25 the inverted layer plays at 0.8 * (1 - 0.25) = 0.6 and the
// rain layer at 0.25. Harvest leaves out pitch and spatial so that their defaults can be checked.
json Table() {
    return json::parse(R"({
      "buses": { "sfx": "sd_param_global_volume_sfx", "ambience": "sd_param_global_volume_ambiance" },
      "parameters": { "sd_param_rain": { "default": 0, "minimum": 0, "maximum": 1, "seekSpeed": 0.5 } },
      "events": {
        "event:/UI/tap": { "bus": "sfx", "volume": 0.5, "spatial": false, "clips": ["tap_a.ogg", "tap_b.ogg"],
                           "pitch": [0.9, 1.1] },
        "event:/SFX/harvest": { "bus": "sfx", "volume": 0.5, "clips": ["harvest.ogg"], "minDistance": 2,
                                "maxDistance": 20 },
        "event:/Ambience/forest": { "bus": "ambience", "loop": true, "fadeOut": 1,
          "parameters": { "sd_param_greenLevel": { "default": 0, "seekSpeed": 2 } },
          "layers": [ { "clips": ["forest.ogg"], "volume": 0.8, "volumeBy": "sd_param_rain", "invert": true },
                      { "clips": ["rain.ogg"], "volumeBy": "sd_param_rain" },
                      { "clips": ["green.ogg"], "volumeBy": "sd_param_greenLevel", "bus": "sfx" } ] } } })");
}

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        // The clips hold an empty JSON value, not sound. They only have to exist, because loading
        // reports a clip name that has no file.
        for (const char* clip : {"tap_a.ogg", "tap_b.ogg", "harvest.ogg", "forest.ogg", "rain.ogg", "green.ogg"})
            folder.Write(clip, json());
        audio.SetBackend(backend);
        audio.UseRandom(random);
        audio.LoadEvents(Table(), folder.Path(), errors);
    }

    // The voices the backend was asked for, in order, of the given clip.
    VoiceId VoiceOf(const std::string& clip, std::size_t nth = 0) const {
        std::size_t seen = 0;
        // A voice's id is its place in the request list counted from 1, so the third request is
        // voice 3. The name is compared first, so seen goes up only on a matching clip and nth
        // counts from 0 among those.
        for (std::size_t i = 0; i < backend->Requests().size(); ++i)
            if (backend->Requests()[i].file.filename() == clip && seen++ == nth) return static_cast<VoiceId>(i + 1);
        return 0;
    }
    // Gives -1 when there is no such voice, which keeps a clip that was never requested apart from
    // one playing at volume 0.
    float VolumeOf(const std::string& clip) const {
        const auto* voice = backend->Find(VoiceOf(clip));
        return voice ? voice->volume : -1.0f;
    }
    bool Plays(const std::string& clip) const { return backend->IsPlaying(VoiceOf(clip)); }
    // Starts one voice per layer, three in all. The check is an EXPECT because the fatal ASSERT
    // macros cannot be used in a function that returns a value.
    AudioEventInstance Forest() {
        AudioEventInstance forest;
        EXPECT_EQ(audio.CreateInstance("event:/Ambience/forest", forest), AudioResult::Ok);
        forest.Start();
        return forest;
    }

    // Members are destroyed in reverse order, so audio goes first, while the folder, backend and
    // random source it was given still exist.
    testing_support::TempFolder folder;
    // Shared with the audio system, so a test can read the recorded requests while the system goes
    // on using the same object.
    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    engine::Random random{3};
    engine::ContentErrors errors;
    engine::AudioSystem audio;
};

// The constructor only collects load errors. This test is where a mistake in the table shows by
// itself, rather than as odd failures elsewhere.
TEST_F(AudioSystemTest, TheFixtureTableReadsWithoutErrors) { EXPECT_TRUE(errors.Empty()) << errors.Summary(10); }

struct VolumeCase {
    const char* name;
    // Runs once the forest event is already playing and before a final update of zero seconds.
    std::function<void(engine::AudioSystem&, AudioEventInstance&)> act;
    const char* clip;
    float volume;  // -1: not asked for
    bool playing;
};

// The factors multiply. Halfway through the fade-out the forest layer has event 1, layer 0.8, bus
// 1, inverted rain 1 - 0 and fade 0.5, which gives 0.4.
TEST_F(AudioSystemTest, EachVoiceIsHeardAtEventTimesLayerTimesBusTimesParameterTimesFade) {
    // The bus is set before the sound starts, so this covers the volume a voice begins with. The
    // inner lambda copies sfx because harvestAt has returned by the time the case runs.
    const auto harvestAt = [](float sfx) {
        return [sfx](engine::AudioSystem& a, AudioEventInstance&) {
            a.SetParameterByName(SFX, sfx);
            a.PlayOneShot("event:/SFX/harvest", Vector3(0.0f));
        };
    };
    // The last argument makes the value jump. Without it rain would seek at 0.5 per second and
    // still be 0 after the zero-second update that follows.
    const auto rain = [](float value) {
        return [value](engine::AudioSystem& a, AudioEventInstance&) { a.SetParameterByName(RAIN, value, true); };
    };
    // The forest fades over 1 second, so 0.5 lands halfway and 1.0 exactly at the end, where the
    // voice must have stopped.
    const auto fadeFor = [](float seconds) {
        return [seconds](engine::AudioSystem& a, AudioEventInstance& forest) {
            forest.Stop(AudioStopMode::AllowFadeOut);
            a.Update(seconds);
        };
    };
    const VolumeCase cases[] = {
        {"sfx on", harvestAt(1.0f), "harvest.ogg", 0.5f, true},
        {"sfx off from the start", harvestAt(0.0f), "harvest.ogg", 0.0f, true},
        {"sfx switched off while it plays",
         [](engine::AudioSystem& a, AudioEventInstance&) {
             // Played first and muted second, so the new bus volume has to reach a voice that is
             // already running.
             a.PlayOneShot("event:/SFX/harvest", Vector3(0.0f));
             a.SetParameterByName(SFX, 0.0f);
         },
         "harvest.ogg", 0.0f, true},
        {"sfx off and back on",
         [](engine::AudioSystem& a, AudioEventInstance&) {
             a.PlayOneShot("event:/SFX/harvest", Vector3(0.0f));
             a.SetParameterByName(SFX, 0.0f);
             // Gives the muted state an update of its own, so the case covers a voice brought back
             // from silence and not just two settings made between updates.
             a.Update(0.0f);
             a.SetParameterByName(SFX, 1.0f);
         },
         "harvest.ogg", 0.5f, true},
        {"dry forest", rain(0.0f), "forest.ogg", 0.8f, true},
        {"rain inverted", rain(0.25f), "forest.ogg", 0.6f, true},
        {"rain layer", rain(0.25f), "rain.ogg", 0.25f, true},
        {"rain past its range is held to 1", rain(3.0f), "rain.ogg", 1.0f, true},
        {"ambience off", [](engine::AudioSystem& a, AudioEventInstance&) { a.SetParameterByName(AMBIENCE, 0.0f); },
         "forest.ogg", 0.0f, true},
        {"a layer's own bus", [](engine::AudioSystem& a, AudioEventInstance&) { a.SetParameterByName(AMBIENCE, 0.0f); },
         "green.ogg", 0.0f, true},
        {"own parameter",
         [](engine::AudioSystem&, AudioEventInstance& forest) {
             // Set on the instance, since this parameter is declared by the event and not in the
             // table's global list.
             forest.SetParameterByName("sd_param_greenLevel", 0.5f, true);
         },
         "green.ogg", 0.5f, true},
        {"halfway through the fade-out", fadeFor(0.5f), "forest.ogg", 0.4f, true},
        {"faded out", fadeFor(1.0f), "forest.ogg", 0.8f, false},
        {"stopped at once",
         [](engine::AudioSystem&, AudioEventInstance& forest) { forest.Stop(AudioStopMode::Immediate); },
         "forest.ogg", 0.8f, false},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ContentErrors ignored;
        // The audio system is shared by all the cases. A new recorder makes VoiceOf find this
        // case's voices, and the lines below undo the bus and rain values the previous case left
        // behind.
        backend = std::make_shared<RecordingAudioBackend>();
        audio.SetBackend(backend);
        audio.LoadEvents(Table(), folder.Path(), ignored);
        audio.SetParameterByName(SFX, 1.0f);
        audio.SetParameterByName(AMBIENCE, 1.0f);
        // Jumps, so that no seek from the previous case is still under way when the forest starts.
        audio.SetParameterByName(RAIN, 0.0f, true);
        AudioEventInstance forest = Forest();
        c.act(audio, forest);
        // Brings volumes up to date without passing any time, so a fade stays at the point the
        // case left it.
        audio.Update(0.0f);
        // A stopped voice can still be found and keeps the last volume it was given, which is why
        // the stopped cases expect 0.8 together with playing set to false.
        EXPECT_NEAR(VolumeOf(c.clip), c.volume, 1e-5f);
        EXPECT_EQ(Plays(c.clip), c.playing);
    }
}

TEST_F(AudioSystemTest, ParametersSeekAtTheirSpeedInRealSecondsUnlessToldToJump) {
    audio.SetParameterByName(RAIN, 1.0f);
    // Setting without a jump only gives a target. The value does not move until Update passes some
    // time.
    EXPECT_FLOAT_EQ(audio.GlobalParameter(RAIN), 0.0f);
    audio.Update(1.0f);
    EXPECT_FLOAT_EQ(audio.GlobalParameter(RAIN), 0.5f);
    // At 0.5 per second this step would carry the value from 0.5 to 1.25, but a seek ends at its
    // target, here 1.
    audio.Update(1.5f);
    EXPECT_FLOAT_EQ(audio.GlobalParameter(RAIN), 1.0f);
    audio.SetParameterByName(RAIN, 0.0f, true);
    EXPECT_FLOAT_EQ(audio.GlobalParameter(RAIN), 0.0f);

    AudioEventInstance forest = Forest();
    forest.SetParameterByName("sd_param_greenLevel", 1.0f);
    // The event's own parameter seeks at 2 per second, so a quarter of a second takes it from 0 to
    // 0.5, and the layer it controls follows in the same update.
    audio.Update(0.25f);
    float green = -1.0f;
    EXPECT_EQ(forest.GetParameterByName("sd_param_greenLevel", green), AudioResult::Ok);
    EXPECT_FLOAT_EQ(green, 0.5f);
    EXPECT_FLOAT_EQ(VolumeOf("green.ogg"), 0.5f);
}

TEST_F(AudioSystemTest, ParametersAreDescribedWithIdsAndSetByThem) {
    engine::AudioParameterDescription rain;
    ASSERT_EQ(audio.GetParameterDescriptionByName(RAIN, rain), AudioResult::Ok);
    EXPECT_NE(rain.id, 0u);
    EXPECT_FLOAT_EQ(rain.seekSpeed, 0.5f);
    // The id leads to the same value as the name, as the read by name on the next line shows.
    EXPECT_EQ(audio.SetParameterByID(rain.id, 1.0f, true), AudioResult::Ok);
    EXPECT_FLOAT_EQ(audio.GlobalParameter(RAIN), 1.0f);

    engine::AudioEventDescription description;
    ASSERT_EQ(Forest().GetDescription(description), AudioResult::Ok);
    engine::AudioParameterDescription green;
    ASSERT_EQ(description.GetParameterDescriptionByName("sd_param_greenLevel", green), AudioResult::Ok);
    EXPECT_NE(green.id, 0u);
    // Global parameters and an event's own ones must not share an id, or setting one by id could
    // reach the other.
    EXPECT_NE(green.id, rain.id);
    EXPECT_FLOAT_EQ(green.seekSpeed, 2.0f);
    ASSERT_EQ(audio.GetEventDescription("event:/Ambience/forest", description), AudioResult::Ok);
    EXPECT_EQ(description.Path(), "event:/Ambience/forest");
    // Only the parameter the event declares is listed, although two of its layers also read the
    // global rain.
    EXPECT_EQ(description.Parameters().size(), 1u);
}

TEST_F(AudioSystemTest, UnknownEventsAndParametersAnswerTheirCodesAndAreStillCounted) {
    EXPECT_EQ(audio.PlayOneShot("event:/UI/none", Vector3(0.0f)), AudioResult::EventNotFound);
    AudioEventInstance none;
    EXPECT_EQ(audio.CreateInstance("event:/Ambience/none", none), AudioResult::EventNotFound);
    EXPECT_FALSE(none.IsValid());
    // A handle that a failed create left empty answers with a code, so callers may use it without
    // checking first.
    EXPECT_EQ(none.Start(), AudioResult::InvalidHandle);
    engine::AudioEventDescription description;
    EXPECT_EQ(audio.GetEventDescription("event:/UI/none", description), AudioResult::EventNotFound);
    EXPECT_TRUE(backend->Requests().empty());
    // Requests are counted by path even when the event is unknown. The count is 1 although the
    // path was used twice, because asking for a description is not a request to play.
    EXPECT_EQ(audio.Requested().at("event:/UI/none"), 1);
    EXPECT_EQ(audio.Requested().at("event:/Ambience/none"), 1);

    engine::AudioParameterDescription parameter;
    EXPECT_EQ(audio.GetParameterDescriptionByName("sd_param_none", parameter), AudioResult::ParameterNotFound);
    EXPECT_EQ(audio.SetParameterByID(9999, 1.0f), AudioResult::ParameterNotFound);
    AudioEventInstance forest = Forest();
    // An instance refuses a name that neither its event nor the global parameters know, whereas
    // setting the same name on the audio system, further down, creates it.
    EXPECT_EQ(forest.SetParameterByName("sd_param_none", 1.0f), AudioResult::ParameterNotFound);
    float value = 0.0f;
    EXPECT_EQ(forest.GetParameterByName("sd_param_none", value), AudioResult::ParameterNotFound);

    // A name set by code is kept for whoever reads it later.
    EXPECT_EQ(audio.SetParameterByName("sd_param_none", 7.0f), AudioResult::Ok);
    // The value is there at once and unclamped: a name the table does not declare has no seek
    // speed to wait for and no range to hold it.
    EXPECT_FLOAT_EQ(audio.GlobalParameter("sd_param_none"), 7.0f);
    EXPECT_EQ(audio.GetParameterDescriptionByName("sd_param_none", parameter), AudioResult::Ok);
    // The same read failed above. It succeeds now because an instance falls back to the global
    // parameters for names its event does not declare.
    EXPECT_EQ(forest.GetParameterByName("sd_param_none", value), AudioResult::Ok);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

// Releasing during a fade does not cut it short. With a fade of 1 second the instance is still
// playing at 0.6 and is freed by the update that reaches 1.2, after which the old handle is
// refused.
TEST_F(AudioSystemTest, AReleasedInstanceIsFreedOnceItsFadeOutEnds) {
    AudioEventInstance forest = Forest();
    forest.Stop(AudioStopMode::AllowFadeOut);
    EXPECT_EQ(forest.Release(), AudioResult::Ok);
    audio.Update(0.6f);
    EXPECT_TRUE(forest.IsPlaying());
    EXPECT_EQ(audio.LiveInstanceCount(), 1u);
    audio.Update(0.6f);
    EXPECT_FALSE(forest.IsValid());
    EXPECT_EQ(forest.Stop(AudioStopMode::Immediate), AudioResult::InvalidHandle);
    EXPECT_EQ(audio.LiveInstanceCount(), 0u);
    EXPECT_TRUE(backend->Playing().empty());

    // An instance that was never started has nothing to wait for, so Release frees it at once,
    // without an update.
    AudioEventInstance idle;
    audio.CreateInstance("event:/Ambience/forest", idle);
    idle.Release();
    EXPECT_FALSE(idle.IsValid());
}

TEST_F(AudioSystemTest, OneShotsAreForgottenOnceTheyEndSoALongRunDoesNotGrow) {
    for (int frame = 0; frame < 2000; ++frame) {
        audio.PlayOneShot("event:/SFX/harvest", Vector3(1.0f));
        // Ends the voices before the update, so that each update finds a finished one-shot to
        // drop.
        backend->FinishAll();
        audio.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(audio.LiveInstanceCount(), 0u);
    // The log of requests stops growing at its fixed size, while the count per path below still
    // covers all 2000 plays.
    EXPECT_EQ(audio.RequestLog().size(), engine::AudioSystem::REQUEST_LOG_SIZE);
    EXPECT_EQ(audio.Requested().at("event:/SFX/harvest"), 2000);

    // A looped event played as a one-shot could never be stopped: it plays once.
    audio.PlayOneShot("event:/Ambience/forest", Vector3(0.0f));
    EXPECT_FALSE(backend->Requests().back().loop);
}

TEST_F(AudioSystemTest, EachStartPicksAClipAndAPitchInTheAuthoredRange) {
    std::set<std::string> clips;
    // Forty plays make it very unlikely that two evenly picked clips would not both turn up.
    for (int i = 0; i < 40; ++i) audio.PlayOneShot("event:/UI/tap", Vector3(5.0f));
    for (const auto& request : backend->Requests()) {
        clips.insert(request.file.filename().string());
        EXPECT_GE(request.pitch, 0.9f);
        EXPECT_LE(request.pitch, 1.1f);
        // The table marks the tap as not spatial, and that holds even though a position was passed
        // in.
        EXPECT_FALSE(request.spatial);
        EXPECT_FALSE(request.loop);
        EXPECT_EQ(request.label, "event:/UI/tap");
    }
    EXPECT_EQ(clips, (std::set<std::string>{"tap_a.ogg", "tap_b.ogg"}));

    audio.PlayOneShot("event:/SFX/harvest", Vector3(1.0f, 2.0f, 3.0f));
    // This refers into the recorder's list, so it is read in full before Forest() below adds more
    // requests.
    const auto& harvest = backend->Requests().back();
    EXPECT_TRUE(harvest.spatial);
    EXPECT_EQ(harvest.position, Vector3(1.0f, 2.0f, 3.0f));
    // With no pitch range in the table the pitch is exactly 1, not a random one.
    EXPECT_FLOAT_EQ(harvest.pitch, 1.0f);
    EXPECT_FLOAT_EQ(harvest.minDistance, 2.0f);
    EXPECT_FLOAT_EQ(harvest.maxDistance, 20.0f);
    EXPECT_TRUE(Forest().IsPlaying());
    EXPECT_TRUE(backend->Requests().back().loop);
}

TEST_F(AudioSystemTest, AnAttachedOneShotFollowsItsObjectAndStaysWhereItWasLeft) {
    testing_support::TestRuntime t;
    t.runtime->Scenes().CreateScene("Audio");
    engine::SceneObject* bird = engine::SceneObject::Create("Bird");
    bird->SetWorldPosition(Vector3(1.0f, 0.0f, 0.0f));
    audio.PlayOneShotAttached("event:/SFX/harvest", *bird);
    // The newest voice has the highest id, which equals the number of requests so far.
    const VoiceId voice = static_cast<VoiceId>(backend->Requests().size());
    EXPECT_EQ(backend->Find(voice)->position, Vector3(1.0f, 0.0f, 0.0f));
    bird->SetWorldPosition(Vector3(4.0f, 0.0f, 2.0f));
    audio.Update(0.1f);
    EXPECT_EQ(backend->Find(voice)->position, Vector3(4.0f, 0.0f, 2.0f));
    engine::SceneObject::Destroy(bird);
    // A frame runs after Destroy, so the next audio update meets an attachment whose object is
    // gone. The voice must then keep the last position it followed, (4, 0, 2).
    t.Frames(1);
    audio.Update(0.1f);
    EXPECT_EQ(backend->Find(voice)->position, Vector3(4.0f, 0.0f, 2.0f));

    AudioEventInstance forest = Forest();
    engine::SceneObject* river = engine::SceneObject::Create("River");
    river->SetWorldPosition(Vector3(0.0f, 0.0f, 9.0f));
    forest.Set3DPosition(*river);
    audio.Update(0.1f);
    EXPECT_EQ(backend->Find(VoiceOf("forest.ogg"))->position, Vector3(0.0f, 0.0f, 9.0f));
    // A fixed position replaces the attachment. The river is moved afterwards to show that the
    // voice no longer follows it.
    forest.Set3DPosition(Vector3(2.0f));
    river->SetWorldPosition(Vector3(0.0f));
    audio.Update(0.1f);
    EXPECT_EQ(backend->Find(VoiceOf("forest.ogg"))->position, Vector3(2.0f));
}

TEST_F(AudioSystemTest, TheTableIsReadFromItsFileUnderTheAudioFolder) {
    folder.Write("Events.json", Table());
    engine::ContentErrors read;
    // This overload takes only the folder and finds both Events.json and the clips in it.
    EXPECT_TRUE(audio.LoadEvents(folder.Path(), read));
    EXPECT_TRUE(read.Empty()) << read.Summary(10);
    EXPECT_EQ(audio.PlayOneShot("event:/UI/tap", Vector3(0.0f)), AudioResult::Ok);

    engine::ContentErrors missing;
    EXPECT_FALSE(audio.LoadEvents(folder.Path() / "Nowhere", missing));
    ASSERT_EQ(missing.Count(), 1u);
    // The error names the file by its last folder and file name, not by the full path.
    EXPECT_EQ(missing.Entries()[0].file, "Nowhere/Events.json");
}

struct MalformedCase {
    const char* name;
    const char* event;  // the fields of "event:/Bad"
    // Only the beginning of the error text, so a message may go on after it.
    const char* expected;
};

TEST_F(AudioSystemTest, AMalformedTableNamesFileEventAndField) {
    const MalformedCase cases[] = {
        {"unknown bus", R"({ "bus": "voices", "clips": ["tap_a.ogg"] })",
         "event 'event:/Bad': field 'bus': unknown bus 'voices'"},
        {"missing clip", R"({ "clips": ["tap_a.ogg", "gone.ogg"] })",
         "event 'event:/Bad': field 'clips[1]': no clip file 'gone.ogg'"},
        {"pitch upside down", R"({ "pitch": [1.2, 0.8], "clips": ["tap_a.ogg"] })",
         "event 'event:/Bad': field 'pitch': a pitch range is [lowest, highest]"},
        {"pitch of one number", R"({ "pitch": [1.2], "clips": ["tap_a.ogg"] })",
         "event 'event:/Bad': field 'pitch': expected 2 numbers"},
        {"volume of the wrong kind", R"({ "volume": "loud", "clips": ["tap_a.ogg"] })",
         "event 'event:/Bad': field 'volume': expected a number, got a string"},
        {"layer's unknown parameter", R"({ "layers": [ { "clips": ["tap_a.ogg"], "volumeBy": "sd_param_wind" } ] })",
         "event 'event:/Bad': field 'layers[0].volumeBy': unknown parameter 'sd_param_wind'"},
        {"layer's missing clip", R"({ "layers": [ { "clips": ["tap_a.ogg"] }, { "clips": ["gone.ogg"] } ] })",
         "event 'event:/Bad': field 'layers[1].clips[0]': no clip file 'gone.ogg'"},
        {"nothing to play", R"({ "volume": 1 })", "event 'event:/Bad': field 'clips': missing"},
        {"a misspelt field", R"({ "clips": ["tap_a.ogg"], "fadeout": 1 })",
         "event 'event:/Bad': field 'fadeout': not a field of this table"},
        {"an event's parameter range", R"({ "clips": ["tap_a.ogg"], "parameters": { "p": { "default": 1, "minimum": 1, "maximum": 0 } } })",
         "event 'event:/Bad': field 'parameters.p.maximum': below the minimum"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        json table = Table();
        // The one bad event is added to a table that is otherwise right, so exactly one error must
        // come back. Each case therefore has to contain a single fault.
        table["events"]["event:/Bad"] = json::parse(c.event);
        engine::ContentErrors found;
        audio.LoadEvents(table, folder.Path(), found);
        ASSERT_EQ(found.Count(), 1u) << found.Summary(10);
        // The table was passed in as JSON, yet errors still name the file it would have been read
        // from in that folder.
        EXPECT_EQ(found.Entries()[0].file, folder.Path().filename().string() + "/Events.json");
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means the detail begins with the expected text.
        EXPECT_EQ(found.Entries()[0].detail.rfind(c.expected, 0), 0u) << found.Entries()[0].detail;
        // What is right in the table still plays.
        EXPECT_EQ(audio.PlayOneShot("event:/UI/tap", Vector3(0.0f)), AudioResult::Ok);
    }
}

}  // namespace
