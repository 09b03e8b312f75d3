/*
 * Gives progress tests a player's save in a temporary folder, with the objects that work on it and
 * a clock set by hand. open() builds them from the bottom up: settings store, key store, daily
 * tasks, user. Tests write raw values through store, act through user or tasks, and read back with
 * stored(). The user's hooks record sounds and count map refreshes and new levels instead of
 * reaching a real screen.
 */
#pragma once

#include "data/ChallengeStore.h"
#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "platform/DeviceClock.h"
#include "platform/SettingsStore.h"
#include "progress/UserManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace sl::test {

// Daily tasks used by the tests: two "start" tasks so progress can spill from one to the next.
inline constexpr const char* kChallengeTable = "Daily tasks\n"
                                               "id,titlekey,number,end\n"
                                               "1,pass,2,\n"
                                               "2,start,3,\n"
                                               "3,start,5,\n"
                                               "4,usegb,2,\n"
                                               "5,pass3,1,\n"
                                               "6,killhong,10,\n";

inline constexpr const char* kAwardTable = "Video rewards\n"
                                           "id,icon,inumber1,spaceTime,end\n"
                                           "1,6,20,300,\n"
                                           "2,7,1,600,\n";

// A temporary folder per test, removed afterwards.
class TempDir {
  public:
    // The process id keeps test programs that run side by side apart, and the test name separates
    // tests within one. GoogleTest has no current test outside a running one, so this object has
    // to be created inside a test or its fixture.
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("sugarlane-progress-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name, so a test starts with an
        // empty folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The player's progress on a save file, with a clock the test sets to the second. reopen() closes
// everything and opens the same file again, as a restart of the game would.
class ProgressTest : public ::testing::Test {
  protected:
    ProgressTest()
        : challengeTable(DataTable::parse(kChallengeTable, "Data/Challenge")),
          awardTable(DataTable::parse(kAwardTable, "Data/AwardCatalogue")) {
        // The tables are parsed before this call because tasks and user are built on them.
        open();
    }

    // Each object is built on the one before it. Calling this again while they are alive would
    // replace the store under the others, which is why reopen() takes them down first.
    void open() {
        store = SettingsStore::open(dir.path() / "save.db");
        db = std::make_unique<DbKeyStore>(*store);
        tasks = std::make_unique<ChallengeStore>(*db, challengeTable);
        UserManager::Hooks hooks;
        hooks.playSound = [this](std::string_view s) { sounds.emplace_back(s); };
        hooks.refreshMap = [this] { ++mapRefreshes; };
        hooks.newLevelOpens = [this] { ++newLevels; };
        user = std::make_unique<UserManager>(*db, clock, *tasks, awardTable, hooks);
        user->LoadFromStore();
    }

    // Closes in the reverse order of open(), so no object outlives the one below it. The clock,
    // the recorded sounds and the counters carry on across the restart.
    void reopen() {
        user.reset();
        tasks.reset();
        db.reset();
        store.reset();
        open();
    }

    // -999 marks a missing key, so tests can tell "never written" from 0.
    int stored(std::string_view key) const { return store->getInt(key, -999); }

    // Declared first and so destroyed last: the store has closed its file by the time the folder
    // is removed.
    TempDir dir;
    ManualDeviceClock clock;
    DataTable challengeTable;
    DataTable awardTable;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<DbKeyStore> db;
    std::unique_ptr<ChallengeStore> tasks;
    std::unique_ptr<UserManager> user;
    std::vector<std::string> sounds;
    int mapRefreshes = 0;
    int newLevels = 0;
};

} // namespace sl::test
