#pragma once
// A screen with a close button and a full-screen background button, both
// raising CloseSignal (through OnCloseButtonClicked and
// OnBackgroundButtonClicked, which a popup may replace). The state that
// opened the popup listens and reacts; the framework never hides a popup
// by itself. Both buttons come from the fields "closeButton" and
// "backgroundButton", else from the nodes "CloseButton" and "Background"
// below the popup (each missing one is logged).

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

template <class T> class AbstractPopup : public AbstractScreen<T> {
public:
    Signal<> CloseSignal;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<AnimatedButton> backgroundButton;

    bool IsPopup() const override { return true; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        context.ReferenceComponent(fields, "closeButton", closeButton);
        context.ReferenceComponent(fields, "backgroundButton", backgroundButton);
    }

protected:
    // Subclasses that bind parts of their own call this first.
    void BindNodes(engine::UiBinder& bind) override {
        if (!closeButton.Get()) closeButton = bind.template Get<AnimatedButton>("CloseButton");
        if (!backgroundButton.Get()) backgroundButton = bind.template Get<AnimatedButton>("Background");
    }
    void Awake() override {
        AbstractScreen<T>::Awake();
        // The buttons are parts of the popup: heard until it goes.
        if (AnimatedButton* button = closeButton.Get())
            buttonClicks += button->OnClick.Connect(this, &AbstractPopup::OnCloseButtonClicked);
        if (AnimatedButton* button = backgroundButton.Get())
            buttonClicks += button->OnClick.Connect(this, &AbstractPopup::OnBackgroundButtonClicked);
    }
    virtual void OnBackgroundButtonClicked() { CloseSignal.Dispatch(); }
    virtual void OnCloseButtonClicked() { CloseSignal.Dispatch(); }

private:
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
