#pragma once
// The panel of a fully grown tree: the tree type's title, close, remove
// and (when authored) grow-fruit buttons, and the icon of the fruit it
// grows. Presses become signals for the tree states; the panel follows the
// tree on the screen.
//
// Nodes below the screen: those of TreePanelFrame, Panel/RemoveButton, and
// the optional Panel/GrowFruitButton with Panel/GrowFruitButton/Icon.

#include <memory>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/core/Signal.h"
#include "game/ui/panels/TreePanelFrame.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/economy/ItemType.h"
#include "game/world/DestructableJobType.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"

namespace canopy {

class JobType;

template <class T> class TreeScreen : public AbstractScreen<T> {
public:
    // Carries the job type that removes the tree.
    Signal<const JobType*> RemoveTreeSignal;
    Signal<> BackClickSignal;
    Signal<> GrowFruitClickSignal;

    void Setup(TreeEntity& tree, engine::SceneObject* target) {
        treeEntity = std::dynamic_pointer_cast<TreeEntity>(tree.weak_from_this().lock());
        frame.Follow(target);
        frame.SetTitle(tree.Type);
        // Without a fruit to grow the icon keeps what it showed.
        const GrowFruitJobType* fruitJob = tree.Type ? tree.Type->GrowFruitJobType : nullptr;
        if (fruitJob && fruitJob->ItemToGrow) fruitSprite = fruitJob->ItemToGrow->Sprite;
        ShowFruitIcon();
    }

    TreeEntity* Tree() const { return treeEntity.lock().get(); }
    const TreePanelFrame& Frame() const { return frame; }
    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }

    void OnRemoveButtonClicked() {
        const TreeEntity* tree = Tree();
        const TreeType* type = tree ? tree->Type : nullptr;
        RemoveTreeSignal.Dispatch(type ? static_cast<const JobType*>(type->RemoveTreeJobType) : nullptr);
    }

protected:
    void BindNodes(engine::UiBinder& bind) override {
        frame.Bind(bind);
        removeButton = bind.template Get<AnimatedButton>("Panel/RemoveButton");
        // The grow-fruit button and its icon may be left out.
        engine::SceneObject& root = this->GetSceneObject();
        if (engine::SceneObject* node = root.FindByPath("Panel/GrowFruitButton")) growFruitButton = node->GetComponent<AnimatedButton>();
        if (engine::SceneObject* node = root.FindByPath("Panel/GrowFruitButton/Icon")) fruitIcon = node->GetComponent<engine::UiImage>();
    }
    void Awake() override {
        AbstractScreen<T>::Awake();
        frame.ConnectClose(BackClickSignal);
        if (AnimatedButton* button = removeButton.Get())
            buttonClicks += button->OnClick.Connect(this, &TreeScreen::OnRemoveButtonClicked);
        if (AnimatedButton* button = growFruitButton.Get())
            buttonClicks += button->OnClick.Connect([this] { GrowFruitClickSignal.Dispatch(); });
        LateUpdate();
    }
    void LateUpdate() override {
        if (this->IsShowing()) frame.Place(this->GetSceneObject());
    }
    void OnShow() override {
        frame.SetActive(true);
        frame.Place(this->GetSceneObject());
        ShowFruitIcon();
    }
    void OnHide() override { frame.SetActive(false); }

private:
    // The icon's letter sits on an object that is active only while shown.
    void ShowFruitIcon() {
        if (this->IsShowing() && !fruitSprite.empty()) ItemIconStyle::Apply(fruitIcon.Get(), fruitSprite);
    }

    TreePanelFrame frame;
    engine::Handle<AnimatedButton> removeButton;
    engine::Handle<AnimatedButton> growFruitButton;
    engine::Handle<engine::UiImage> fruitIcon;
    engine::ConnectionGroup buttonClicks;
    std::weak_ptr<TreeEntity> treeEntity;
    std::string fruitSprite;
};

}  // namespace canopy
