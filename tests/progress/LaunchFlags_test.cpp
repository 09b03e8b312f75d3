// What the headless binary is handed: a value outside what a flag takes is a wrong flag (exit 2),
// never quietly another value, and a level file it cannot use is a data error (exit 1), never a
// program that hangs or runs out of memory.
#include "CommandRun.h"
#include "ProgressFixture.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
CommandRun cli(const std::string& args) {
    // Bounded in time, and in memory where no sanitizer needs the address space, so a reader that
    // blocks or reads without end fails instead of taking the suite down.
#ifdef __SANITIZE_ADDRESS__
    const std::string limits = "timeout 20 ";
#else
    const std::string limits = "ulimit -v 4000000; timeout 20 ";
#endif
    return runCommand(limits + "'" + SUGARLANE_CLI_BINARY + "' " + args + " 2>&1");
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
        const CommandRun run = cli(c.args);
        EXPECT_EQ(run.status, c.code) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.shows), std::string::npos) << c.args << "\n" << run.out;
    }
}

TEST(LaunchFlags, ALevelFileThatIsNoRegularFileOrTooLargeIsADataError) {
    TempDir dir;
    const auto pipe = dir.path() / "level.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto huge = dir.path() / "lv3.json";
    { std::ofstream{huge}; }
    std::filesystem::resize_file(huge, (std::uintmax_t{4} << 20) + 1);
    for (const std::string& file : {pipe.string(), std::string("/dev/zero"), huge.string()}) {
        for (const char* command : {"load", "play"}) {
            const CommandRun run =
                cli(std::string("--log-level off ") + command + " --level-file '" + file + "'");
            EXPECT_EQ(run.status, 1) << command << " " << file << "\n" << run.out;
            EXPECT_NE(run.out.find(file), std::string::npos) << run.out;
        }
    }
}
#endif

} // namespace
} // namespace sl::test
