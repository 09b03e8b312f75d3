/*
 * Sends events through LocalAnalytics into a folder made for the running test, then reads the
 * lines back. One test puts symbolic links where the log belongs; the other sends more than the
 * limit allows and follows the lines into the older file, named like the log with .1 added. The
 * folder is cleared before and after, so no earlier run can leave lines that would be counted.
 */
#include "platform/local/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace sl {
namespace {

class LocalAnalyticsFile : public ::testing::Test {
  protected:
    LocalAnalyticsFile() {
        dir = std::filesystem::temp_directory_path() /
              ("sugarlane-analytics-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~LocalAnalyticsFile() override { std::filesystem::remove_all(dir); }

    static std::string text(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::string> events(const std::filesystem::path& path) {
        std::vector<std::string> names;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line)["event"]);
        return names;
    }

    std::filesystem::path dir;
    std::filesystem::path file() const { return dir / LocalAnalytics::kFileName; }
};

TEST_F(LocalAnalyticsFile, ALinkInTheFilesPlaceIsNeverFollowed) {
    const auto victim = dir / "notes.txt";
    { std::ofstream(victim) << "mine\n"; }
    // A link to nothing is a case of its own: opening it for writing in the ordinary way would
    // create the target.
    const auto missing = dir / "created-through-a-link";
    for (const auto& target : {victim, missing}) {
        // Removes the link of the round before and not what it points to, so victim keeps its text
        // for the check at the end.
        std::filesystem::remove(file());
        std::filesystem::create_symlink(target, file());
        LocalAnalytics(file()).event("Start");
        EXPECT_TRUE(std::filesystem::is_symlink(file()));
    }
    EXPECT_EQ(text(victim), "mine\n");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(LocalAnalyticsFile, TheFileStaysWithinItsLimitAndKeepsTheLatestLines) {
    // A link where the older file goes is replaced, not written through.
    const auto victim = dir / "notes.txt";
    { std::ofstream(victim) << "mine\n"; }
    std::filesystem::create_symlink(victim, file().string() + ".1");

    constexpr std::uintmax_t kLimit = 400;
    LocalAnalytics sink(
        file(), [] { return std::int64_t{1767225600}; }, kLimit);
    std::vector<std::string> sent;
    for (int i = 0; i < 40; ++i) {
        sent.push_back("Level_" + std::to_string(i));
        sink.event(sent.back());
        // Checked after each event, because a file that outgrew the limit and was cut later would
        // pass a single check at the end.
        EXPECT_LE(std::filesystem::file_size(file()), kLimit) << i;
    }
    EXPECT_EQ(text(victim), "mine\n");
    const auto older = std::filesystem::path(file().string() + ".1");
    ASSERT_FALSE(std::filesystem::is_symlink(older));
    EXPECT_LE(std::filesystem::file_size(older), kLimit);

    // The two files hold the latest events in order, the newest last.
    std::vector<std::string> kept = events(older);
    for (const std::string& name : events(file()))
        kept.push_back(name);
    ASSERT_FALSE(kept.empty());
    EXPECT_GT(kept.size(), 2u);
    // Compared from the back: Level_39, Level_38 and so on without a gap. How many of the oldest
    // events were dropped is left open.
    EXPECT_TRUE(std::equal(kept.rbegin(), kept.rend(), sent.rbegin()));
}

} // namespace
} // namespace sl
