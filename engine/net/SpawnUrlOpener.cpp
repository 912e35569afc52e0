/*
 * Starts the program without waiting for it and leaves its end to a detached thread. Only a failed
 * start reaches the caller; a later failure goes to the log.
 */
#include "engine/net/SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

// waitpid blocks until the child ends, hence the thread; unreaped, each ended child would stay a
// zombie.
void Reap(pid_t child) {
    std::thread([child] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            Log::Warning(std::string(SpawnUrlOpener::PROGRAM) + " ended with status " + std::to_string(status));
    }).detach();
}

}  // namespace

std::string SpawnUrlOpener::Open(const std::string& url) {
    // The argument array needs writable char pointers, so both texts are copied.
    std::string program = PROGRAM;
    std::string address = url;
    std::vector<char*> argv = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, PROGRAM, nullptr, nullptr, argv.data(), environ);
    if (failed != 0) return std::string(PROGRAM) + " could not be started: " + std::strerror(failed);
    Reap(child);
    return {};
}

}  // namespace engine
