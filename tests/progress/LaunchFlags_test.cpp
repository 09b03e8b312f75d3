// The flags both programs share, through the headless binary: a value outside what a flag takes is a
// wrong flag (exit 2), never quietly another value.
#include "ProgressFixture.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
struct CliRun {
    int code;
    std::string out;
};

CliRun cli(const std::string& args) {
    const std::string command = std::string("'") + SUGARLANE_CLI_BINARY + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    CliRun run{-1, ""};
    std::array<char, 256> chunk{};
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(LaunchFlags, SeedsOutsideTheRangeAndAnEmptySavePathAreWrongFlags) {
    struct Case {
        const char* args;
        int code;
        const char* shows;
    };
    for (const Case& c :
         {Case{"--seed -1 where", 2, "--seed"}, Case{"--seed 18446744073709551616 where", 2, "--seed"},
          Case{"--seed 99999999999999999999999 where", 2, "--seed"}, Case{"--seed ' 7' where", 2, "--seed"},
          Case{"--seed 0x10 where", 2, "--seed"}, Case{"--save '' where", 2, "--save"},
          Case{"--seed 18446744073709551615 where", 0, "seed: 18446744073709551615\n"},
          Case{"--seed 0 where", 0, "seed: 0\n"}}) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.shows), std::string::npos) << c.args << "\n" << run.out;
    }
}
#endif

} // namespace
} // namespace sl::test
