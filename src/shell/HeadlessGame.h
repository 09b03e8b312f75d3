#pragma once

#include "board/MoveType.h"
#include "board/Position.h"
#include "platform/DeviceClock.h"
#include "platform/Resources.h"
#include "platform/headless/ScriptedFinger.h"
#include "play/PanelAnswers.h"
#include "shell/Game.h"
#include "shell/GameScreenWatch.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace sl {

class BoardDriver;
class BoardScene;
class GameScene;
class Guide;
class LevelRun;
class ScriptedAds;
class SettingsStore;
class SkillLevel;

// The game headless: the one Game, on the fixed-step clock with the headless services, a scripted
// finger as its only input and a device clock that runs with game time. The headless tool, the level
// tests and the level benchmarks play through it, and the panels that wait for a tap (the level hint,
// an unlocked booster) are answered as a player would.
//
//   HeadlessGame headless({.seed = 7});
//   headless.PlayLevel({.number = 8});     // start-up, then straight to the level's game screen
//   headless.driver().Swap(2, 4, MoveType::UP);
class HeadlessGame final {
  public:
    struct Options {
        std::filesystem::path dataDir = Resources::defaultDataRoot();
        // The player's save; a store in memory when none is given.
        std::unique_ptr<SettingsStore> store;
        std::uint64_t seed = 1;
        // The device's date and time at the start; it then runs with game time.
        std::int64_t startTime = 1'767'225'600; // 2026-01-01 00:00 UTC
        // The device's time zone: its local time is UTC plus this many seconds.
        std::int64_t utcOffset = 0;
        // A language column for this run only.
        std::string language = "English";
        // The hint and unlock panels and the tutorial's steps are answered (off: a test answers them
        // itself): a step's next button tapped, the panda icon tapped on pandaTaps panda steps
        // (PanelAnswers::kEveryPandaStep: all), or with skipTutorial the tutorial skipped.
        bool answerPanels = true;
        // Frames in which nothing is due pass without being run (GameClock::setSkipIdleFrames).
        bool skipIdleFrames = true;
        bool skipTutorial = false;
        int pandaTaps = PanelAnswers::kEveryPandaStep;
    };

    explicit HeadlessGame(Options options);
    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Start-up with the level's game screen as the first screen, then frames until its board is built.
    // A table, level or level text that cannot be used throws its DataError.
    void PlayLevel(Game::DirectLevel level, double maxSeconds = 60);
    // The two halves of PlayLevel: start-up (the player's managers exist after it), and the frames
    // until the level's board is built and its level run started.
    void Start(Game::DirectLevel level);
    // Start-up as a launch of the app has it, then frames until the map is up. A fresh save's first
    // launch, which start-up sends into level 1, is taken on to the map. A table that cannot be used
    // throws its DataError.
    void StartOnMap(double maxSeconds = 60);
    void WaitForLevel(double maxSeconds = 60);
    // Where the level leaves the player: the board takes a swap (Board), or a tutorial step waits for
    // a tap on the panda icon that will not come (Panda), or neither within maxSeconds (Timeout).
    enum class Turn { Board, Panda, Timeout };
    Turn WaitForTurn(double maxSeconds = 60);
    // One frame of the game.
    void frame() { game_->frame(); }
    void seconds(double s);

    Game& game() { return *game_; }
    GameClock& clock() { return game_->clock(); }
    ScriptedFinger& finger() { return finger_; }
    ScriptedAds& ads() { return *ads_; }
    ManualDeviceClock& deviceClock() { return *deviceClock_; }
    const GameScreenWatch& screenWatch() const { return watch_; }
    PanelAnswers& panels() { return panels_; }

    // The game screen of the level while it is up.
    GameScene* gameScreen() const;
    BoardScene& board() const;
    LevelRun& run() const;
    SkillLevel& boosters() const;
    // The level's tutorial controller (nullptr without a game screen).
    Guide* guide() const;
    // The swap a shown tutorial swap step waits for: the cell to drag and its direction.
    std::optional<std::pair<Position, MoveType>> tutorialSwap() const;
    BoardDriver& driver();
    // The frame of the game screen at which each press of the finger came, in order.
    const std::vector<std::uint64_t>& pressFrames() const { return pressFrames_; }

  private:
  public:
    struct Made;

  private:
    HeadlessGame(Made made, const Options& options);
    void onInputPhase();

    ManualDeviceClock* deviceClock_ = nullptr; // owned by the game
    ScriptedAds* ads_ = nullptr;               // owned by the game's services
    std::unique_ptr<Game> game_;
    ScriptedFinger finger_;
    GameScreenWatch watch_;
    PanelAnswers panels_;
    bool answerPanels_;
    std::int64_t startTime_;
    std::vector<std::uint64_t> pressFrames_;
    std::unique_ptr<BoardDriver> driver_;
    const BoardScene* driverBoard_ = nullptr;
};

} // namespace sl
