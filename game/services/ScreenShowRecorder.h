#pragma once
// Which screen the player is looking at, for analytics. The screen framework
// reports every screen it shows (DispatchScreenShow, after marking it showing
// and before its own show step) and hides (DispatchScreenHide, likewise).
// The recorder keeps the reported screens in order, decides the current one
// (a popup wins over a full screen) and, in the late pass of the frame,
// reports the current screen as "uiScreenShow" when it has changed.
//
// Screens of the category NONE or named "NONE" are never recorded. The record
// is static and outlives scenes; the component that reports is made on the
// first recorded show (a scene object named "ScreenShowRecorder") and again
// after a scene load took it away.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/AnalyticsEnums.h"

namespace canopy {

class ScreenShowRecorder : public engine::Component {
public:
    // One reported screen. Entries are compared by identity: an entry that is
    // removed and made again is a new entry.
    struct ActiveScreen {
        // Null once the screen is gone; such entries match no screen.
        engine::Handle<engine::Component> Screen;
        bool IsPopup = false;
        ScreenCategory Category = ScreenCategory::NONE;
        std::string Name;
        // Runs when the entry becomes current; by default reports it.
        std::function<void()> DispatchAction;
    };

    static void DispatchScreenShow(engine::Component* screen, bool isPopup, ScreenCategory category, const std::string& name,
                                   std::function<void()> overrideDispatchAction = {});
    static void DispatchScreenShow(engine::Component* screen, bool isPopup, ScreenCategory category, ScreenName name,
                                   std::function<void()> overrideDispatchAction = {});
    static void DispatchScreenHide(engine::Component* screen);

    // The current entry, or none before the first recorded screen.
    static const ActiveScreen* CurrentScreen() { return current.get(); }
    // The recorded entries, oldest first.
    static std::vector<const ActiveScreen*> Screens();
    // Forgets every entry (a fresh start of the program in tests).
    static void ResetForRestart();

    void LateUpdate() override;

private:
    static void EnsureInstance();
    static std::shared_ptr<ActiveScreen> LastPopupOrLast();

    static inline engine::Handle<ScreenShowRecorder> instance;
    static inline std::vector<std::shared_ptr<ActiveScreen>> screens;
    static inline std::shared_ptr<ActiveScreen> current;
    // Held, so that a removed and remade entry never shares its address.
    static inline std::shared_ptr<ActiveScreen> previousScreen;
};

}  // namespace canopy
