/*
 * Mirrors the state of a raid node onto an icon by polling it every update. Setup binds the child
 * nodes, names the icon and places it; from then on UpdateStatus switches the children and writes
 * the fill and the countdown. No copy of the state is kept, so the query methods read it back from
 * the scene nodes and widgets. Both status and position come from Data, which therefore has to
 * hold the view before setup runs.
 */
#include "game/ui/worldicons/RaidNodeWorldIcon.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/worldicons/WorldPointPlacement.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidView.h"

namespace canopy {
namespace {

// Gives null when the path leads nowhere, so a template may leave out the filler or the timer;
// UpdateStatus tests each handle before using it.
template <class T> T* ComponentAt(engine::SceneObject& root, const char* path) {
    engine::SceneObject* node = root.FindByPath(path);
    return node ? node->GetComponent<T>() : nullptr;
}

bool IsShown(const engine::Handle<engine::SceneObject>& visual) {
    const engine::SceneObject* object = visual.Get();
    return object && object->ActiveSelf();
}

}  // namespace

void RaidNodeWorldIcon::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatedButtonContainerItem<RaidNodeView*>::ReadFields(fields, context);
    int kind = static_cast<int>(worldIconType);
    context.Read(fields, "worldIconType", kind);
    worldIconType = static_cast<WorldIconType>(kind);
    // The records are put on the icon when it is bound, so the fields have to be read before the
    // first setup.
    context.Records(fields, "characterImages", "list of character images", "character image", characterImages,
                    [&context](const nlohmann::json& entry, const std::string&, CharacterImage& picture) {
                        context.Read(entry, "image", picture.image);
                        context.Read(entry, "sprite", picture.sprite);
                    });
}

void RaidNodeWorldIcon::Bind() {
    engine::SceneObject& root = GetSceneObject();
    // Either visual counts as proof of an earlier bind. An icon with neither of them searches
    // again and puts its pictures on again at each setup.
    if (inProgressVisual.Get() || doneVisual.Get()) return;
    buttonObject = root.FindByPath("Button");
    inProgressVisual = root.FindByPath("InProgress");
    doneVisual = root.FindByPath("Done");
    fillerImage = ComponentAt<engine::UiImage>(root, "InProgress/Filler");
    timerText = ComponentAt<engine::Text>(root, "InProgress/Timer");
    ShowCharacters();
}

// Once, when the icon is first bound: the pictures belong to the template.
void RaidNodeWorldIcon::ShowCharacters() {
    for (const CharacterImage& picture : characterImages) {
        engine::SceneObject* image = GetSceneObject().FindByPath(picture.image);
        // A wrong path is logged, and the null still goes on to ShowGlyphOn, which has to accept
        // it.
        if (!image) engine::Log::Warning("RaidNodeWorldIcon: no character image at '" + picture.image + "'");
        ItemIconStyle::ShowGlyphOn(image, picture.sprite);
    }
}

void RaidNodeWorldIcon::OnSetup(RaidNodeView* const& view) {
    Bind();
    NameAfterNode(view);
    UpdateStatus();
    WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition());
}

// Climbs to the nearest ancestor with a RaidView: node "Node1" under raid "Cave" gives
// "RaidNodeIcon_Cave_Node1". Without such an ancestor the name is "RaidNodeIcon_Node1", and a null
// view leaves the name as it was.
void RaidNodeWorldIcon::NameAfterNode(const RaidNodeView* view) {
    if (!view) return;
    const engine::SceneObject* raid = view->GetSceneObject().Parent();
    while (raid && !raid->GetComponent<RaidView>()) raid = raid->Parent();
    const std::string node = view->GetSceneObject().Name();
    GetSceneObject().SetName("RaidNodeIcon_" + (raid ? raid->Name() + "_" + node : node));
}

// An active node shows the button and one of the two visuals: Done if its raid has failed,
// InProgress otherwise. An inactive or missing node turns all three off.
void RaidNodeWorldIcon::UpdateStatus() {
    const RaidNode* node = Data ? Data->Node() : nullptr;
    const Raid* raid = node ? node->Raid() : nullptr;
    const bool active = node && node->IsActive();
    const bool failed = raid && raid->HasFailed();
    if (engine::SceneObject* tapArea = buttonObject.Get()) tapArea->SetActive(active);
    if (engine::SceneObject* visual = doneVisual.Get()) visual->SetActive(active && failed);
    if (engine::SceneObject* visual = inProgressVisual.Get()) visual->SetActive(active && !failed);
    // Past this point the node is known to exist, since active implies it; the lines below use it
    // without a test.
    if (!active) return;
    const float limit = node->Scenario ? static_cast<float>(node->Scenario->TimeLimit) : 0.0f;
    // The fill grows as time runs out: with a limit of 60 and 45 left it is 1 - 45/60 = 0.25, and
    // with nothing left it is 1. A missing scenario or a limit of zero gives a full image and
    // avoids the division.
    if (engine::UiImage* filler = fillerImage.Get()) filler->SetFillAmount(limit > 0.0f ? 1.0f - node->TimeLeft / limit : 1.0f);
    if (engine::Text* timer = timerText.Get())
        timer->SetText(Localization::GetTranslation("UI/Icon/RaidNode/TimeLeft", "time",
                                                    StringHelper::GetCountdownText(node->TimeLeft, 2, true)));
}

// After a status update at most one of this and IsDoneShown is true, and neither is while the node
// is inactive.
bool RaidNodeWorldIcon::IsInProgressShown() const { return IsShown(inProgressVisual); }

bool RaidNodeWorldIcon::IsDoneShown() const { return IsShown(doneVisual); }

// A missing filler also reads as 0, the same as a countdown that has just begun.
float RaidNodeWorldIcon::Fill() const {
    const engine::UiImage* filler = fillerImage.Get();
    return filler ? filler->FillAmount() : 0.0f;
}

std::string RaidNodeWorldIcon::TimerText() const {
    const engine::Text* timer = timerText.Get();
    return timer ? timer->GetText() : std::string();
}

// Read from the template's records, so a sprite is listed even if its image path matched no node.
std::vector<std::string> RaidNodeWorldIcon::CharacterSprites() const {
    std::vector<std::string> sprites;
    for (const CharacterImage& picture : characterImages) sprites.push_back(picture.sprite);
    return sprites;
}

// Looks the target up again at each call, so the icon follows it; without a view or a target the
// world origin stands in.
engine::Vector3 RaidNodeWorldIcon::GetTargetPosition() const {
    const engine::SceneObject* target = Data ? Data->WorldIconTarget() : nullptr;
    return target ? target->WorldPosition() : engine::Vector3(0.0f);
}

// Switches the icon's root, while UpdateStatus switches only children, so the mask and the node's
// state do not overwrite each other.
void RaidNodeWorldIcon::UpdateIconVisibility(WorldIconType visibleIconTypes) {
    GetSceneObject().SetActive(Intersects(visibleIconTypes, worldIconType));
}

void RaidNodeWorldIcon::LateUpdate() { WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition()); }

}  // namespace canopy
