// The level validator and the simulated player through the real command line.
#include "CommandRun.h"
#include "ProgressFixture.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
using Ran = CommandRun;

// The headless tool on the shipped data with these arguments: its exit status and what it printed.
Ran cli(const std::string& args) {
    return runCommand(std::string("'") + SUGARLANE_CLI_BINARY + "' --log-level off --data-dir '" +
                      SUGARLANE_TEST_DATA_DIR + "' " + args + " 2>/dev/null");
}

TEST(BotCommand, PlaysTheRunsItIsAskedForAndTheSameSeedPlaysTheSame) {
    const Ran first = cli("bot --level 1 --runs 2 --seed 3 --json");
    ASSERT_EQ(first.status, 0) << first.out;
    const auto out = nlohmann::json::parse(first.out);
    ASSERT_EQ(out["levels"].size(), 1u);
    const auto& level = out["levels"][0];
    EXPECT_EQ(level["runs"], 2);
    EXPECT_GE(level["winRate"].get<double>(), 0.0);
    EXPECT_LE(level["winRate"].get<double>(), 1.0);
    EXPECT_EQ(level["winRate"].get<double>(), level["wins"].get<double>() / 2);
    EXPECT_EQ(cli("bot --level 1 --runs 2 --seed 3 --json").out, first.out);

    const Ran text = cli("bot --level 1 --runs 2 --seed 3");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out.rfind("level 1: runs 2, wins ", 0), 0u) << text.out;
}

TEST(BotCommand, WrongFlagsExitWith2) {
    for (const char* args :
         {"bot --runs 2", "bot --level 1", "bot --levels 3-1 --runs 1", "bot --level 1 --levels 1-2 --runs 1",
          "bot --level 1 --runs 1 --policy lookahead"})
        EXPECT_EQ(cli(args).status, 2) << args;
}

TEST(ValidateCommand, TheShippedLevelsPassAndABrokenFileIsNamedWithItsPlace) {
    const Ran shipped = cli("validate");
    EXPECT_EQ(shipped.status, 0) << shipped.out;
    EXPECT_NE(shipped.out.find(" level files, no faults\n"), std::string::npos) << shipped.out;

    TempDir dir;
    const std::filesystem::path broken = dir.path() / "broken.json";
    std::ofstream(broken) << R"({"name": 1})";
    const std::filesystem::path missing = dir.path() / "missing.json";
    const Ran ran = cli("validate '" + broken.string() + "' '" + missing.string() + "'");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, broken.string() + ": Objective: missing\n" + missing.string() +
                           ": file: cannot be read\n2 level files, 2 faults in 2 files\n");
}
// The shipped pack is what the generator draws from its seed: drawn again into a scratch folder, every
// level file and the level-select table come out byte for byte as committed.
TEST(GenerateCommand, RedrawsTheShippedPackByteForByte) {
    TempDir dir;
    const Ran ran = cli("generate --out '" + dir.path().string() + "'");
    ASSERT_EQ(ran.status, 0) << ran.out;
    const std::filesystem::path shipped = std::filesystem::path(SUGARLANE_TEST_DATA_DIR) / "Data";
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "Data" / "level")) {
        ++files;
        const std::filesystem::path committed = shipped / "level" / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(committed)) << committed;
        EXPECT_EQ(read(entry.path()), read(committed)) << entry.path().filename();
    }
    EXPECT_EQ(files, 920 - 12);
    EXPECT_EQ(read(dir.path() / "Data" / "levelSelect.csv"), read(shipped / "levelSelect.csv"));
}

#endif

} // namespace
} // namespace sl::test
