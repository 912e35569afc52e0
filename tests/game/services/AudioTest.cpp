// The clip layer: copies of sound templates under the Audio object, the
// limit on copies of one sound, loops kept by id with their fades and
// modifiers, the music, and the randomizer's picks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/services/Audio.h"
#include "game/services/AudioClipInstanceLimiter.h"
#include "game/services/AudioClipRandomizer.h"
#include "game/services/AudioLoop.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::Audio;
using canopy::AudioLoop;
using nlohmann::json;

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        t.runtime->Audio().SetBackend(backend);
        scene = &t.runtime->Scenes().CreateScene("World");
        // Music ids map to child templates by name, so "calm" plays the child Calm. The ambience
        // plays under the id "default", which is where the music test looks for it.
        audio = Build({{"name", "Audio"},
                       {"components", {{{"$type", "Audio"}, {"defaultMusicId", "default"}, {"ambienceSound", "Ambience"},
                                        {"musicSources", {{{"ID", "calm"}, {"Source", "Calm"}},
                                                          {{"ID", "lively"}, {"Source", "Lively"}}}}}}},
                       {"children", {Sound("Ambience", "ambience.ogg"), Sound("Calm", "calm.ogg"), Sound("Lively", "lively.ogg")}}});
    }

    // A sound template: an inactive object with an audio source and the given extras.
    static json Sound(const std::string& name, const std::string& clip, json extras = json::array(), float volume = 0.8f) {
        json components = {{{"$type", "AudioSource"}, {"clip", clip}, {"volume", volume}}};
        for (const json& extra : extras) components.push_back(extra);
        return {{"name", name}, {"active", false}, {"components", components}};
    }
    engine::SceneObject* Build(const json& object) { return t.runtime->Scenes().Instantiate(object, *scene, nullptr, "test"); }
    engine::AudioSource* Template(const json& object) { return Build(object)->GetComponent<engine::AudioSource>(); }
    // Templates made by Template() are built outside the Audio object, so they are not counted
    // although their copies share their name. Copies waiting for destruction can still be listed
    // as children, hence the second condition.
    int CopiesOf(const std::string& name) const {
        int count = 0;
        for (const auto& child : audio->Children())
            if (child->Name() == name && !child->IsDestroyPending()) ++count;
        return count;
    }
    // Finds a voice by the name of the loop's object. Two playing loops of one name could not be
    // told apart, and a loop with no playing voice gives nullptr, so callers use the result only
    // while the loop is playing.
    const engine::RecordingAudioBackend::Voice* VoiceOf(const std::shared_ptr<AudioLoop>& loop) const {
        for (engine::VoiceId id : backend->Playing()) {
            const auto* voice = backend->Find(id);
            if (voice->request.label == loop->Source()->GetSceneObject().Name()) return voice;
        }
        return nullptr;
    }

    testing_support::GameTestRuntime t;
    std::shared_ptr<engine::RecordingAudioBackend> backend = std::make_shared<engine::RecordingAudioBackend>();
    engine::Scene* scene = nullptr;
    engine::SceneObject* audio = nullptr;
};

TEST_F(AudioTest, ALimitRefusesFurtherCopiesUntilAPlayingOneIsDestroyed) {
    for (int limit : {1, 2}) {
        const std::string name = "Tick" + std::to_string(limit);
        engine::AudioSource* tick =
            Template(Sound(name, "tick.ogg", {{{"$type", "AudioClipInstanceLimiter"}, {"maxInstances", limit}}}));
        std::vector<engine::AudioSource*> copies;
        for (int i = 0; i < limit; ++i) copies.push_back(Audio::PlaySound(tick));
        for (engine::AudioSource* copy : copies) {
            ASSERT_NE(copy, nullptr) << name;
            EXPECT_TRUE(copy->IsPlaying()) << name;
            EXPECT_EQ(copy->GetSceneObject().Parent(), audio) << "copies live under the Audio object";
        }
        EXPECT_EQ(Audio::PlaySound(tick), nullptr) << name << ": one copy too many";
        t.Frames(3);
        EXPECT_EQ(Audio::PlaySound(tick), nullptr) << name << ": still playing, still refused";
        EXPECT_EQ(CopiesOf(name), limit);

        // The frame after FinishAll gives Audio the chance to notice the ended voices, destroy the
        // copies and free their places.
        backend->FinishAll();
        t.Frames(1);
        EXPECT_EQ(CopiesOf(name), 0) << name << ": a copy that played through is destroyed";
        EXPECT_NE(Audio::PlaySound(tick), nullptr) << name << ": plays again";
        backend->FinishAll();
        t.Frames(1);
    }
}

TEST_F(AudioTest, ACopyThatDoesNotStartPlayingIsDestroyedAtOnceAndFreesItsPlace) {
    engine::AudioSource* silent = Template(Sound("Silent", "", {{{"$type", "AudioClipInstanceLimiter"}}}));
    EXPECT_EQ(Audio::PlaySound(silent), nullptr);
    EXPECT_EQ(CopiesOf("Silent"), 0) << "on its way out in the same frame";
    // The count is read from the template's limiter, not from the copy, and is back at 0 without a
    // frame passing.
    EXPECT_EQ(silent->GetComponent<canopy::AudioClipInstanceLimiter>()->CurrentInstanceAmount(), 0);
    t.Frames(1);
    // Children() may still list objects waiting for destruction, so the exact count is taken after
    // a frame. The 3 are Ambience, Calm and Lively.
    EXPECT_EQ(audio->Children().size(), 3u) << "only the authored templates are left";
    EXPECT_EQ(Audio::PlaySound(nullptr), nullptr);
}

TEST_F(AudioTest, PlayLoopDuringItsFadeOutCancelsTheFadeAndKeepsTheSameLoop) {
    engine::AudioSource* rain = Template(Sound("Rain", "rain.ogg"));
    std::shared_ptr<AudioLoop> loop = Audio::PlayLoop(rain, "rain");
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(loop->Source()->IsPlaying());
    EXPECT_TRUE(loop->Source()->loop);

    // Stopping an id with no loop does nothing here; passing false for the real one starts a
    // fade-out rather than stopping it at once.
    Audio::StopLoop("unknown", false);
    Audio::StopLoop("rain", false);
    t.Frames(1, 0.25f);
    EXPECT_TRUE(loop->IsFadingOut());
    // After 0.25 seconds 0.8 has fallen to 0.4, so with a linear fade the default fade-out takes
    // 0.5 seconds.
    EXPECT_NEAR(VoiceOf(loop)->volume, 0.4f, 1e-4f) << "half way down";

    EXPECT_EQ(Audio::PlayLoop(rain, "rain"), loop);
    EXPECT_FALSE(loop->IsFadingOut());
    // Long enough for a fade-out left running to reach its end and stop the loop, so the checks
    // after it show that it was cancelled.
    t.Frames(60);
    EXPECT_TRUE(loop->Source()->IsPlaying());
    EXPECT_FALSE(loop->Stopped);
    EXPECT_NEAR(VoiceOf(loop)->volume, 0.8f, 1e-4f);
    EXPECT_EQ(CopiesOf("Rain"), 1);
}

TEST_F(AudioTest, ALoopWhoseModifiersMultiplyToZeroStopsAsSoonAsItsFadeOutStarts) {
    std::shared_ptr<AudioLoop> loop = Audio::PlayLoop(Template(Sound("Wind", "wind.ogg")), "wind");
    loop->SetVolumeModifier("distance", 0.5f);
    // Modifiers multiply, so the mute brings 0.8 * 0.5 down to 0 without ending the loop. With
    // nothing left to hear, the fade-out below ends in a single frame instead of running its
    // length.
    loop->SetMute(true);
    t.Frames(5);
    EXPECT_TRUE(loop->Source()->IsPlaying()) << "silent but going on";

    Audio::StopLoop("wind", false);
    t.Frames(1);
    EXPECT_TRUE(loop->Stopped);
    EXPECT_TRUE(backend->Playing().empty());
    EXPECT_EQ(Audio::FindLoop("wind"), nullptr);
    t.Frames(1);
    EXPECT_EQ(CopiesOf("Wind"), 0);
}

TEST_F(AudioTest, ALoopsVolumeIsItsTemplatesTimesItsModifiersShapedByItsFade) {
    struct Case {
        const char* what;
        float modifier;
        bool fadeOut;  // else a fade-in from 0 to 1
        float elapsed;
        float volume;
    };
    // Each volume is the template's 0.8 * modifier * fade. A quarter into the fade-in gives 0.8 *
    // 1 * 0.25 = 0.2, a quarter into the fade-out 0.8 * 0.5 * 0.75 = 0.3. The second case runs 2
    // seconds of a 1 second fade and stays at the end value: 0.8 * 0.5 * 1 = 0.4.
    for (const Case c : {Case{"fade-in, a quarter", 1.0f, false, 0.25f, 0.2f}, Case{"fade-in, done", 0.5f, false, 2.0f, 0.4f},
                         Case{"fade-out, a quarter", 0.5f, true, 0.25f, 0.3f}, Case{"fade-out, half", 1.0f, true, 0.5f, 0.4f}}) {
        std::shared_ptr<AudioLoop> loop = Audio::PlayLoop(Template(Sound("Birds", "birds.ogg")), c.what);
        loop->SetVolumeModifier("duck", c.modifier);
        if (c.fadeOut)
            loop->FadeOut(1.0f);
        else
            loop->Fade(0.0f, 1.0f, 1.0f);
        t.Frames(1, c.elapsed);
        EXPECT_NEAR(VoiceOf(loop)->volume, c.volume, 1e-4f) << c.what;
        // All cases share the name Birds, by which VoiceOf searches, so this loop must be gone
        // before the next one starts.
        Audio::StopLoop(c.what, true);
        t.Frames(1);
    }
}

TEST_F(AudioTest, OneMusicPlaysAtATimeAndAPauseKeepsItForLater) {
    std::shared_ptr<AudioLoop> calm = Audio::PlayMusic("calm");
    ASSERT_NE(calm, nullptr);
    EXPECT_EQ(Audio::FindLoop("calm"), calm);
    std::shared_ptr<AudioLoop> lively = Audio::PlayMusic("lively");
    ASSERT_NE(lively, nullptr);
    EXPECT_TRUE(calm->IsFadingOut());
    EXPECT_EQ(Audio::PlayMusic("unknown"), nullptr);
    EXPECT_TRUE(lively->IsFadingOut()) << "an unknown music still fades out the others";

    Audio::PlayMusic("calm");
    // Passing true pauses: the music fades out as with a stop, but it is remembered for
    // ContinueMusic, and the ambience fills in.
    Audio::StopMusic(true);
    t.Frames(40);
    EXPECT_EQ(Audio::FindLoop("calm"), nullptr) << "faded out and gone";
    std::shared_ptr<AudioLoop> ambience = Audio::FindLoop("default");
    ASSERT_NE(ambience, nullptr) << "the ambience in the music's place";

    Audio::ContinueMusic();
    ASSERT_NE(Audio::FindLoop("calm"), nullptr) << "the paused music again";
    EXPECT_TRUE(ambience->IsFadingOut());

    // Passing false drops the remembered music, so ContinueMusic does not bring it back. No frame
    // has passed, so calm can still be found, in the middle of its fade-out.
    Audio::StopMusic(false);
    Audio::ContinueMusic();
    EXPECT_TRUE(Audio::FindLoop("calm")->IsFadingOut()) << "a stop forgets the music";
}

TEST_F(AudioTest, TheRandomizerPlaysOneOfItsClipsAtAPitchInItsRange) {
    engine::AudioSource* pluck = Template(Sound(
        "Pluck", "",
        {{{"$type", "AudioClipRandomizer"}, {"Clips", {"pluck_a.ogg", "pluck_b.ogg"}}, {"pitchRange", {0.9, 1.1}}}}));
    for (int i = 0; i < 20; ++i) {
        engine::AudioSource* copy = Audio::PlaySound(pluck);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->clip == "pluck_a.ogg" || copy->clip == "pluck_b.ogg") << copy->clip;
        EXPECT_GE(copy->pitch, 0.9f);
        EXPECT_LE(copy->pitch, 1.1f);
        // The newest voice is the last one playing. Comparing it with the copy shows that the
        // drawn pitch reached the backend too.
        EXPECT_EQ(backend->Find(backend->Playing().back())->pitch, copy->pitch);
    }

    // The sink is made here so that it starts out empty for this part. Bare has a randomizer but
    // no AudioSource, and PlayClip then ends in one log message instead of a sound.
    engine::MemoryLogSink sink;
    engine::SceneObject* bare = Build({{"name", "Bare"},
                                       {"components", {{{"$type", "AudioClipRandomizer"}, {"Clips", {"a.ogg"}}}}}});
    bare->GetComponent<canopy::AudioClipRandomizer>()->PlayClip();
    ASSERT_EQ(sink.Entries().size(), 1u);
    EXPECT_EQ(sink.Entries()[0].message, "Could not find audiosource");
}

}  // namespace
