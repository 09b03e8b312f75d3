#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace sl::test {

// What a command line run through the shell came to: its exit status (-1 when it did not exit) and
// what it printed on its standard output.
struct CommandRun {
    int status = -1;
    std::string out;
};

inline CommandRun runCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> chunk{};
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace sl::test
