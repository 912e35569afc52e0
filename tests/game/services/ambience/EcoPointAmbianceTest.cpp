// The eco point's ambience: its green level at the start and once the area
// turns green, and the transformation-ready loop that plays exactly while the
// eco point is available and out of the fog.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/ContentErrors.h"
#include "game/core/EventBus.h"
#include "game/services/AudioParameterKeys.h"
#include "game/services/ambience/EcoPointAmbiance.h"
#include "game/world/StaticEntity.h"
#include "tests/support/HeardSounds.h"
#include "tests/game/views/EcoAreaFixture.h"

namespace {

using canopy::EcoPointAmbiance;
using canopy::EcoPointView;
using State = EcoPointView::State;

// Builds an eco area whose eco point carries an ambience component, with a recording backend in
// place of real sound output. The fixture's constructor loads two looping events, then Start
// assembles the scenes, starts the game and finds the view, area and ambience. The tests then
// change the eco point's state, fog or greenness and read back which event instances play and how
// often they were started. Start has to succeed before those pointers are used, and a hook on the
// init signal has to be connected before Start.
constexpr const char* AMBIENCE = "event:/Ambience/amb_ecopoint";
constexpr const char* READY = "event:/Ambience/amb_ecopoint_ready";

// The backend is a member with an initialiser, so it already exists when the constructor body
// hands it to the audio system. It is set before the events are loaded.
struct EcoAmbianceFixture : eco_testing::EcoAreaFixture {
    EcoAmbianceFixture() {
        runtime->Audio().SetBackend(backend);
        // The events below name this clip and are loaded from the same folder, so the file is
        // written first.
        content_.Write("Audio/eco.ogg", "a stand-in: the recording backend reads no clip");
        // Both events loop, so they play until something stops them. The green level is declared
        // on the ambience event alone, with a default of 0.
        const nlohmann::json events = {
            {"buses", {{"ambience", "sd_param_global_volume_ambiance"}}},
            {"events",
             {{AMBIENCE,
               {{"bus", "ambience"}, {"loop", true}, {"parameters", {{canopy::AudioParameterKeys::AREA_GREEN_LEVEL, {{"default", 0}}}}},
                {"clips", {"eco.ogg"}}}},
              {READY, {{"bus", "ambience"}, {"loop", true}, {"clips", {"eco.ogg"}}}}}}};
        // Authoring mistakes are collected here and reported with EXPECT, since GoogleTest's
        // ASSERT macros cannot be used in a constructor.
        engine::ContentErrors errors;
        runtime->Audio().LoadEvents(events, content_.Path() / "Audio", errors);
        EXPECT_TRUE(errors.Empty()) << errors.Count() << " authoring errors in the test's events";
    }

    // The area scene with the ambience inside the eco point, its volume a sphere below it.
    bool Start() {
        // The scene is changed as JSON before it is registered, so the ambience is there from the
        // moment the area loads.
        nlohmann::json scene = AreaScene({});
        // The eco point is found by name, and the component refers to its view and volume by full
        // scene paths. Renaming a node means changing those paths too.
        for (nlohmann::json& child : scene[0]["children"])
            if (child["name"] == "EcoPoint")
                child["children"].push_back(
                    {{"name", "Ambience"},
                     {"position", {0.0, 0.0, 1.0}},
                     {"components",
                      {{{"$type", "EcoPointAmbiance"},
                        {"ecoPointView", "Area1/EcoPoint"},
                        {"ambienceVolume", "Area1/EcoPoint/Ambience/Volume"},
                        {"soundpathAmbience", AMBIENCE},
                        {"soundpathTransformationReady", READY}}}},
                     {"children", {{{"name", "Volume"}, {"scale", {3.0, 3.0, 3.0}}, {"components", {{{"$type", "AudioVolumeSphere"}}}}}}}});
        AddStartupScenes(true);
        AddScene("World", {{{"name", "WorldRoot"}, {"components", {{{"$type", "WorldView"}}}}}});
        AddScene("Area1", scene);
        // The lookups below need the loaded scenes, so a failed start returns before them.
        if (!StartGame()) return false;
        view = runtime->FindObjectOfType<EcoPointView>();
        area = runtime->FindObjectOfType<canopy::AreaComponent>();
        ambiance = runtime->FindObjectOfType<EcoPointAmbiance>();
        // A missing object or an ambience that was not initialised gives false, and the
        // ASSERT_TRUE in the tests stops them before a null pointer is used.
        return view && area && ambiance && ambiance->IsInitialized();
    }

    // Begins at -1, which is neither of the levels 0 and 1 the tests expect, so a level that was
    // not written cannot pass for a real one.
    float GreenLevel() const {
        float level = -1.0f;
        ambiance->AmbienceInstance().GetParameterByName(canopy::AudioParameterKeys::AREA_GREEN_LEVEL, level);
        return level;
    }

    // Shared ownership lets the fixture and the audio system both hold the backend.
    std::shared_ptr<engine::RecordingAudioBackend> backend = std::make_shared<engine::RecordingAudioBackend>();
    testing_support::HeardSounds heard;
    EcoPointAmbiance* ambiance = nullptr;
};

TEST(EcoPointAmbianceTest, StartsOnTheInitSignalAtLevelZeroOutOfTheEcoPointAndTurnsGreenWithIt) {
    EcoAmbianceFixture t;
    ASSERT_TRUE(t.Start());
    EXPECT_TRUE(t.ambiance->AmbienceInstance().IsPlaying());
    EXPECT_EQ(t.heard.Count(AMBIENCE), 1);
    EXPECT_FLOAT_EQ(t.GreenLevel(), 0.0f);
    EXPECT_TRUE(t.ambiance->ListensToEcoPoint());
    // The object was authored at local z 1 under the eco point. After it moves to the area it must
    // still stand one unit along z from the eco point, so its world position has to survive the
    // change of parent.
    const engine::SceneObject& object = t.ambiance->GetSceneObject();
    EXPECT_EQ(object.Parent(), t.Object("Area1")) << "from Area1/EcoPoint/Ambience to the eco point's parent";
    EXPECT_NEAR(object.WorldPosition().z, t.view->GetSceneObject().WorldPosition().z + 1.0f, 1e-5f) << "kept its place";

    t.view->BecomeGreen();
    EXPECT_FLOAT_EQ(t.GreenLevel(), 1.0f);
    // A second call must neither start the ambience again nor disturb the one already playing.
    t.view->BecomeGreen();
    EXPECT_EQ(t.heard.Count(AMBIENCE), 1) << "one ambience for the whole run";
}

TEST(EcoPointAmbianceTest, TheReadyLoopPlaysOnlyWhileAvailableAndOutOfTheFog) {
    EcoAmbianceFixture t;
    ASSERT_TRUE(t.Start());
    struct Case {
        State state;
        bool fogged;
        bool plays;
    };
    // The rows run in order on one eco point, so each starts from what the row before left. The
    // loop is expected in the second and the last row, with a silent stretch between them that
    // forces a second start.
    const Case cases[] = {
        {State::Unavailable, false, false}, {State::Available, false, true}, {State::Done, false, false},
        {State::Available, true, false},    {State::Unavailable, true, false}, {State::Done, true, false},
        {State::Available, false, true},
    };
    int starts = 0;
    bool wasPlaying = false;
    for (const Case& c : cases) {
        // The fog is set before the state, so both values are in place when the state change is
        // signalled.
        t.view->IsOutOfFog = !c.fogged;
        t.view->SetState(c.state, true, false);
        // A second is long enough for a stopped loop to fade out, which matters because the
        // instance itself must be silent too, not just the component's flag.
        t.Seconds(1.0f);
        const std::string what = "state " + std::to_string(static_cast<int>(c.state)) + (c.fogged ? " in fog" : " clear");
        EXPECT_EQ(t.ambiance->IsTransformationReadyPlaying(), c.plays) << what;
        EXPECT_EQ(t.ambiance->TransformationReadyInstance().IsPlaying(), c.plays) << what;
        // Counts changes from silent to playing, not playing rows: 1 at the second row and 2 at
        // the last.
        if (c.plays && !wasPlaying) ++starts;
        wasPlaying = c.plays;
        EXPECT_EQ(t.heard.Count(READY), starts) << what << ": made anew each time it starts";
    }
    // Two ready loops were started over the run, so a total of 2 including the ambience means the
    // first one was released.
    EXPECT_EQ(t.runtime->Audio().LiveInstanceCount(), 2u) << "the ambience and one ready loop; the ended ones freed";
}

TEST(EcoPointAmbianceTest, AStateChangeStartsTheReadyLoopAtOnce) {
    EcoAmbianceFixture t;
    ASSERT_TRUE(t.Start());
    EXPECT_FALSE(t.ambiance->IsTransformationReadyPlaying());
    // The test runs no frame of its own after this, so the loop must already have been started by
    // the state signal.
    t.MakeAllFertile();
    EXPECT_EQ(t.view->CurrentState(), State::Available);
    EXPECT_TRUE(t.ambiance->IsTransformationReadyPlaying()) << "heard from the view's signal, not a frame later";
}

TEST(EcoPointAmbianceTest, AnAreaGreenFromAnEarlierRunStartsAtLevelOneAndListensToNothing) {
    EcoAmbianceFixture t;
    // Runs before the ambience hears the signal, as the linking of a saved green area does.
    auto greenBefore = canopy::EventBus::GameInitializedSignal.Connect([&t] {
        // The view is looked up here because t.view is not assigned until the game has started,
        // which is after this signal.
        EcoPointView* view = t.runtime->FindObjectOfType<EcoPointView>();
        // The entity is marked used before the model is linked, so the link already finds a
        // finished area and the view ends up Done.
        view->GetStaticEntity()->IsUsed = true;
        view->LinkModel(view->GetEntity()->shared_from_this());
    });
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(t.view->CurrentState(), State::Done);
    EXPECT_FLOAT_EQ(t.GreenLevel(), 1.0f);
    EXPECT_FALSE(t.ambiance->ListensToEcoPoint());
    EXPECT_FALSE(t.ambiance->IsTransformationReadyPlaying());

    // Separates the two ways the loop can start: without a listener the signal does nothing, and
    // the next frame's check starts it instead.
    t.view->SetState(State::Available, true, false);
    EXPECT_FALSE(t.ambiance->IsTransformationReadyPlaying()) << "no listener to hear the change";
    t.Frames(1);
    EXPECT_TRUE(t.ambiance->IsTransformationReadyPlaying()) << "the frame's evaluation still runs";
}

TEST(EcoPointAmbianceTest, EndingFadesBothLoopsOut) {
    EcoAmbianceFixture t;
    ASSERT_TRUE(t.Start());
    t.view->SetState(State::Available, true, false);
    // Copies of the instances are kept, because the component that hands them out is destroyed
    // below and t.ambiance may not be used after that.
    const engine::AudioEventInstance ambience = t.ambiance->AmbienceInstance();
    const engine::AudioEventInstance ready = t.ambiance->TransformationReadyInstance();
    ASSERT_TRUE(ready.IsPlaying());
    engine::SceneObject::Destroy(&t.ambiance->GetSceneObject());
    // Two frames carry out the destruction but are shorter than the fade, so both loops must still
    // be heard.
    t.Frames(2);
    EXPECT_TRUE(ambience.IsPlaying() && ready.IsPlaying()) << "fading, not cut";
    t.Seconds(1.0f);
    EXPECT_FALSE(ambience.IsPlaying());
    EXPECT_FALSE(ready.IsPlaying());
    // Fading to silence is not enough; the instances must also be released, although their
    // component is long gone.
    EXPECT_EQ(t.runtime->Audio().LiveInstanceCount(), 0u);
}

}  // namespace
