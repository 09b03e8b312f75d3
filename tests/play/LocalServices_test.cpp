/*
 * Exercises the file-backed leaderboard and analytics against real files in a temporary directory.
 * Scores go through a settings store that is closed and reopened, while analytics events are read
 * back from disk as JSON lines, so the tests judge what was stored and not what the objects
 * remember. Each test gets its own directory, removed when the fixture is destroyed.
 */
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalLeaderboard.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sl::test {
namespace {

class LocalServicesTest : public ::testing::Test {
  protected:
    LocalServicesTest() {
        // The process id keeps parallel runs apart and the counter keeps tests within one process
        // apart.
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("sugarlane-local-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
    }
    ~LocalServicesTest() override { std::filesystem::remove_all(dir); }

    // Parsing throws on a malformed line, so a damaged record fails the test. A file that cannot
    // be opened gives an empty list.
    std::vector<nlohmann::json> lines(const std::filesystem::path& file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::filesystem::path dir;
};

TEST_F(LocalServicesTest, TheLeaderboardKeepsTheBestScoreInTheSaveAcrossRestarts) {
    const auto save = dir / "save.db";
    {
        // The scope closes the store before the save is opened a second time. The board refers to
        // the store, so it is declared after it and destroyed first.
        auto store = SettingsStore::open(save);
        LocalLeaderboard board(*store);
        board.reportScore("leaderboard_hight_score", 1200);
        board.reportScore("leaderboard_hight_score", 800);
        board.reportScore("leaderboard_hight_score", -5);
        board.reportScore("other", 3);
        EXPECT_EQ(board.bestScore("leaderboard_hight_score"), 1200);
        // Of the three reports to this board, 1200 and 800 count and -5 does not. The lower 800 is
        // counted without replacing the best score.
        EXPECT_EQ(board.reports("leaderboard_hight_score"), 2);
    }
    // The save opens again (it holds nothing but its settings) with the board in it.
    auto store = SettingsStore::open(save);
    LocalLeaderboard board(*store);
    EXPECT_EQ(board.bestScore("leaderboard_hight_score"), 1200);
    EXPECT_EQ(board.bestScore("other"), 3);
    EXPECT_EQ(board.bestScore("never"), 0);
    board.reportScore("leaderboard_hight_score", 1500);
    EXPECT_EQ(board.bestScore("leaderboard_hight_score"), 1500);
}

TEST_F(LocalServicesTest, AnalyticsAppendOneJsonLinePerEventBesideTheSaveAndNeverASecret) {
    const auto file = LocalAnalytics::BesideSave(dir / "save.db");
    EXPECT_EQ(file, dir / "analytics.jsonl");
    // A fixed time source makes the recorded time predictable.
    LocalAnalytics sink(file, [] { return std::int64_t{1767225600}; });
    sink.event("2");
    sink.event("Revival:R_BuyRe_A:Level_7",
               {{"level", "7"}, {"purchaseToken", "abc123"}, {"Receipt", "xyz"}});
    sink.levelRecord({{"win", "1"}, {"goals", "A#0|B#2"}, {"password", "hunter2"}});
    // The sink is still alive here, so its events must already have reached the file.
    const auto written = lines(file);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0]["event"], "2");
    EXPECT_EQ(written[0]["time"], 1767225600);
    EXPECT_EQ(written[1]["params"]["level"], "7");
    // The key decides what is replaced, in event parameters and level records alike; level and
    // goals pass through unchanged.
    EXPECT_EQ(written[1]["params"]["purchaseToken"], LocalAnalytics::kRedacted);
    EXPECT_EQ(written[1]["params"]["Receipt"], LocalAnalytics::kRedacted);
    EXPECT_EQ(written[2]["record"]["goals"], "A#0|B#2");
    EXPECT_EQ(written[2]["record"]["password"], LocalAnalytics::kRedacted);
    std::ifstream raw(file);
    // The whole raw text is searched, so a value that leaked into some other field would be found
    // too.
    const std::string text((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    for (const char* secret : {"abc123", "xyz", "hunter2"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask keeps the permission bits, and 0600 lets only the owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A second sink on the same file appends.
    LocalAnalytics(file).event("3");
    EXPECT_EQ(lines(file).size(), 4u);
}

TEST_F(LocalServicesTest, AnUnwritableAnalyticsFileDropsEventsAndSaysSoOnce) {
    LogCapture log;
    // The parent folders do not exist, so the file cannot be opened. Two events follow, yet one
    // warning is expected.
    LocalAnalytics sink(dir / "missing" / "folder" / "analytics.jsonl");
    sink.event("2");
    sink.event("3");
    int warnings = 0;
    for (const std::string& line : log.lines())
        warnings += line.find("cannot write") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace sl::test
