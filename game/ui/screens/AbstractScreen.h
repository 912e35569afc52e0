#pragma once
// Every panel, popup, overlay and HUD element of the game is a screen: a
// scene component placed once in the game scene, reached through its type
// (AbstractScreen<T>::Instance), hidden when it is created, and shown and
// hidden by the states, by other screens and by its own buttons. Each show
// and hide is handed to the screen-show recorder for analytics. There is no
// list of screens and no stack: any number may show at once.
//
//   Show: ignored when showing; else marks it showing, reports it, OnShow.
//   Hide: always marks it hidden, reports it, OnHide (also when hidden).
//   Refresh: redraws what changed (the states call it).
//
// A screen made from a template binds its parts by node path when it is
// created (BindNodes, before the first Hide); each node it cannot find is
// logged by the binder and stays null.
//
// AbstractScreen<> is the base of all screens; AbstractScreen<T> (T the
// concrete screen class) adds the one registered screen of the type.

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiBinder.h"
#include "game/core/TypeName.h"
#include "game/services/AnalyticsEnums.h"

namespace canopy {

template <class T = void> class AbstractScreen;

template <> class AbstractScreen<void> : public engine::Component {
public:
    bool IsShowing() const { return isShowing; }

    virtual bool IsPopup() const { return false; }
    void Show();
    void Hide();
    virtual void Refresh() {}
    virtual ScreenCategory GetScreenCategory() const { return ScreenCategory::NONE; }
    // The analytics name (a screen name value, some with "_" and a suffix
    // built at the moment Show asks).
    virtual std::string GetScreenName() const = 0;

protected:
    // The creation step: binds the parts, then hides the screen.
    void Awake() override {
        engine::UiBinder bind(GetSceneObject());
        BindNodes(bind);
        Hide();
    }
    // Finds the screen's parts below its object; nothing by default.
    virtual void BindNodes(engine::UiBinder& /*bind*/) {}
    // Takes the screen out of the analytics record.
    void OnDestroy() override;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

private:
    bool isShowing = false;
};

template <class T> class AbstractScreen : public AbstractScreen<void> {
public:
    // The registered screen of type T; when none is, the first live, active
    // one in the loaded scenes (then registered). Logs an error and gives
    // null when there is none, on every read.
    static T* Instance() {
        if (T* found = Existing()) return found;
        engine::Log::Error("An instance of " + TypeNameOf<T>() + " is needed in the scene, but there is none.");
        return nullptr;
    }
    // The same without the error: for callers that carry on without it.
    static T* Existing() {
        if (T* registered = instance.Get()) return registered;
        engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
        T* found = runtime ? runtime->FindObjectOfType<T>() : nullptr;
        if (!found || found->IsDestroyPending()) return nullptr;
        instance = found;
        return found;
    }

protected:
    // Registers the first screen of T, then hides.
    void Awake() override {
        if (!instance.Get()) instance = static_cast<T*>(this);
        AbstractScreen<void>::Awake();
    }
    // Clears the registration, whichever screen of T goes.
    void OnDestroy() override {
        instance = nullptr;
        AbstractScreen<void>::OnDestroy();
    }

private:
    static inline engine::Handle<T> instance;
};

}  // namespace canopy
