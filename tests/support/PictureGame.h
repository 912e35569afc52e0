#pragma once
// The real game of content/ on a fresh world, drawn offscreen at 540 x 960
// with the OpenGL backend, for the tests that take pictures for a person to
// look at. Started: the game loaded and its first two seconds played. Where
// the machine has no offscreen OpenGL, skip says why; other failures are in
// error. Going away, it lets go of the renderer, quits and clears the world.

#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "support/OffscreenGl.h"

namespace testing_support {

class PictureGame {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    PictureGame();
    ~PictureGame();
    PictureGame(const PictureGame&) = delete;
    PictureGame& operator=(const PictureGame&) = delete;

    bool Started() const { return started; }
    engine::Runtime& Runtime() const { return *runtime; }
    void RunFor(float seconds);
    bool Save(const std::string& file);

    std::string skip;
    std::string error;

private:
    // Before the runtime, so the window outlives it.
    OffscreenGl gl;
    std::unique_ptr<engine::Runtime> runtime;
    bool started = false;
};

}  // namespace testing_support
