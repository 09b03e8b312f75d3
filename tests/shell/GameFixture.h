#pragma once

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/SettingsStore.h"
#include "platform/headless/RecordingAudio.h"
#include "shell/Game.h"
#include "shell/Scene.h"
#include "shell/SceneManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sl::test {

// A whole run of the game on the shipped data, a save in memory, a device clock the test sets and the
// recording audio backend. `prepare` fills the save before the game opens it.
class GameTest : public ::testing::Test {
  protected:
    using Prepare = std::function<void(SettingsStore&)>;

    // 2026-03-10 12:00 UTC: far from midnight, so a test's few seconds never cross a day.
    static constexpr std::int64_t kNow = 1'773'144'000;

    void make(Prepare prepare = {}, std::string locale = "en_US.UTF-8", std::string runLanguage = {}) {
        // One run at a time: the managers' handles belong to the run that made them.
        game.reset();
        auto save = SettingsStore::openInMemory();
        if (prepare)
            prepare(*save);
        store = save.get();
        auto device = std::make_unique<ManualDeviceClock>(kNow);
        clock = device.get();
        Services services;
        auto recording = std::make_unique<RecordingAudio>();
        audio = recording.get();
        services.audio = std::move(recording);
        game = std::make_unique<Game>(Game::Options{.dataDir = SUGARLANE_TEST_DATA_DIR,
                                                    .store = std::move(save),
                                                    .deviceClock = std::move(device),
                                                    .services = std::move(services),
                                                    .deviceLocale = std::move(locale),
                                                    .language = std::move(runLanguage)});
    }

    // A save that has been played: first-run grants made, levels up to `passed` won with two stars.
    static Prepare usedSave(int passed) {
        return [passed](SettingsStore& save) {
            save.setInt(DbKeys::DB_FirstLogin, 1);
            save.setInt(DbKeys::DB_FirstLogin1, 1);
            save.setString(DbKeys::DB_FirstLoginTime, "20260101");
            save.setInt(DbKeys::DB_iNowPassLevelID, passed);
            save.setInt(DbKeys::DB_LoveCount, 5);
            for (int level = 1; level <= passed; ++level)
                save.setInt(DbKeys::DB_LevelStar_(level), 2);
        };
    }

    // A new run on a copy of the save as this run left it (the game started again).
    void restart(std::string locale = "en_US.UTF-8") {
        const std::vector<SettingsStore::Entry> entries = store->entries();
        make(
            [entries](SettingsStore& save) {
                for (const auto& entry : entries) {
                    if (entry.kind == SettingsStore::Kind::Int)
                        save.setInt(entry.key, std::stoi(entry.value));
                    else if (entry.kind == SettingsStore::Kind::String)
                        save.setString(entry.key, entry.value);
                    else
                        save.setFloat(entry.key, std::stof(entry.value));
                }
            },
            std::move(locale));
    }

    // Start-up until the first real screen is up and no change of screen is running.
    void startUp() {
        game->Start();
        settle();
    }
    // Frames until no change of screen runs and the screen shown is not the start screen.
    void settle(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            game->frame();
            Scene* scene = game->scenes().current();
            if (scene && scene->type() != EnumSceneType::StartGame && scene->name() != "LoadingScene" &&
                !game->scenes().IsChanging() && !game->scenes().HasPrepared())
                return;
        }
        FAIL() << "no screen came up";
    }
    void seconds(double s) { game->clock().advanceSeconds(s); }

    Scene& current() const { return *game->scenes().current(); }
    EnumSceneType currentType() const { return game->scenes().current()->type(); }
    int stored(std::string_view key) const { return store->getInt(key, -999); }

    std::unique_ptr<Game> game;
    SettingsStore* store = nullptr;
    ManualDeviceClock* clock = nullptr;
    RecordingAudio* audio = nullptr;
};

} // namespace sl::test
