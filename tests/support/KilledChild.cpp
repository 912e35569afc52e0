/*
 * Forks a child to run the work, waits for its first report, lets the delay pass, then kills it
 * and gathers its remaining reports. If the pipe or the fork fails, the result keeps its defaults,
 * with forked false.
 */
#include "tests/support/KilledChild.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace testing_support {

KilledChild RunAndKill(const std::function<void(int reportFd)>& work, std::chrono::milliseconds delay) {
    KilledChild result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return result;
    }
    if (child == 0) {
        close(pipeFds[0]);
        work(pipeFds[1]);
        // Keeps a child whose work returned from running on into the caller's code.
        _exit(3);
    }
    result.forked = true;
    // A pipe ends only when no writing end is open; kept open here, the last read loop would wait
    // forever.
    close(pipeFds[1]);
    int value = 0;
    pollfd first{pipeFds[0], POLLIN, 0};
    if (poll(&first, 1, 60000) == 1 && read(pipeFds[0], &value, sizeof value) == sizeof value) result.lastReport = value;
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    result.killedBySignal = waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) result.lastReport = value;
    close(pipeFds[0]);
    return result;
}

}  // namespace testing_support
