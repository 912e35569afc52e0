#pragma once
// The record of shown screens, for analytics: which screen the player is
// looking at (a popup wins over a full screen), reported as "uiScreenShow"
// at most once a frame, in the late pass, and only when it changed. The
// record is class-wide; a component created on first use runs the report.
// Screens of category NONE or named "NONE" are never recorded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/services/ScreenCategory.h"

namespace canopy {

template <class T> class AbstractScreen;

class ScreenShowRecorder : public engine::Component {
public:
    struct ActiveScreen {
        const AbstractScreen<void>* Screen = nullptr;
        ScreenCategory Category = ScreenCategory::NONE;
        std::string Name;
        std::function<void()> DispatchAction;
    };

    static void DispatchScreenShow(const AbstractScreen<void>* screen, ScreenCategory category, const std::string& name,
                                   std::function<void()> overrideDispatchAction = {});
    static void DispatchScreenHide(const AbstractScreen<void>* screen);
    // None before the first recorded screen.
    static const ActiveScreen* CurrentScreen() { return current.get(); }
    // Forgets everything (a fresh start of the game scene, tests).
    static void Reset();

protected:
    void LateUpdate() override;

private:
    static inline engine::Handle<ScreenShowRecorder> instance;
    static inline std::vector<std::shared_ptr<ActiveScreen>> screens;
    static inline std::shared_ptr<ActiveScreen> current;
    static inline std::shared_ptr<ActiveScreen> previousScreen;
};

}  // namespace canopy
