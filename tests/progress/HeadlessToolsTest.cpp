// The level validator and the simulated player through the real command line.
#include "CommandRun.h"
#include "ProgressFixture.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
using Ran = CommandRun;

// The headless tool on the shipped data with these arguments: its exit status and what it printed.
Ran cli(const std::string& args) {
    // The shell splits args, so a caller quotes any path it puts in them. Standard error is thrown
    // away, which keeps the captured text to what the command prints as its result.
    return runCommand(std::string("'") + SUGARLANE_CLI_BINARY + "' --log-level off --data-dir '" +
                      SUGARLANE_TEST_DATA_DIR + "' " + args + " 2>/dev/null");
}

// Each line of the bot's --json output as an object.
std::vector<nlohmann::json> jsonLines(const std::string& out) {
    // One object per line, in the order printed. A line that is not JSON makes parse() throw and
    // fails the test; empty text gives an empty list.
    std::vector<nlohmann::json> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(BotCommand, PlaysTheRunsItIsAskedForAndAnyNumberOfJobsPlaysTheSame) {
    const Ran first = cli("bot --levels 1-3 --runs 2 --seed 3 --json");
    // Stops here on failure, since the output would not be worth parsing.
    ASSERT_EQ(first.status, 0) << first.out;
    const std::vector<nlohmann::json> levels = jsonLines(first.out);
    ASSERT_EQ(levels.size(), 3u);
    for (const nlohmann::json& level : levels) {
        EXPECT_EQ(level["runs"], 2);
        EXPECT_EQ(level["scores"].size(), 2u);
        // A run that was won adds one entry, so the list is as long as the win count.
        EXPECT_EQ(level["movesLeftOnWins"].size(), level["wins"].get<std::size_t>());
        // Exact comparison of doubles is fine here: with two runs the rate is 0, 0.5 or 1, which
        // binary holds exactly.
        EXPECT_EQ(level["winRate"].get<double>(), level["wins"].get<double>() / 2);
        const auto stars = level["stars"].get<std::vector<int>>();
        EXPECT_EQ(stars.size(), 4u);
        // The four counts split the runs by stars, so together they come back to the two runs
        // played.
        EXPECT_EQ(stars[0] + stars[1] + stars[2] + stars[3], 2) << level;
        EXPECT_LE(level["score"]["min"], level["score"]["median"]);
        EXPECT_LE(level["score"]["median"], level["score"]["max"]);
    }
    EXPECT_EQ(levels[0]["level"], "1");
    // Compares the whole output as text, so neither the numbers nor the order of the lines may
    // depend on which job finishes first.
    for (const char* jobs : {" --jobs 2", " --jobs 4"})
        EXPECT_EQ(cli(std::string("bot --levels 1-3 --runs 2 --seed 3 --json") + jobs).out, first.out)
            << jobs;

    const Ran text = cli("bot --level 1 --runs 2 --seed 3");
    EXPECT_EQ(text.status, 0);
    // rfind from position 0 can match only at the start, which makes this a prefix check; the win
    // count after it is left open.
    EXPECT_EQ(text.out.rfind("level 1: runs 2, wins ", 0), 0u) << text.out;
}

TEST(BotCommand, TheLookaheadPlayerPlaysEachSwapOutAndWinsTheFirstLevel) {
    const Ran one = cli("bot --level 1 --runs 2 --policy lookahead --json");
    ASSERT_EQ(one.status, 0) << one.out;
    const std::vector<nlohmann::json> levels = jsonLines(one.out);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["policy"], "lookahead");
    EXPECT_EQ(levels[0]["wins"], 2) << one.out;
    // No seed is given in either call, so equal output also requires that the default seed does
    // not change between runs.
    EXPECT_EQ(cli("bot --level 1 --runs 2 --policy lookahead --json --jobs 2").out, one.out);
}

// Level 20 closes its ten and the greedy player loses it on these seeds more often than not: given
// boosters, it spends them (never more than it was given) on its last moves, and wins more; without
// --boosters it spends none, though the fresh save holds some.
TEST(BotCommand, BoostersAreSpentOnlyFromTheInventoryGivenAndHelp) {
    const Ran without = cli("bot --level 20 --runs 2 --seed 2 --json");
    ASSERT_EQ(without.status, 0) << without.out;
    // at() throws on an empty list, where an index would be undefined behaviour.
    const nlohmann::json plain = jsonLines(without.out).at(0);
    EXPECT_EQ(plain["boostersUsed"], 0);
    // With both runs won already, the helped player could not win more, and the last check of this
    // test would fail for the wrong reason.
    ASSERT_LT(plain["wins"], 2) << "the fixture needs a level the player does not always win";

    const Ran with = cli("bot --level 20 --runs 2 --seed 2 --json --jobs 2 --boosters brush=1,spoon=1");
    ASSERT_EQ(with.status, 0) << with.out;
    const nlohmann::json helped = jsonLines(with.out).at(0);
    EXPECT_GE(helped["boostersUsed"], 1);
    // The inventory is given anew for each run: one brush and one spoon make two boosters, so two
    // runs can spend four at most.
    EXPECT_LE(helped["boostersUsed"], 2 * 2);
    EXPECT_GT(helped["wins"], plain["wins"]);
}

TEST(BotCommand, WrongFlagsExitWith2) {
    // Missing levels or runs, a backward range, both level flags at once, and values out of range
    // or unknown; the boosters fail on name, repetition, missing count and a count of 100.
    for (const char* args :
         {"bot --runs 2", "bot --level 1", "bot --levels 3-1 --runs 1", "bot --level 1 --levels 1-2 --runs 1",
          "bot --level 1 --runs 1 --policy best", "bot --level 1 --runs 1 --jobs 0",
          "bot --level 1 --runs 1 --boosters hammer=1", "bot --level 1 --runs 1 --boosters spoon=1,spoon=2",
          "bot --level 1 --runs 1 --boosters spoon", "bot --level 1 --runs 1 --boosters spoon=100"})
        EXPECT_EQ(cli(args).status, 2) << args;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces stand for the end-of-stream iterator. A file that cannot be opened yields
    // an empty string, so the caller's content checks fail instead of this helper.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ReportCommand, WritesTheTableAndTheCurveOfASmallRun) {
    TempDir dir;
    const Ran ran = cli("report --levels 1-2 --runs 2 --jobs 2 --out '" + dir.path().string() + "'");
    ASSERT_EQ(ran.status, 0) << ran.out;
    const std::string page = readAll(dir.path() / "index.html");
    // Two levels at two runs each make the four runs.
    EXPECT_NE(page.find("<li>2 levels, 4 runs (policy greedy)</li>"), std::string::npos) << page;
    EXPECT_NE(page.find("<tr><td>1</td><td>2</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("<tr><td>2</td><td>2</td>"), std::string::npos) << page;
    const std::size_t svg = page.find("<svg");
    ASSERT_NE(svg, std::string::npos);
    // Searches from the start of the chart, so a match in the table above it does not count.
    EXPECT_NE(page.find("<title>win rate</title>", svg), std::string::npos);
    EXPECT_NE(page.find("<title>mean moves left on wins</title>", svg), std::string::npos);
    EXPECT_EQ(jsonLines(readAll(dir.path() / "ratings.jsonl")).size(), 2u);
}

// The two ratings overlap in level 2 alone, so the merge must give three levels and pool the runs
// of that one.
TEST(ReportCommand, MergesRatingsMadeApartAndNamesABrokenLine) {
    TempDir dir;
    const std::filesystem::path a = dir.path() / "a.jsonl", b = dir.path() / "b.jsonl";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // report command reads it.
    std::ofstream(a) << cli("bot --levels 1-2 --runs 1 --seed 3 --json").out;
    std::ofstream(b) << cli("bot --levels 2-3 --runs 1 --seed 9 --json").out;
    const Ran ran = cli("report --merge '" + a.string() + "' '" + b.string() + "' --out '" +
                        (dir.path() / "r").string() + "'");
    ASSERT_EQ(ran.status, 0) << ran.out;
    const std::vector<nlohmann::json> merged = jsonLines(readAll(dir.path() / "r" / "ratings.jsonl"));
    ASSERT_EQ(merged.size(), 3u);
    const std::vector<nlohmann::json> first = jsonLines(readAll(a)), second = jsonLines(readAll(b));
    EXPECT_EQ(merged[1]["level"], "2");
    EXPECT_EQ(merged[1]["runs"], 2);
    // Level 2 is the second line of the first file and the first line of the second. Its scores
    // are joined in the order the files are named, not sorted.
    EXPECT_EQ(merged[1]["scores"], nlohmann::json::array({first[1]["scores"][0], second[0]["scores"][0]}));
    EXPECT_EQ(merged[1]["wins"], first[1]["wins"].get<int>() + second[0]["wins"].get<int>());

    // Valid JSON that has a level but none of the results, so the failure comes from the content;
    // the status is 1, not the 2 of wrong flags.
    std::ofstream(b, std::ios::app) << "{\"level\": \"4\"}\n";
    EXPECT_EQ(cli("report --merge '" + b.string() + "' --out '" + (dir.path() / "r").string() + "'").status,
              1);
}

TEST(ValidateCommand, TheShippedLevelsPassAndABrokenFileIsNamedWithItsPlace) {
    const Ran shipped = cli("validate");
    EXPECT_EQ(shipped.status, 0) << shipped.out;
    EXPECT_NE(shipped.out.find(" level files, no faults\n"), std::string::npos) << shipped.out;

    TempDir dir;
    const std::filesystem::path broken = dir.path() / "broken.json";
    std::ofstream(broken) << R"({"name": 1})";
    // Never written, so the command meets a file it cannot read after one that lacks a field, and
    // has to go on past the first fault.
    const std::filesystem::path missing = dir.path() / "missing.json";
    const Ran ran = cli("validate '" + broken.string() + "' '" + missing.string() + "'");
    EXPECT_EQ(ran.status, 1);
    // The full text is compared: faults in the order of the arguments, each with file and place,
    // then the totals.
    EXPECT_EQ(ran.out, broken.string() + ": Objective: missing\n" + missing.string() +
                           ": file: cannot be read\n2 level files, 2 faults in 2 files\n");
}
// The shipped pack is what the generator draws from its seed: drawn again into a scratch folder, every
// level file, tutorial and the level-select table come out byte for byte as committed.
TEST(GenerateCommand, RedrawsTheShippedPackByteForByte) {
    TempDir dir;
    const Ran ran = cli("generate --out '" + dir.path().string() + "'");
    ASSERT_EQ(ran.status, 0) << ran.out;
    const std::filesystem::path shipped = std::filesystem::path(SUGARLANE_TEST_DATA_DIR) / "Data";
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Counted because the loop would pass without a single check if the folder were empty. It
    // walks the drawn files, so each is looked up among the committed ones.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "Data" / "level")) {
        ++files;
        const std::filesystem::path committed = shipped / "level" / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(committed)) << committed;
        EXPECT_EQ(read(entry.path()), read(committed)) << entry.path().filename();
    }
    EXPECT_EQ(files, 920 - 12);
    // The levels that bring in a mechanic, with their tutorials.
    int guides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "Data" / "guide")) {
        ++guides;
        // A missing committed file reads as empty text and so differs from any drawn tutorial that
        // has content.
        EXPECT_EQ(read(entry.path()), read(shipped / "guide" / entry.path().filename()))
            << entry.path().filename();
    }
    EXPECT_EQ(guides, 5);
    EXPECT_EQ(read(dir.path() / "Data" / "levelSelect.csv"), read(shipped / "levelSelect.csv"));
}

#endif

} // namespace
} // namespace sl::test
