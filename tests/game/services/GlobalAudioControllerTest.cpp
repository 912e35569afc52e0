// The global mix: the zoom and rain parameters are fed only once the game
// has started, and the lookups the sound content must satisfy throw with
// the result that failed.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentErrors.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/services/AudioHelpers.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/AudioParameterKeys.h"
#include "game/services/GlobalAudioController.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::AudioParameterKeys;
using nlohmann::json;

// Turns a failing lookup into text, so a test can compare the whole message, result name included.
// An exception not derived from std::runtime_error passes through and fails the test by itself.
std::string ThrownBy(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // Returned when the lookup succeeded. It matches no expected message, so a missing throw fails
    // the comparison with a readable text.
    return "nothing thrown";
}

class GlobalAudioControllerTest : public ::testing::Test {
protected:
    // The scene must exist before a test instantiates the controller object into it.
    GlobalAudioControllerTest() { scene = &t.runtime->Scenes().CreateScene("World"); }

    // False while the event layer cannot read an events table yet.
    bool LoadEvents() {
        engine::ContentErrors errors;
        // Both defaults are 0.5, which differs from the 0 that rain settles at without a world and
        // from the -1 fallback of Parameter(). An untouched parameter can therefore be told from a
        // written one.
        const json parameters = {{AudioParameterKeys::GLOBAL_CAMERA_ZOOM_LEVEL, {{"default", 0.5}}},
                                 {AudioParameterKeys::GLOBAL_RAIN_LEVEL, {{"default", 0.5}}}};
        const json events = {{"event:/Ambience/eco_point",
                              {{"clips", {"eco.ogg"}}, {"parameters", {{AudioParameterKeys::AREA_GREEN_LEVEL, {{"default", 0}}}}}}}};
        t.runtime->Audio().LoadEvents({{"parameters", parameters}, {"events", events}}, t.content_.Path() / "Audio", errors);
        engine::AudioParameterDescription found;
        // Loading is judged by whether the rain parameter can be found afterwards; the collected
        // content errors are not looked at.
        return t.runtime->Audio().GetParameterDescriptionByName(AudioParameterKeys::GLOBAL_RAIN_LEVEL, found) ==
               engine::AudioResult::Ok;
    }
    // Gives -1 when the layer has no value to report, so an unknown parameter is not mistaken for
    // one resting at 0 or 0.5.
    float Parameter(const char* name) const { return canopy::AudioMiddleware::GlobalParameter(name, -1.0f); }

    testing_support::GameTestRuntime t;
    engine::Scene* scene = nullptr;
};

TEST_F(GlobalAudioControllerTest, NoParameterIsSetBeforeTheGameHasStarted) {
    ASSERT_TRUE(LoadEvents());
    engine::SceneObject* object = t.runtime->Scenes().Instantiate(
        {{"name", "GlobalAudioController"}, {"components", {{{"$type", "GlobalAudioController"}}}}}, *scene, nullptr, "test");
    const auto* controller = object->GetComponent<canopy::GlobalAudioController>();
    // Thirty frames give the controller ample chance to write. Both parameters must still hold
    // their default of 0.5.
    t.Frames(30);
    EXPECT_FALSE(controller->IsGameInitialized());
    EXPECT_EQ(Parameter(AudioParameterKeys::GLOBAL_RAIN_LEVEL), 0.5f);
    EXPECT_EQ(Parameter(AudioParameterKeys::GLOBAL_CAMERA_ZOOM_LEVEL), 0.5f);

    // The controller was created before this dispatch, so it has to be listening already; the
    // signal is sent once here.
    canopy::EventBus::GameInitializedSignal.Dispatch();
    t.Frames(1);
    EXPECT_TRUE(controller->IsGameInitialized());
    // The rain level may take many frames to travel from 0.5 to 0, hence the limit of 600. The
    // comparison is exact, so the value has to land on 0 and not just come close.
    EXPECT_TRUE(t.FramesUntil([&] { return Parameter(AudioParameterKeys::GLOBAL_RAIN_LEVEL) == 0.0f; }, 600))
        << "no world, no rain";
}

TEST_F(GlobalAudioControllerTest, ALookupThatFailsThrowsWithTheResultsName) {
    ASSERT_TRUE(LoadEvents());
    EXPECT_EQ(ThrownBy([] { canopy::GlobalAudioController::LookUpGlobalParameterID("sd_param_unknown"); }),
              "Something went wrong when getting the parameter id: ERR_PARAMETER_NOTFOUND");
    // A default-constructed instance refers to no event, so the lookup fails on the handle before
    // the parameter name matters. Note the wording: "while getting" here, "when getting" in the
    // global lookup.
    EXPECT_EQ(ThrownBy([] { canopy::AudioHelpers::GetInstanceParameterID(engine::AudioEventInstance(), "sd_param_greenLevel"); }),
              "Something went wrong while getting the parameter id: ERR_INVALID_HANDLE");

    // The counterpart to the failures: a declared name yields a nonzero id and does not throw.
    EXPECT_NE(canopy::GlobalAudioController::LookUpGlobalParameterID(AudioParameterKeys::GLOBAL_RAIN_LEVEL), 0u);
    const engine::AudioEventInstance eco = canopy::AudioMiddleware::CreateInstance("event:/Ambience/eco_point");
    EXPECT_NE(canopy::AudioHelpers::GetInstanceParameterID(eco, AudioParameterKeys::AREA_GREEN_LEVEL), 0u);
    // The same instance is valid here, and its event declares just the green level, so the result
    // is a parameter not found and not an invalid handle.
    EXPECT_EQ(ThrownBy([&] { canopy::AudioHelpers::GetInstanceParameterID(eco, "sd_param_rain"); }),
              "Something went wrong while getting the parameter id: ERR_PARAMETER_NOTFOUND");
}

}  // namespace
