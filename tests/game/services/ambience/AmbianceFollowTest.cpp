// The main and area ambiences once the game is initialized: the ocean sits on
// the water nearest the camera rig's ground point, an area's ambience on its
// volume's nearest point, the main ambience plays without a place.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/services/ambience/AudioVolumeCompound.h"
#include "game/services/ambience/AudioVolumeCube.h"
#include "game/services/ambience/MainAmbiance.h"
#include "game/services/ambience/SimpleAmbiance.h"
#include "game/services/ambience/WaterAmbiance.h"
#include "game/views/camera/CameraView.h"
#include "support/GameTestRuntime.h"

namespace {

using engine::Vector3;

// These paths are both the keys of the events loaded below and the labels by which VoiceOf finds a
// playing voice.
constexpr const char* MAIN = "event:/Ambience/amb_main";
constexpr const char* OCEAN = "event:/Ambience/amb_ocean";
constexpr const char* FOREST = "event:/Ambience/amb_forest";

// Builds a small world with easy numbers. The land is two boxes, West over x 0 to 10 and East over
// x 28 to 32, both over z 0 to 10. The rig starts between them at x 20, and the sea, where a test
// adds it, covers z -12 to -8.
struct AmbianceFollowTest : ::testing::Test {
    AmbianceFollowTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        t.runtime->Audio().SetBackend(backend);
        t.content_.Write("Audio/loop.ogg", "a stand-in: the recording backend reads no clip");
        nlohmann::json events = {{MAIN, {{"loop", true}, {"spatial", false}, {"clips", {"loop.ogg"}}}},
                                 {OCEAN, {{"loop", true}, {"clips", {"loop.ogg"}}}},
                                 {FOREST, {{"loop", true}, {"clips", {"loop.ogg"}}}}};
        engine::ContentErrors errors;
        t.runtime->Audio().LoadEvents({{"events", events}}, t.content_.Path() / "Audio", errors);
        // An EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(errors.Empty());

        rig = engine::SceneObject::CreateIn(scene, "CameraRig");
        // The height of 5 should vanish from the results: the ambiences follow the point below the
        // rig, here (20, 0, 0).
        rig->localPosition = Vector3(20.0f, 5.0f, 0.0f);
        engine::SceneObject::Create("Camera", rig)->AddComponent<engine::Camera>();
        rig->AddComponent<canopy::CameraView>();

        engine::SceneObject* land = engine::SceneObject::CreateIn(scene, "Land");
        // The compound has no box of its own; its shape comes from the two child cubes added next.
        auto* compound = land->AddComponent<canopy::AudioVolumeCompound>();
        Box("West", land, {5.0f, 0.0f, 5.0f}, {10.0f, 1.0f, 10.0f});
        Box("East", land, {30.0f, 0.0f, 5.0f}, {4.0f, 1.0f, 10.0f});
        engine::SceneObject* forestObject = engine::SceneObject::CreateIn(scene, "Forest");
        // The forest's object stands inside the West box, so a voice heard at the East box shows
        // that the place comes from the volume and not from the object.
        forestObject->localPosition = Vector3(5.0f, 0.0f, 5.0f);
        forest = forestObject->AddComponent<canopy::SimpleAmbiance>();
        forest->ambienceVolume = engine::Handle<canopy::AudioVolume>(compound);
        forest->soundpathAmbiance = FOREST;

        main = engine::SceneObject::CreateIn(scene, "Ambience")->AddComponent<canopy::MainAmbiance>();
        main->soundpathAmbiance = MAIN;
        main->soundpathOceanAmbiance = OCEAN;
    }

    // Without a parent the box becomes a root object of the scene. The scale sets the extent
    // around the position, so a width of 4 at x 30 reaches from 28 to 32.
    engine::SceneObject* Box(const std::string& name, engine::SceneObject* parent, Vector3 position, Vector3 scale) {
        engine::SceneObject* object = parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::CreateIn(scene, name);
        object->localPosition = position;
        object->localScale = scale;
        object->AddComponent<canopy::AudioVolumeCube>();
        return object;
    }

    // Kept out of the constructor because one test needs a world without water.
    void AddSea() {
        engine::SceneObject* sea = Box("Sea", nullptr, {0.0f, 0.0f, -10.0f}, {100.0f, 1.0f, 4.0f});
        sea->AddComponent<canopy::WaterAmbiance>();
    }

    // The voice playing the event, or null.
    const engine::RecordingAudioBackend::Voice* VoiceOf(const std::string& path) const {
        for (const engine::VoiceId id : backend->Playing())
            if (const auto* voice = backend->Find(id); voice && voice->request.label == path) return voice;
        return nullptr;
    }

    // The ASSERT ends only this helper when the voice is missing. The calling test goes on, but
    // the null voice is never read.
    void ExpectAt(const std::string& path, const Vector3& expected, const std::string& what) const {
        const auto* voice = VoiceOf(path);
        ASSERT_NE(voice, nullptr) << path << " plays";
        EXPECT_NEAR(voice->position.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(voice->position.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(voice->position.z, expected.z, 1e-4f) << what;
    }

    // Must be declared before scene, which is a reference to a scene created through this runtime
    // in the constructor's initializer list.
    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    std::shared_ptr<engine::RecordingAudioBackend> backend = std::make_shared<engine::RecordingAudioBackend>();
    engine::SceneObject* rig = nullptr;
    canopy::SimpleAmbiance* forest = nullptr;
    canopy::MainAmbiance* main = nullptr;
};

TEST_F(AmbianceFollowTest, NothingPlaysBeforeTheInitSignal) {
    AddSea();
    // Objects and volumes are all in place and frames run, so the silence comes only from the
    // signal not having been sent.
    t.Frames(3);
    EXPECT_TRUE(backend->Playing().empty());
    EXPECT_FALSE(main->IsAmbianceInitialized());
    EXPECT_FALSE(forest->IsInitialized());
}

TEST_F(AmbianceFollowTest, TheOceanAndTheForestFollowTheRigsGroundPoint) {
    AddSea();
    canopy::EventBus::GameInitializedSignal.Dispatch();
    t.Frames(1);
    ASSERT_NE(VoiceOf(MAIN), nullptr);
    EXPECT_FALSE(VoiceOf(MAIN)->request.spatial) << "the main ambience has no place";
    ExpectAt(OCEAN, {20.0f, 0.0f, -8.0f}, "the shore nearest the rig, on the ground");
    // From the ground point (20, 0, 0) the West box is nearest at (10, 0, 0), 10 away, and the
    // East box at (28, 0, 0), 8 away, so East wins.
    ExpectAt(FOREST, {28.0f, 0.0f, 0.0f}, "the nearer of the two boxes");

    // The ground point (29, 0, 4) now lies within the East box, and a point inside a volume is its
    // own nearest point. The ocean only slides along x, since the shore at z -8 stays the nearest
    // edge.
    rig->localPosition = Vector3(29.0f, 3.0f, 4.0f);
    t.Frames(1);
    ExpectAt(FOREST, {29.0f, 0.0f, 4.0f}, "over the land: at the rig's ground point");
    ExpectAt(OCEAN, {29.0f, 0.0f, -8.0f}, "along the shore");

    canopy::EventBus::GameInitializedSignal.Dispatch();
    t.Frames(1);
    // The three voices are the main ambience, the ocean and the forest.
    EXPECT_EQ(backend->Playing().size(), 3u) << "a second signal starts nothing more";
}

TEST_F(AmbianceFollowTest, WithoutWaterTheOceanSitsAtTheRigAndEachFrameSaysSo) {
    engine::MemoryLogSink log;
    canopy::EventBus::GameInitializedSignal.Dispatch();
    t.Frames(3);
    ExpectAt(OCEAN, {20.0f, 0.0f, 0.0f}, "the rig's ground point");
    // One error for each of the three frames. The forest adds none, because its land has child
    // volumes.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No child volumes, will simply return target position"));
}

TEST_F(AmbianceFollowTest, EndingTheComponentsFadesTheirLoopsOut) {
    AddSea();
    canopy::EventBus::GameInitializedSignal.Dispatch();
    t.Frames(1);
    ASSERT_EQ(backend->Playing().size(), 3u);
    // The main ambience component runs two of the three loops, its own and the ocean, so
    // destroying these two objects ends all three.
    engine::SceneObject::Destroy(&main->GetSceneObject());
    engine::SceneObject::Destroy(&forest->GetSceneObject());
    t.Frames(2);
    EXPECT_EQ(backend->Playing().size(), 3u) << "fading, not cut";
    t.Frames(60);
    EXPECT_TRUE(backend->Playing().empty());
    // Silence alone would not be enough: the audio system must also have let go of the sound
    // instances.
    EXPECT_EQ(t.runtime->Audio().LiveInstanceCount(), 0u);
}

}  // namespace
