// The screen-anchored job timer: hidden until shown, its countdown and
// character while shown, and its place over the job's entity.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/JobTimerWidget.h"
#include "game/views/JobEntityView.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using namespace canopy;

// The widget is given only a job, so the fixture supplies what links that job to a point on the
// screen: a world holding the entity that has the job, a view tying the entity to the hut, and a
// camera that sees the hut.
class JobTimerWidgetTest : public ::testing::Test {
protected:
    JobTimerWidgetTest() {
        engine::Scene& world = f.t.runtime->Scenes().CreateScene("World");
        engine::SceneObject* eye = engine::SceneObject::CreateIn(world, "Camera");
        eye->localPosition = engine::Vector3(0.0f, 30.0f, 0.0f);
        // The camera hangs 30 units above the origin and is turned a quarter about x, so it looks
        // along the vertical axis and moving the hut on the ground moves its point on the screen.
        eye->localRotation = glm::angleAxis(glm::radians(90.0f), engine::Vector3(1.0f, 0.0f, 0.0f));
        camera = eye->AddComponent<engine::Camera>();
        coco.Icon = "Icons/Characters/Coco";
        type.character = &coco;
        entity->CurrentJob = std::make_shared<Job>(&type);
        World::SetInstance(std::make_shared<World>("test", std::vector<std::shared_ptr<Forest>>{},
                                                   std::vector<std::shared_ptr<StaticEntity>>{entity}));
        hut = engine::SceneObject::CreateIn(world, "Hut");
        hut->localPosition = engine::Vector3(4.0f, 0.0f, -3.0f);
        hut->AddComponent<JobEntityView>()->LinkModel(entity);

        // The element is activated last, once its "Time" and "Icon" children and the widget are in
        // place. Waking is also the moment when the widget hides itself.
        engine::SceneObject* object = f.Element("Timer", engine::Vector2(7.0f), engine::Vector2(80.0f, 30.0f));
        engine::SceneObject::Create("Time", object)->AddComponent<engine::Text>();
        icon = engine::SceneObject::Create("Icon", object)->AddComponent<engine::UiImage>();
        timer = object->AddComponent<JobTimerWidget>();
        object->SetActive(true);
    }
    // The world instance is global and would otherwise be carried over into the next test.
    ~JobTimerWidgetTest() override { World::SetInstance(nullptr); }

    // The depth is dropped, as the widget's place has two coordinates.
    engine::Vector2 ScreenOf(const engine::SceneObject& target) const {
        const engine::Vector3 point = camera->WorldToScreenPoint(target.WorldPosition());
        return {point.x, point.y};
    }
    engine::Vector2 Placed() const { return timer->GetComponent<engine::RectTransform>()->anchoredPosition; }

    ui_game_test::UiGameFixture f;
    engine::Camera* camera = nullptr;
    CharacterType coco;
    JobType type;
    std::shared_ptr<StaticEntity> entity = std::make_shared<StaticEntity>();
    engine::SceneObject* hut = nullptr;
    engine::UiImage* icon = nullptr;
    JobTimerWidget* timer = nullptr;
};

// Without Setup there is no entity to follow, so the position of 7, 7 and the empty text survive
// two frames.
TEST_F(JobTimerWidgetTest, ItHidesWhenMadeAndAShownOneWithoutAJobStaysPut) {
    EXPECT_FALSE(timer->GetSceneObject().ActiveSelf());
    timer->Show();
    f.t.Frames(2);
    EXPECT_TRUE(timer->GetSceneObject().ActiveSelf());
    EXPECT_EQ(timer->TimeText(), "");
    EXPECT_EQ(Placed(), engine::Vector2(7.0f));
}

TEST_F(JobTimerWidgetTest, WhileShownItCountsDownWithTheCharacterOverTheEntityAndHiddenItWaits) {
    struct Case {
        float secondsLeft;
        const char* text;
    };
    timer->Setup(entity->CurrentJob);
    timer->Show();
    // The two largest units are shown: 125 seconds are 2 minutes and 5 seconds. A part of a second
    // is rounded up, so 0.4 reads "1s" and not "0s" while time is left.
    for (const Case c : {Case{3600.0f, "1h 0m"}, Case{125.0f, "2m 5s"}, Case{0.4f, "1s"}}) {
        entity->CurrentJob->DurationLeft = c.secondsLeft;
        f.t.Frames(1);
        EXPECT_EQ(timer->TimeText(), c.text) << c.secondsLeft;
    }
    auto* expected = f.Element("Expected")->GetComponent<engine::UiImage>();
    const auto plain = expected->color;
    ItemIconStyle::Apply(expected, coco.Icon);
    // If Apply left the colour as it was, the comparison below would hold even for an icon that
    // was never styled.
    ASSERT_NE(expected->color, plain);
    EXPECT_EQ(icon->color, expected->color) << "the character's icon";
    EXPECT_EQ(icon->glyph, expected->glyph);
    EXPECT_EQ(Placed(), ScreenOf(*hut));

    hut->localPosition = engine::Vector3(-6.0f, 0.0f, 5.0f);
    f.t.Frames(1);
    EXPECT_EQ(Placed(), ScreenOf(*hut)) << "it follows the entity";

    timer->Hide();
    // A widget still at work would now read "1h 0m". The expected "1s" is left over from the last
    // case above.
    entity->CurrentJob->DurationLeft = 3600.0f;
    f.t.Frames(2);
    EXPECT_EQ(timer->TimeText(), "1s") << "hidden, it no longer counts";
}

}  // namespace
