/*
 * Starts the opener program on a checked address as a child process and does not wait for it; the
 * child's pid is kept in running_ and collected by a later open or by the destructor.
 */
#include "platform/local/DesktopWebPages.h"

#include "platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace sl {

DesktopWebPages::DesktopWebPages(std::string opener) : opener_(std::move(opener)) {}

DesktopWebPages::~DesktopWebPages() {
    reap();
}

bool DesktopWebPages::open(const std::string& address) {
    reap();
    if (!IsWebAddress(address)) {
        Log::get().warn("not opened: \"{}\" is no http or https address", address);
        return false;
    }
    std::string program = opener_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::get().warn("could not start {} for the game's page: {}", opener_, std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void DesktopWebPages::reap() {
    // With WNOHANG, waitpid answers 0 for a child still running, which stays listed; ECHILD means
    // no such child is left to wait for.
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

} // namespace sl
