#pragma once
// Content that failed to load stops the start-up. The scene, template and
// asset readers report every authoring error to the runtime's collector
// while the game loads; once loading is done the start-up asks here. With
// errors the game does not count as loaded, saving is blocked for the rest
// of the run (the save would lose what the broken files hold), the message
// naming the files and fields is logged and shown, and the program exits
// non-zero.

#include <cstddef>
#include <string>

namespace engine {
class Runtime;
}

namespace canopy {

class ContentFailure {
public:
    static constexpr const char* SAVE_BLOCK_ID = "The content failed to load";
    static constexpr const char* HEADLINE = "The game's content failed to load, so the game stops here without saving:";
    // The message names this many errors, then how many more.
    static constexpr std::size_t MAX_LINES = 12;

    // True when the collector holds errors: then the start-up fails as above.
    static bool Check(engine::Runtime& runtime);
    // Fails the start-up with the collected errors, or with the reason when there are none.
    static void Fail(engine::Runtime& runtime, const std::string& reason);
    static bool HasFailed() { return failed; }
    // The headline and the errors, one a line.
    static const std::string& Message() { return message; }
    // Lets saving go on again: the start-up that failed is gone.
    static void Clear();

private:
    static inline bool failed = false;
    static inline std::string message;
};

}  // namespace canopy
