/*
 * Turns the collected content errors, or a caller's reason, into one failure state that blocks
 * saving and is both logged and shown on a screen.
 */
#include "game/core/startup/ContentFailure.h"

#include "engine/core/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/ContentErrorScreen.h"
#include "game/save/Serialization.h"

namespace canopy {

bool ContentFailure::Check(engine::Runtime& runtime) {
    if (runtime.ContentErrors().Empty()) return false;
    Fail(runtime, {});
    return true;
}

void ContentFailure::Fail(engine::Runtime& runtime, const std::string& reason) {
    // The first failure stands until Clear: a later call with another reason neither replaces the
    // message nor shows a second screen.
    if (failed) return;
    failed = true;
    Serialization::Block(SAVE_BLOCK_ID);
    const engine::ContentErrors& errors = runtime.ContentErrors();
    message = std::string(HEADLINE) + "\n\n" + (errors.Empty() ? reason + "\n" : errors.Summary(MAX_LINES));
    engine::Log::Error("GameInitializer: " + message);
    ContentErrorScreen::Show(runtime, message);
}

void ContentFailure::Clear() {
    if (!failed) return;
    failed = false;
    message.clear();
    Serialization::Unblock(SAVE_BLOCK_ID);
}

}  // namespace canopy
