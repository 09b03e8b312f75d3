// The window's answer to a damaged save: the player is asked, a fresh start keeps the damaged file
// beside the new save under a dated name, and a refusal leaves it untouched.
#include "SdlFixture.h"
#include "platform/DataError.h"
#include "platform/SettingsStore.h"
#include "shell/Game.h"
#include "window/WindowGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace sl::test {
namespace {

// Writes a save through SettingsStore, overwrites a stretch of its bytes and constructs a
// WindowGame on it with a callback that accepts a fresh start, with one that declines, and with
// none. SetUp keeps the damaged bytes in damaged_, and the tests compare files with that copy byte
// for byte. The callback made in options() stores the offer in asked_, so an empty asked_
// afterwards means the question was not put.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DamagedSave : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        {
            // The inner scope ends the store's life before the file is read back, so damaged_
            // starts from what a closed store leaves on disk.
            auto store = SettingsStore::open(save_);
            for (int i = 0; i < 40; ++i)
                store->setString("Leaderboard_" + std::to_string(i), std::string(400, 'x'));
        }
        damaged_ = bytesOf(save_);
        // Overwrites bytes 8292 (2 * 4096 + 100) to 8591. The file must hold at least 8592 bytes,
        // or the fill would run past the end of the string.
        std::fill_n(damaged_.begin() + 2 * 4096 + 100, 300, '\x7f');
        std::ofstream(save_, std::ios::binary | std::ios::trunc) << damaged_;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    WindowGame::Options options(bool answer) {
        WindowGame::Options made;
        made.dataDir = SUGARLANE_TEST_DATA_DIR;
        made.savePath = save_;
        made.mute = true;
        made.offscreen = true;
        made.language = "German";
        made.now = [] { return std::int64_t{1'798'891'200}; }; // 2027-01-02 12:00:00 UTC
        made.askFreshStart = [this, answer](const DamagedSaveOffer& offer) {
            asked_ = offer;
            return answer;
        };
        return made;
    }

    // Must stay declared before save_, whose initializer reads it. The process id keeps test
    // processes running at once out of each other's folder.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("sugarlane-damaged-" + std::to_string(::getpid()));
    std::filesystem::path save_ = dir_ / "save.db";
    std::string damaged_;
    std::optional<DamagedSaveOffer> asked_;
};

TEST_F(DamagedSave, AFreshStartKeepsTheDamagedFileAsideAndPlaysOnANewSave) {
    {
        // The window lives in its own scope so that it is gone before the save is opened again
        // below.
        WindowGame window(options(true));
        window.start();
        for (int i = 0; i < 30; ++i)
            window.frame();
        window.game().store().setInt("db_gold", 77);
    }
    ASSERT_TRUE(asked_.has_value());
    EXPECT_EQ(asked_->title, "Dein Spielstand ist beschädigt") << "asked in the run's language";
    EXPECT_EQ(asked_->freshStart, "Neues Spiel");
    EXPECT_NE(asked_->text.find(save_.string()), std::string::npos) << "the offer names the file";
    const std::filesystem::path aside = save_.string() + ".damaged-2027-01-02-120000";
    EXPECT_EQ(bytesOf(aside), damaged_) << "the damaged save is kept whole";
    EXPECT_EQ(SettingsStore::open(save_)->getInt("db_gold", 0), 77) << "the game went on on a new save";
}

TEST_F(DamagedSave, DecliningLeavesTheDamagedFileUntouchedAndTheGameUnstarted) {
    EXPECT_THROW(WindowGame window(options(false)), SettingsStore::Damaged);
    EXPECT_TRUE(asked_.has_value());
    EXPECT_EQ(bytesOf(save_), damaged_);
    // SetUp leaves save.db alone in the folder, so a second entry would be a copy or a new save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "nothing set aside";
}

TEST_F(DamagedSave, WithoutAPlayerToAskTheSaveIsRefusedAsBefore) {
    WindowGame::Options unasked = options(true);
    unasked.askFreshStart = nullptr;
    EXPECT_THROW(WindowGame window(unasked), DataError);
    EXPECT_FALSE(asked_.has_value());
    EXPECT_EQ(bytesOf(save_), damaged_);
}

} // namespace
} // namespace sl::test
