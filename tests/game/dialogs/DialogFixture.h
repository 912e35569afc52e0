/*
 * Supplies what a dialog test needs: the screen with its two bubbles, a speaker, lines that carry
 * behaviours, and a record of completed dialogs. The constructor builds the object tree from the
 * children up to the screen component, then runs one frame. A test makes lines with Line and
 * Pause, hands them to Show, and reads the bubbles, the visibility and the completion count. The
 * fixture owns the dialog and the speaker, which the screen and the lines refer to by plain
 * pointers.
 */
#pragma once
// A dialog screen built in code under a canvas (the layout the template
// gives it: a full-screen tap button and two bubbles), a speaker, and lines
// that carry behaviours.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogBubble.h"
#include "game/dialogs/DialogEntry.h"
#include "game/dialogs/DialogScreen.h"
#include "game/world/CharacterType.h"
#include "tests/game/ui/UiGameFixture.h"

namespace dialog_test {

// A line whose behaviours are given, as the script parser makes them.
class ScriptedEntry : public canopy::DialogEntry {
public:
    // In the initialiser list the inner "behaviours" is the parameter, which is moved into the
    // member of the same name. The line keeps plain pointers and doesn't own the components, so
    // their scene objects have to outlive it.
    ScriptedEntry(std::string text, const canopy::CharacterType* speaker, bool left,
                  std::vector<canopy::DialogBehaviourComponent*> behaviours)
        : DialogEntry(std::move(text), speaker), behaviours(std::move(behaviours)) {
        SetPortraitLeft(left);
    }
    std::vector<canopy::DialogBehaviourComponent*> Behaviours() const override { return behaviours; }
    // Runs the behaviours one after another in the order they were given, so a later one sees what
    // an earlier one changed.
    void TriggerBehaviours() override {
        for (canopy::DialogBehaviourComponent* behaviour : behaviours) behaviour->Trigger();
    }

private:
    std::vector<canopy::DialogBehaviourComponent*> behaviours;
};

class DialogFixture : public ui_game_test::UiGameFixture {
public:
    // The background and both bubbles are in place before the DialogScreen component is added, and
    // the root is switched on only after that. Keep this order when adding parts, so that the
    // screen finds a complete tree when it starts.
    DialogFixture() {
        coco.Title = "Coco";
        coco.Icon = "Icons/Characters/Coco";
        engine::SceneObject* root = Element("DialogScreen", engine::Vector2(0.0f), engine::Vector2(540.0f, 960.0f));
        engine::SceneObject* background = Element("Background", engine::Vector2(0.0f), engine::Vector2(540.0f, 960.0f), root);
        background->AddComponent<engine::Button>();
        background->SetActive(true);
        Bubble("LeftBubble", root);
        Bubble("RightBubble", root);
        screen = root->AddComponent<canopy::DialogScreen>();
        screen->characterGroups = {{".!?", 0.3f}};
        root->SetActive(true);
        // One frame lets the new components start before the first dialog is shown.
        t.Frames(1);
    }

    // Hands the object back so that creating and switching on fit into one expression.
    static engine::SceneObject* Shown(engine::SceneObject* object) {
        object->SetActive(true);
        return object;
    }

    static engine::Text* TextNode(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* node = engine::SceneObject::Create(name, parent);
        node->AddComponent<engine::RectTransform>();
        return node->AddComponent<engine::Text>();
    }

    // Builds the tree of one side: a portrait with its icon, the name, and a box holding the text.
    // The DialogBubble component comes last, when all its children exist under their names.
    void Bubble(const std::string& name, engine::SceneObject* root) {
        engine::SceneObject* bubble = Element(name, engine::Vector2(0.0f, 100.0f), engine::Vector2(500.0f, 200.0f), root);
        engine::SceneObject* portrait = Shown(Element("Portrait", {}, engine::Vector2(90.0f), bubble));
        Shown(Element("Icon", {}, engine::Vector2(80.0f), portrait));
        TextNode("Name", bubble);
        engine::SceneObject* box = Shown(Element("Box", {}, engine::Vector2(400.0f, 120.0f), bubble));
        // The group sits on the box, so it covers the text but not the portrait or the name.
        box->AddComponent<engine::CanvasGroup>();
        TextNode("Text", box)->rich = true;
        bubble->AddComponent<canopy::DialogBubble>();
        bubble->SetActive(true);
    }

    // Without further arguments the line is spoken by Coco on the right side and carries no
    // behaviours. The speaker is the fixture's own member, so a line must not be used after the
    // fixture is gone.
    std::shared_ptr<canopy::IDialogEntry> Line(std::string text, bool left = false,
                                               std::vector<canopy::DialogBehaviourComponent*> behaviours = {}) {
        return std::make_shared<ScriptedEntry>(std::move(text), &coco, left, std::move(behaviours));
    }
    // A pause is an entry without a speaker whose text is the number of seconds.
    std::shared_ptr<canopy::IDialogEntry> Pause(std::string seconds) {
        return std::make_shared<ScriptedEntry>(std::move(seconds), nullptr, false,
                                               std::vector<canopy::DialogBehaviourComponent*>{});
    }

    // Shows the dialog; the callback counts its runs.
    void Show(std::vector<std::shared_ptr<canopy::IDialogEntry>> lines) {
        // The screen gets only a plain pointer, so the fixture holds the dialog. A further Show
        // destroys the dialog before it, while the completion count carries on from where it was.
        dialog = std::make_unique<canopy::Dialog>(std::move(lines));
        screen->ShowDialog(dialog.get(), [this](canopy::IDialog* done) {
            ++completions;
            completedWith = done;
        });
    }

    bool Visible() const { return screen->GetSceneObject().ActiveSelf(); }
    canopy::DialogBubble* Right() const { return screen->RightBubble(); }
    canopy::DialogBubble* Left() const { return screen->LeftBubble(); }
    static bool On(const canopy::DialogBubble* bubble) { return bubble->GetSceneObject().ActiveSelf(); }

    canopy::CharacterType coco;
    canopy::DialogScreen* screen = nullptr;
    std::unique_ptr<canopy::Dialog> dialog;
    int completions = 0;
    canopy::IDialog* completedWith = nullptr;
};

}  // namespace dialog_test
