// canopy: the game program.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

#ifndef CANOPY_CONTENT_DIR
// Used only when the build defines no directory; being relative, it resolves against the working
// directory.
#define CANOPY_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = canopy::app::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "canopy: %s\n%s", error.c_str(), canopy::app::Usage().c_str());
        // Bad usage goes to stderr with code 2, while requested help goes to stdout with 0.
        return 2;
    }
    if (options->help) {
        std::printf("%s", canopy::app::Usage().c_str());
        return 0;
    }
    // Filled in before the branch, so both kinds of run get it.
    if (options->contentDir.empty()) options->contentDir = CANOPY_CONTENT_DIR;
    if (options->headless) return canopy::app::RunHeadless(*options);
    return canopy::app::RunWindow(*options);
}
