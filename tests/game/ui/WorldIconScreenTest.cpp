// The world icon overlay: masks of kinds, icons found again by their
// record, and the job icons that views make when a job starts and drop when
// it is collected.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/ColorGlyphs.h"
#include "engine/ui/UiImage.h"
#include "game/core/EventBus.h"
#include "game/ui/worldicons/WorldIconScale.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/views/JobEntityView.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "tests/game/ui/UiGameFixture.h"
#include "tests/game/ui/WorldIconFixture.h"

namespace {

using canopy::GenericWorldIcon;
using canopy::WorldIconScale;
using canopy::WorldIconScreen;
using canopy::WorldIconType;

// The overlay lives under the fixture's canvas while the icons' targets live in a separate scene,
// so an icon is tied to its target only through its record.
class WorldIconScreenTest : public ::testing::Test {
protected:
    WorldIconScreenTest() {
        screen = ui_game_test::MakeWorldIconScreen(*f.t.runtime, f.canvas);
        world = &f.t.runtime->Scenes().CreateScene("World");
    }

    // Targets differ only in z, which the drawing order test uses as their depth; x and y stay 0.
    engine::SceneObject* Target(const std::string& name, float z = 0.0f) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*world, name);
        object->localPosition = engine::Vector3(0.0f, 0.0f, z);
        return object;
    }
    // Sprite, check function and flag are the same for every call, so two calls with the same kind
    // and target describe equal records and give back the same icon.
    GenericWorldIcon* Icon(WorldIconType kind, engine::SceneObject* target) {
        return screen->CreateGenericIcon(GenericWorldIcon::Icon("Icons/Inspect", target, nullptr, false, kind));
    }

    ui_game_test::UiGameFixture f;
    WorldIconScreen* screen = nullptr;
    engine::Scene* world = nullptr;
};

// One kind of icon and whether it should be visible under each of the two masks.
struct MaskCase {
    WorldIconType kind;
    bool underIdle;      // 215
    bool underWatering;  // 416
};

TEST_F(WorldIconScreenTest, TheIdleAndWateringMasksShowExactlyTheirKinds) {
    // The masks are not opposites: FruitJobDone shows under both and RaidNode under neither. This
    // agrees with the numbers beside the columns, as 215 and 416 have just one bit in common, 128.
    const std::vector<MaskCase> table = {
        {WorldIconType::JobStatus, true, false},      {WorldIconType::Generic, true, false},
        {WorldIconType::Order, true, false},          {WorldIconType::RaidNode, false, false},
        {WorldIconType::Raid, true, false},           {WorldIconType::FruitJobStatus, false, true},
        {WorldIconType::JobDone, true, false},        {WorldIconType::FruitJobDone, true, true},
        {WorldIconType::Watering, false, true},
    };
    // Filled in table order, so icons[i] always belongs to table[i] in the loops below.
    std::vector<GenericWorldIcon*> icons;
    for (const MaskCase& row : table) icons.push_back(Icon(row.kind, Target("T" + std::to_string(int(row.kind)))));
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_FALSE(icons[i]->GetSceneObject().ActiveSelf()) << "mask None";

    screen->UpdateIconVisibilty(WorldIconScreen::IDLE_MASK);
    EXPECT_EQ(screen->VisibleIcons, static_cast<WorldIconType>(215));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(icons[i]->GetSceneObject().ActiveSelf(), table[i].underIdle) << "kind " << int(table[i].kind);
    screen->UpdateIconVisibilty(WorldIconScreen::WATERING_MASK);
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(icons[i]->GetSceneObject().ActiveSelf(), table[i].underWatering) << "kind " << int(table[i].kind);
    // This also brings up RaidNode, which stayed hidden under both earlier masks.
    screen->UpdateIconVisibilty(WorldIconType::All);
    for (GenericWorldIcon* icon : icons) EXPECT_TRUE(icon->GetSceneObject().ActiveSelf());
}

TEST_F(WorldIconScreenTest, ANewIconFollowsTheMaskAtOnceAndAnEqualRecordGivesTheLiveIcon) {
    screen->UpdateIconVisibilty(WorldIconScreen::WATERING_MASK);
    engine::SceneObject* target = Target("Tree");
    GenericWorldIcon* hidden = Icon(WorldIconType::Generic, target);
    EXPECT_FALSE(hidden->GetSceneObject().ActiveSelf());
    GenericWorldIcon* shown = Icon(WorldIconType::FruitJobDone, target);
    EXPECT_TRUE(shown->GetSceneObject().ActiveSelf());
    // The lookup finds an icon even while the mask hides it. An equal record returns the existing
    // pointer, so the list stays at two icons: the Generic one and the FruitJobDone one over the
    // same target.
    EXPECT_EQ(Icon(WorldIconType::Generic, target), hidden);
    EXPECT_EQ(screen->AllIcons().size(), 2u);
    // The icon leaves the list within this call; no frame is needed before the count drops.
    screen->DestroyGenericIcon(hidden);
    EXPECT_EQ(screen->AllIcons().size(), 1u);
}

TEST_F(WorldIconScreenTest, AnIconShowsTheColourGlyphItsSpriteNamesOnItsPicture) {
    const std::string exclamation = "\xE2\x9D\x97";  // ❗
    // The table maps a sprite name to a glyph. Its one entry names the sprite that Icon() uses,
    // and it is added before the icon is made.
    f.t.AddResource("IconGlyphs", {{"$type", "IconGlyphTable"},
                                   {"guid", "cccccccc-0000-4000-8000-0000000000a3"},
                                   {"Glyphs", {{{"Sprite", "Icons/Inspect"}, {"Glyph", exclamation}}}}});
    GenericWorldIcon* icon = Icon(WorldIconType::Generic, Target("Rock"));
    const auto* picture = icon->GetSceneObject().FindByPath("Image")->GetComponent<engine::UiImage>();
    // The expectation depends on the machine: where no colour glyph font has a path, the picture
    // keeps an empty glyph, so the test holds with and without such a font.
    EXPECT_EQ(picture->glyph, engine::ColorGlyphs::FontPath().empty() ? "" : exclamation);
    GenericWorldIcon* unnamed = screen->CreateGenericIcon(
        GenericWorldIcon::Icon("Icons/Unnamed", Target("Log"), nullptr, false, WorldIconType::Generic));
    EXPECT_EQ(unnamed->GetSceneObject().FindByPath("Image")->GetComponent<engine::UiImage>()->glyph, "");
}

TEST_F(WorldIconScreenTest, IconsOverNearerTargetsAreDrawnLast) {
    // Made in the order far, near, middle, so creation order alone would leave near before middle
    // and fail. After a frame the siblings must run by falling z: 10, 2, -5. Later siblings are
    // drawn on top.
    GenericWorldIcon* far = Icon(WorldIconType::Generic, Target("Far", 10.0f));
    GenericWorldIcon* near = Icon(WorldIconType::Generic, Target("Near", -5.0f));
    GenericWorldIcon* middle = Icon(WorldIconType::Generic, Target("Middle", 2.0f));
    f.t.Frames(1);
    EXPECT_LT(far->GetSceneObject().SiblingIndex(), middle->GetSceneObject().SiblingIndex());
    EXPECT_LT(middle->GetSceneObject().SiblingIndex(), near->GetSceneObject().SiblingIndex());
}

TEST_F(WorldIconScreenTest, IconsGrowAndShrinkWithTheZoomAndStayOverTheirTargets) {
    engine::SceneObject* rig = engine::SceneObject::CreateIn(*world, "CameraRig");
    engine::SceneObject* lens = engine::SceneObject::Create("Camera", rig);
    const float pitch = glm::radians(50.0f);
    // Puts the lens 200 units from the rig's origin, at about (0, 153.2, -128.6). The rotation
    // below turns the +Z axis to (0, -sin 50°, cos 50°), which is the direction from the lens back
    // to the origin.
    lens->localPosition = engine::Vector3(0.0f, std::sin(pitch), -std::cos(pitch)) * 200.0f;
    lens->localRotation = glm::angleAxis(pitch, engine::Vector3(1.0f, 0.0f, 0.0f));
    engine::Camera* camera = lens->AddComponent<engine::Camera>();
    camera->fieldOfView = 7.0f;
    auto* view = rig->AddComponent<canopy::CameraView>();
    f.t.Frames(1);
    screen->UpdateIconVisibilty(WorldIconType::All);
    GenericWorldIcon* icon = Icon(WorldIconType::Generic, Target("Rock", 3.0f));
    const auto* rect = icon->GetSceneObject().GetComponent<engine::RectTransform>();
    // The scale is the starting distance of 200 divided by the zoom: 200 / 250 = 0.8, and 200 /
    // 180 is about 1.11. At 130 the quotient would be about 1.54, but the upper limit MAX_SCALE
    // takes over.
    const struct {
        float zoom, scale;
    } cases[] = {{200.0f, 1.0f}, {250.0f, 0.8f}, {180.0f, 200.0f / 180.0f}, {130.0f, WorldIconScale::MAX_SCALE}};
    for (const auto& c : cases) {
        view->SetZoom(c.zoom);
        // The frame lets the camera and the icon take up the new zoom before either is measured.
        f.t.Frames(1);
        EXPECT_NEAR(rect->ScreenScale().x, c.scale, 1e-3f) << c.zoom;
        // The same point as the Rock target, projected again for each zoom; keep the 3 here equal
        // to the z given to Target.
        const engine::Vector3 target = camera->WorldToScreenPoint(engine::Vector3(0.0f, 0.0f, 3.0f));
        EXPECT_NEAR(rect->ScreenOrigin().x, target.x, 0.5f) << c.zoom;
        EXPECT_NEAR(rect->ScreenOrigin().y, target.y, 0.5f) << c.zoom;
    }
}

TEST_F(WorldIconScreenTest, ACheckmarkFollowsItsTestAtEveryInventoryChange) {
    screen->UpdateIconVisibilty(WorldIconType::All);
    // Captured by reference, so the icon's test sees the later change without a new record.
    bool enough = false;
    GenericWorldIcon* icon = screen->CreateGenericIcon(
        GenericWorldIcon::Icon("Icons/Inspect", Target("Rock"), [&] { return enough; }, false, WorldIconType::Generic));
    f.t.Frames(1);
    EXPECT_FALSE(icon->IsCheckmarkShown());
    enough = true;
    // No frame follows the signal, so the checkmark has to be updated while the signal is being
    // dispatched.
    canopy::EventBus::InventoryChangedSignal.Dispatch();
    EXPECT_TRUE(icon->IsCheckmarkShown());
}

// A job entity view with a job type that shows its timer and done icons.
class JobIconsTest : public WorldIconScreenTest {
protected:
    // The view is linked to an entity that has no job yet; tests start a job later by setting
    // CurrentJob and running a frame. The idle mask is set because the overlay starts with None,
    // under which the icons would be hidden.
    JobIconsTest() {
        type.duration = 100;
        type.ShowTimerIcon = true;
        type.ShowJobDoneIcon = true;
        engine::SceneObject* object = engine::SceneObject::CreateIn(*world, "Landmark");
        view = object->AddComponent<canopy::JobEntityView>();
        view->LinkModel(entity);
        screen->UpdateIconVisibilty(WorldIconScreen::IDLE_MASK);
    }
    // Counts in the overlay's own list rather than asking the view, which knows just one icon, so
    // a duplicate made by mistake would be noticed. The cast picks out job status icons from the
    // mixed list.
    std::size_t StatusIcons() const {
        std::size_t count = 0;
        for (canopy::IWorldIcon* icon : screen->AllIcons())
            if (dynamic_cast<canopy::JobStatusWorldIcon*>(icon)) ++count;
        return count;
    }

    // Jobs receive the address of this type, so a test sets its flags before running the frames in
    // which the view reads them.
    canopy::JobType type;
    std::shared_ptr<canopy::JobEntity> entity = std::make_shared<canopy::JobEntity>();
    canopy::JobEntityView* view = nullptr;
};

TEST_F(JobIconsTest, AStartedJobGetsOneStatusIconThatGoesWhenTheJobIsCollected) {
    f.t.Frames(2);
    EXPECT_EQ(StatusIcons(), 0u);
    entity->CurrentJob = std::make_shared<canopy::Job>(&type);
    // With a duration of 100, 25 left means three quarters are done, so the fill below is 1 - 25 /
    // 100 = 0.75.
    entity->CurrentJob->DurationLeft = 25.0f;
    f.t.Frames(1);
    ASSERT_EQ(StatusIcons(), 1u);
    canopy::JobStatusWorldIcon* icon = view->JobStatusIcon();
    ASSERT_NE(icon, nullptr);
    f.t.Frames(10);
    EXPECT_EQ(view->JobStatusIcon(), icon) << "kept, not made again every frame";
    EXPECT_EQ(StatusIcons(), 1u);
    EXPECT_TRUE(icon->IsInProgressShown());
    EXPECT_FLOAT_EQ(icon->Fill(), 0.75f);
    EXPECT_FALSE(icon->TimerText().empty());

    // The test finishes the job by hand. The same icon must then switch from its progress part to
    // its done part instead of being replaced.
    entity->CurrentJob->DurationLeft = 0.0f;
    entity->CurrentJob->IsDone = true;
    f.t.Frames(1);
    EXPECT_EQ(view->JobStatusIcon(), icon);
    EXPECT_FALSE(icon->IsInProgressShown());
    EXPECT_TRUE(icon->IsDoneShown());

    entity->CurrentJob = nullptr;  // collected
    // One frame is enough for the view to drop its pointer and for the overlay to drop the icon.
    f.t.Frames(1);
    EXPECT_EQ(view->JobStatusIcon(), nullptr);
    EXPECT_EQ(StatusIcons(), 0u);
    EXPECT_TRUE(screen->AllIcons().empty());
}

TEST_F(JobIconsTest, UnderAMaskWithoutTheTimersKindTheTimerHidesWhileTheIconStays) {
    // FruitJobStatus is not in the idle mask set by the fixture. The mask therefore hides just the
    // progress part, while the icon's own object stays active.
    type.TimerWorldIconType = static_cast<int>(WorldIconType::FruitJobStatus);
    entity->CurrentJob = std::make_shared<canopy::Job>(&type);
    f.t.Frames(2);
    canopy::JobStatusWorldIcon* icon = view->JobStatusIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(icon->IsInProgressShown());
}

TEST_F(JobIconsTest, AJobShowingNeitherIconGetsNone) {
    // Both flags must be off for this; the view then makes no icon at all, even after several
    // frames with a running job.
    type.ShowTimerIcon = false;
    type.ShowJobDoneIcon = false;
    entity->CurrentJob = std::make_shared<canopy::Job>(&type);
    f.t.Frames(3);
    EXPECT_EQ(view->JobStatusIcon(), nullptr);
}

TEST_F(JobIconsTest, DestroyingTheViewTakesItsIconsAlong) {
    entity->CurrentJob = std::make_shared<canopy::Job>(&type);
    f.t.Frames(1);
    ASSERT_EQ(StatusIcons(), 1u);
    // The icon is in the overlay, not below the view's object, so it does not vanish with its
    // parent; destroying the view has to remove it from the list.
    engine::SceneObject::Destroy(&view->GetSceneObject());
    f.t.Frames(1);
    EXPECT_TRUE(screen->AllIcons().empty());
}

}  // namespace
