// Checks what a newcomer sees of the real content: a fresh world at the
// camera's default, nearest and farthest zoom. The world icons stay apart
// (their pairwise overlap is at most a tenth of their area), and at the
// default view no building or icon lies under a HUD element.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/dialogs/DialogScreen.h"
#include "game/dialogs/DialogState.h"
#include "game/states/GameFSM.h"
#include "game/ui/quests/QuestUnlockedScreen.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/StaticEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

// Boots the real game without drawing, brings it to the state a newcomer first looks at, and
// compares screen rectangles of icons, HUD images and projected buildings. The fixture's
// constructor does the whole approach: load, settle, tap through the greeting, dismiss the quest
// popup. The tests then collect rectangles from the live scenes, so whatever moves the camera has
// to be followed by Settle before measuring. The collectors return an empty list when their screen
// or scene is absent, which is why the tests also expect the lists to hold something.
constexpr float FRAME = 1.0f / 60.0f;
// The screens that make up the HUD.
const char* const HUD_SCREENS[] = {"HUDScreen", "InventoryButtonScreen", "HardCurrencyScreen", "ExperienceScreen",
                                   "InventoryCountScreen"};

// Corners rather than a size. Intersect may return an inverted rectangle, which Area and Overlaps
// both treat as no overlap.
struct Rect {
    float x0, y0, x1, y1;
    // Each side is clamped before multiplying, because two negative sides, say -2 and -3, would
    // otherwise give an area of 6.
    float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
    Rect Intersect(const Rect& o) const {
        // Disjoint input comes out inverted: x from 0 to 10 against x from 20 to 30 gives x0 = 20
        // and x1 = 10.
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    // The comparison is strict, so rectangles that merely share an edge do not overlap.
    bool Overlaps(const Rect& o) const { return Intersect(o).x1 > Intersect(o).x0 && Intersect(o).y1 > Intersect(o).y0; }
    std::string Text() const {
        std::ostringstream out;
        out << "(" << x0 << ", " << y0 << ") - (" << x1 << ", " << y1 << ")";
        return out.str();
    }
};

// Turns position and size into corners: (10, 20, 30, 40) becomes (10, 20) - (40, 60).
Rect FromScreenRect(const engine::Vector4& r) { return {r.x, r.y, r.x + r.z, r.y + r.w}; }

// Sum of the pairwise intersection areas over the sum of the areas.
float OverlapRatio(const std::vector<Rect>& rects) {
    // Two 10 by 10 icons shifted by 8 along one axis share 20 of 200, a ratio of 0.1 and just the
    // limit the test accepts. Pairs add up, so three icons on one spot give 300 / 300 = 1.
    float overlap = 0.0f, area = 0.0f;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        area += rects[i].Area();
        for (std::size_t j = i + 1; j < rects.size(); ++j) overlap += rects[i].Intersect(rects[j]).Area();
    }
    // An empty list, or one without area, yields 0 instead of a division by zero, and so would
    // pass the overlap limit unnoticed.
    return area > 0.0f ? overlap / area : 0.0f;
}

bool IsShown(engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // An active object can still be invisible through a canvas group on itself or on an ancestor,
    // so the walk goes up to the root. Groups are judged one by one, not multiplied: two at 0.5
    // still count as shown.
    for (engine::SceneObject* node = &object; node; node = node->Parent())
        if (const auto* group = node->GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0.0f) return false;
    return true;
}

class IslandView : public ::testing::Test {
protected:
    IslandView() {
        testing_support::ResetGameGlobals();
        engine::RuntimeOptions options;
        options.contentRoot = CANOPY_CONTENT_DIR;
        // Created anew for each fixture, so no test sees preferences left by another.
        options.preferences = std::make_shared<engine::MemoryPreferences>();
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        canopy::RegisterGameTypes(*runtime);
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>());
        runtime->Scenes().LoadSceneAsync("Startup");
        // Gives up after 600 frames, ten simulated seconds. A failed load is not reported here but
        // by the IsGameLoaded assertion that opens each test.
        for (int i = 0; i < 600 && !canopy::GameInitializer::IsGameLoaded(); ++i) runtime->RunFrame(FRAME);
        Settle();
        ReadTheGreetingThrough();
        // A newcomer first reads the first quest's popup and continues to the world.
        if (auto* popup = canopy::QuestUnlockedScreen::Existing(); popup && popup->IsShowing()) {
            popup->ContinueClickedSignal.Dispatch();
            Settle();
        }
    }
    ~IslandView() override {
        runtime->Quit();
        runtime.reset();
        testing_support::ResetGameGlobals();
    }

    // Long enough for the fade, the spawn animations and the camera's floor step.
    void Settle() {
        // 180 frames at 1/60 make three simulated seconds.
        for (int i = 0; i < 180; ++i) runtime->RunFrame(FRAME);
    }

    // A fresh world opens with the guide's greeting; the island is looked at
    // once the player has tapped through it, as a newcomer would.
    void ReadTheGreetingThrough() {
        // Ends as soon as the game leaves the dialog state, or after 40 taps of half a simulated
        // second each, so a dialog that never closes cannot hang the test.
        for (int tap = 0; tap < 40; ++tap) {
            const canopy::GameFSM* fsm = canopy::GameFSM::Instance();
            if (!fsm || !dynamic_cast<const canopy::DialogState*>(fsm->CurrentState())) break;
            if (canopy::DialogScreen* screen = canopy::DialogScreen::Existing()) screen->Skip();
            for (int i = 0; i < 30; ++i) runtime->RunFrame(FRAME);
        }
        Settle();
    }

    engine::Vector2 Screen() const { return engine::Vector2(runtime->Rendering().ScreenSize()); }

    bool OnScreen(const Rect& r) const {
        // Partly visible is enough: a rectangle from x = -5 to 5 counts, while one ending exactly
        // at 0 does not.
        return r.x1 > 0.0f && r.y1 > 0.0f && r.x0 < Screen().x && r.y0 < Screen().y;
    }

    std::vector<Rect> IconRects() const {
        std::vector<Rect> rects;
        canopy::WorldIconScreen* overlay = canopy::WorldIconScreen::Current();
        if (!overlay || !overlay->GetSceneObject().ActiveInHierarchy()) return rects;
        for (canopy::IWorldIcon* icon : overlay->AllIcons()) {
            engine::SceneObject& object = icon->IconObject();
            const auto* rect = object.GetComponent<engine::RectTransform>();
            if (!rect || !IsShown(object)) continue;
            const Rect r = FromScreenRect(rect->ScreenRect());
            // The rectangle is kept whole, not clipped to the screen, so the default view test can
            // still see an icon that sticks out over the edge.
            if (OnScreen(r)) rects.push_back(r);
        }
        return rects;
    }

    std::vector<Rect> HudRects() const {
        std::vector<Rect> rects;
        const float screenArea = Screen().x * Screen().y;
        engine::Scene* game = runtime->Scenes().GetScene("Game");
        if (!game) return rects;
        for (const auto& root : game->Roots())
            for (const char* name : HUD_SCREENS) {
                engine::SceneObject* screen = root->FindByPath(name);
                if (!screen || !screen->ActiveInHierarchy()) continue;
                std::vector<engine::UiImage*> images;
                screen->GetComponentsInChildren(images);
                for (engine::UiImage* image : images) {
                    const auto* rect = image->GetSceneObject().GetComponent<engine::RectTransform>();
                    if (!rect || image->color.a <= 0.0f || !IsShown(image->GetSceneObject())) continue;
                    const Rect r = FromScreenRect(rect->ScreenRect());
                    // Leaves out images of a quarter of the screen or more, which would otherwise
                    // cover buildings and icons over a wide area. On a 1000 by 800 screen the
                    // limit is 200,000, so a 1000 by 200 strip is already dropped.
                    if (r.Area() > 0.0f && r.Area() < screenArea / 4.0f) rects.push_back(r);
                }
            }
        return rects;
    }

    // Each building's box as the camera projects it.
    std::vector<std::pair<std::string, Rect>> BuildingRects() const {
        std::vector<std::pair<std::string, Rect>> rects;
        engine::Camera* camera = canopy::CameraView::Instance()->Camera();
        engine::Scene* area = runtime->Scenes().GetScene("Area1");
        if (!area || !camera) return rects;
        for (const auto& root : area->Roots()) {
            std::vector<engine::BoxCollider*> boxes;
            root->GetComponentsInChildren(boxes);
            for (engine::BoxCollider* box : boxes) {
                engine::SceneObject& object = box->GetSceneObject();
                // Only a box on the same object as a StaticEntityView counts as a building; other
                // colliders in the area are passed over.
                if (!object.GetComponent<canopy::StaticEntityView>()) continue;
                const engine::OrientedBox world = box->WorldBox();
                // Starts inverted, so the first projected corner sets all four edges.
                Rect r{1e9f, 1e9f, -1e9f, -1e9f};
                // The three bits of the number choose which half extents are negated: corner 5 is
                // binary 101 and gives (-x, y, -z). Values 0 to 7 thus reach all eight corners.
                for (int corner = 0; corner < 8; ++corner) {
                    engine::Vector3 local = world.halfExtents;
                    for (int axis = 0; axis < 3; ++axis)
                        if ((corner >> axis) & 1) local[axis] = -local[axis];
                    // The corner is turned in the box's own frame first and then moved to the
                    // centre; the other order would swing the centre around the world origin.
                    const engine::Vector3 point = world.center + world.rotation * local;
                    const engine::Vector3 screen = camera->WorldToScreenPoint(point);
                    r = {std::min(r.x0, screen.x), std::min(r.y0, screen.y), std::max(r.x1, screen.x),
                         std::max(r.y1, screen.y)};
                }
                rects.emplace_back(object.Name(), r);
            }
        }
        return rects;
    }

    void ZoomTo(float distance) {
        canopy::CameraView::Instance()->SetZoom(distance);
        Settle();
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(IslandView, TheWorldIconsStayApartAtTheDefaultNearestAndFarthestZoom) {
    ASSERT_TRUE(canopy::GameInitializer::IsGameLoaded());
    canopy::CameraView* rig = canopy::CameraView::Instance();
    ASSERT_NE(rig, nullptr);
    // All three distances are read before the first ZoomTo, because SetZoom changes the rig and
    // the default could not be read from it afterwards.
    const float zooms[] = {rig->ZoomDistance(), rig->minZoom, rig->maxZoom};
    for (const float zoom : zooms) {
        ZoomTo(zoom);
        const std::vector<Rect> icons = IconRects();
        EXPECT_FALSE(icons.empty()) << "zoom " << zoom;
        EXPECT_LE(OverlapRatio(icons), 0.1f) << "zoom " << zoom << ", " << icons.size() << " icons";
    }
}

TEST_F(IslandView, TheDefaultViewShowsEveryBuildingAndIconOnScreenAndUnderNoHudElement) {
    ASSERT_TRUE(canopy::GameInitializer::IsGameLoaded());
    const std::vector<Rect> hud = HudRects();
    // Fatal, since with no HUD rectangles the overlap loop in check would run over nothing and
    // pass.
    ASSERT_FALSE(hud.empty());
    const Rect screen{0.0f, 0.0f, Screen().x, Screen().y};
    const auto check = [&](const std::string& what, const Rect& r) {
        // Stricter than OnScreen: the whole rectangle has to fit, though it may touch the edge.
        EXPECT_TRUE(r.x0 >= 0.0f && r.y0 >= 0.0f && r.x1 <= screen.x1 && r.y1 <= screen.y1)
            << what << " " << r.Text() << " leaves the screen";
        for (const Rect& element : hud)
            EXPECT_FALSE(r.Overlaps(element)) << what << " " << r.Text() << " lies under the HUD at " << element.Text();
    };
    const auto buildings = BuildingRects();
    EXPECT_EQ(buildings.size(), 5u) << "four buildings (the market stall too) and the eco point";
    for (const auto& [name, r] : buildings) check(name, r);
    const std::vector<Rect> icons = IconRects();
    EXPECT_FALSE(icons.empty());
    for (const Rect& r : icons) check("an icon", r);
}

}  // namespace
