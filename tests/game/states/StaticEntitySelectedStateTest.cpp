// An exhausted landmark's tap opens its countdown panel, which closes by
// itself once the landmark has recovered.

#include <gtest/gtest.h>

#include "game/core/EventBus.h"
#include "game/states/DefaultState.h"
#include "game/states/StatesFixture.h"
#include "game/states/StaticEntitySelectedState.h"
#include "game/ui/panels/StaticEntitySelectedScreen.h"
#include "game/views/StaticEntityView.h"
#include "game/world/StaticEntity.h"

namespace {

class StaticEntitySelectedStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    StaticEntitySelectedStateTest() {
        engine::Scene& scene = runtime->Scenes().CreateScene("Area1");
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Hut");
        // The object is inactive while the view is added, so the guid is already set when the view
        // becomes active.
        object->SetActive(false);
        view = object->AddComponent<canopy::StaticEntityView>();
        view->guid = "hut-guid";
        object->SetActive(true);
        // Carries the same guid as the view that is linked to it below.
        hut = std::make_shared<canopy::StaticEntity>(nullptr, "hut-guid");
        view->LinkModel(hut);
        fsm->Begin();
    }

    canopy::StaticEntityView* view = nullptr;
    std::shared_ptr<canopy::StaticEntity> hut;
};

TEST_F(StaticEntitySelectedStateTest, TheCountdownPanelStaysWhileExhaustedAndLeavesOnRecovery) {
    hut->ExhaustedTimer = 30.0f;
    hut->ExhaustedTotalTime = 120.0f;
    // The fill is the share of the time already passed: with 30 of 120 left, 1 - 30 / 120 = 0.75.
    EXPECT_FLOAT_EQ(canopy::StaticEntitySelectedScreen::CountdownOf(*view, *world).fill, 0.75f);
    // The click is answered within the dispatch, so the state can be checked without a frame in
    // between.
    canopy::EventBus::StaticEntityClickedSignal.Dispatch(view);
    auto* selected = dynamic_cast<canopy::StaticEntitySelectedState*>(fsm->CurrentState());
    ASSERT_NE(selected, nullptr);
    Frames(3);
    EXPECT_EQ(fsm->CurrentState(), selected);

    // Ends the exhaustion by hand; a single frame is enough for the state to notice and leave.
    hut->ExhaustedTimer = 0.0f;
    Frames(1);
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(fsm->CurrentState()), nullptr);
}

TEST_F(StaticEntitySelectedStateTest, AnExhaustionOfNoTotalShowsAnEmptyBar) {
    hut->ExhaustedTimer = 30.0f;
    // With a total of zero the share has no divisor, so the fill is expected to be 0 while the
    // text is still there.
    hut->ExhaustedTotalTime = 0.0f;
    const auto countdown = canopy::StaticEntitySelectedScreen::CountdownOf(*view, *world);
    EXPECT_FLOAT_EQ(countdown.fill, 0.0f);
    EXPECT_FALSE(countdown.text.empty());
}

}  // namespace
