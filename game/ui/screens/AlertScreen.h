#pragma once
// The generic alert popup: a header, a description, an optional main
// action button and close handling. The caller gives the texts, the
// actions and the analytics identity. Every way out (main button, close
// button, background) ends in Hide, which forgets both actions, so an
// action runs at most once. Showing an alert while one shows replaces it in
// place: the earlier actions are dropped without running.
//
// Text from outside the game (a server's message) goes in through
// Localization::PlainText: the description reads colour tags of the game's
// own terms, never those of outside text.
//
// Nodes: "Panel/Header", "Panel/Description", "Panel/MainButton" (an
// AnimatedButton) with "Panel/MainButton/Label", and the popup's
// "CloseButton" and "Background".

#include <functional>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractPopup.h"

namespace engine {
class Text;
}

namespace canopy {

class AlertScreen : public AbstractPopup<AlertScreen> {
public:
    using Action = std::function<void()>;

    void Show(ScreenCategory category, ScreenName name, const std::string& header, const std::string& description,
              const std::string& mainActionText, Action mainAction, Action closeAction);
    // Forgets both actions; nothing in the game calls it.
    void CleanUp();

    ScreenCategory GetScreenCategory() const override { return screenCategory; }
    std::string GetScreenName() const override { return std::string(ToString(screenName)); }

    bool HasMainAction() const { return static_cast<bool>(mainAction); }
    bool HasCloseAction() const { return static_cast<bool>(closeAction); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnCloseButtonClicked() override;
    void OnBackgroundButtonClicked() override;

private:
    void OnMainActionClicked();
    // Runs the action taken out first, so an action that shows a new alert
    // keeps the new alert's actions.
    void RunAndHide(Action& slot);

    engine::Handle<AnimatedButton> mainActionButton;
    engine::ScopedConnection mainActionClick;
    engine::Handle<engine::Text> headerTextfield;
    engine::Handle<engine::Text> descriptionTextfield;
    engine::Handle<engine::Text> mainActionTextfield;
    Action mainAction;
    Action closeAction;
    ScreenCategory screenCategory = ScreenCategory::GENERAL;
    ScreenName screenName = ScreenName::NONE;
};

}  // namespace canopy
