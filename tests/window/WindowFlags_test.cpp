// The window binary's flags end to end: a screenshot run keeps off the player's own save unless it is
// given one.
#include "platform/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace sl::test {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WindowFlagsTest : public ::testing::Test {
  protected:
    WindowFlagsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sugarlane-flags-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        // Where the player's own save lies for the runs below.
        playerSave = dir / "data" / "sugarlane" / "save.db";
    }
    ~WindowFlagsTest() override { std::filesystem::remove_all(dir); }

    // Runs the game with a home of its own; returns its exit status.
    int run(const std::string& flags) const {
        const std::string command = "XDG_DATA_HOME='" + (dir / "data").string() + "' HOME='" + dir.string() +
                                    "' '" SUGARLANE_WINDOW_BINARY "' --data-dir '" SUGARLANE_TEST_DATA_DIR
                                    "' --log-level off " +
                                    flags + " > '" + (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path dir;
    std::filesystem::path playerSave;
};

TEST_F(WindowFlagsTest, AScreenshotWithoutASaveLeavesThePlayersSaveAlone) {
    const std::filesystem::path shot = dir / "shot.png";
    // No save yet: none is made.
    ASSERT_EQ(run("--level 1 --screenshot '" + shot.string() + "' --after 0.5"), 0)
        << readFile(dir / "out.txt");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_FALSE(std::filesystem::exists(playerSave.parent_path()));

    // A save of the player's: neither read into the run nor changed by it.
    SettingsStore::open(playerSave)->setInt("db_gold", 777);
    const std::string before = readFile(playerSave);
    std::filesystem::remove(shot);
    ASSERT_EQ(run("--level 3 --screenshot '" + shot.string() + "' --after 0.5"), 0)
        << readFile(dir / "out.txt");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(readFile(playerSave), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(playerSave.parent_path()), {}), 1)
        << "files were added beside the player's save";
}

TEST_F(WindowFlagsTest, AScreenshotWithASavePlaysOnThatSave) {
    const std::filesystem::path given = dir / "given" / "save.db";
    ASSERT_EQ(run("--save '" + given.string() + "' --level 1 --screenshot '" + (dir / "shot.png").string() +
                  "' --after 0.5"),
              0)
        << readFile(dir / "out.txt");
    EXPECT_TRUE(std::filesystem::exists(given));
    EXPECT_FALSE(std::filesystem::exists(playerSave.parent_path()));
}

} // namespace
} // namespace sl::test
