#pragma once

#include "board/BoardSounds.h"
#include "data/ChallengeStore.h"
#include "data/DataManager.h"
#include "data/EnumSceneType.h"
#include "data/LevelManager.h"
#include "platform/ClipTable.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/headless/MemoryLeaderboard.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/headless/ScriptedFinger.h"
#include "play/LevelRecord.h"
#include "play/PlayContext.h"
#include "progress/UserManager.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UITemplates.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class BoardDriver;
class BoardScene;
class LevelHud;
class LevelRun;

// One level played without the shell's screens: the shipped tables, a save, the panel stack on a
// canvas of its own with the level's panels, the player's managers, headless services, the board and
// its level run, all on the fixed-step clock with a scripted finger. The headless tool and the
// tests play levels through it; what the shell would do on a change of screen is only recorded.
//
//   PlayStage stage({.seed = 7});
//   stage.Play(3);                          // the ready banner is up, the board builds
//   stage.driver().Swap(2, 4, MoveType::UP);
//   stage.clock.advanceSeconds(30);        // the level's own sequences run on
class PlayStage final {
  public:
    struct Options {
        std::filesystem::path dataDir = Resources::defaultDataRoot();
        // The player's save; a store in memory when none is given.
        std::unique_ptr<SettingsStore> store;
        std::uint64_t seed = 1;
        // The language column texts are read from.
        std::string language = "English";
    };

    explicit PlayStage(Options options);
    PlayStage();
    ~PlayStage();
    PlayStage(const PlayStage&) = delete;
    PlayStage& operator=(const PlayStage&) = delete;

    // Loads level n from its file, builds its board (in the frame after) and starts its level run.
    // A level that cannot be played throws its DataError.
    void Play(int levelNumber);
    // The same for a level file's text (the level number is n for the goal texts and the rewards).
    void PlayText(std::string_view text, const std::string& fileName, int levelNumber);
    // The game screen closes: the level run and the board go.
    void Leave();

    // What the shell would have done: sounds, music, screens asked for, in order.
    std::vector<std::string> sounds;
    std::vector<LevelMusic> music;
    std::vector<EnumSceneType> scenes;
    // Called after a screen change is recorded (the tool stops there).
    std::function<void(EnumSceneType)> onChangeScene;
    // The in-game display the next level run uses; nullptr: the level run's own stand-in.
    LevelHud* hud = nullptr;

    Resources resources;
    GameClock clock;
    Input input;
    ScriptedFinger finger{clock, input};
    Randoms randoms;
    std::unique_ptr<SettingsStore> store;
    ManualDeviceClock deviceClock;
    DataManager data;
    LevelManager level;
    ClipTable clips;
    UITemplates templates;
    UICanvas canvas;
    ScriptedAds ads;
    RecordingAnalytics analytics;
    MemoryLeaderboard leaderboard;
    LevelRecord record;

    UI& ui() { return *ui_; }
    UserManager& user() { return *user_; }
    BoardScene& board() { return *board_; }
    LevelRun& run() { return *run_; }
    BoardDriver& driver() { return *driver_; }
    bool playing() const { return run_ != nullptr; }
    Node& world() { return world_; }

  private:
    class Sounds final : public BoardSounds {
      public:
        explicit Sounds(std::vector<std::string>& played) : played_(played) {}
        void play(std::string_view key, int) override { played_.emplace_back(key); }

      private:
        std::vector<std::string>& played_;
    };

    void buildBoard();
    void startRun();

    std::string language_;
    Sounds boardSounds_{sounds};
    Node world_;
    std::unique_ptr<UI> ui_;
    std::unique_ptr<ChallengeStore> challenges_;
    std::unique_ptr<UserManager> user_;
    std::unique_ptr<BoardScene> board_;
    std::unique_ptr<LevelRun> run_;
    std::unique_ptr<BoardDriver> driver_;
};

} // namespace sl
