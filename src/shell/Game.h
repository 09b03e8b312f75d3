#pragma once

#include "platform/ClipTable.h"
#include "platform/GameClock.h"
#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "ui/UIContext.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sl {

class BaseUIAnimation;
class ChallengeRules;
class ChallengeStore;
class DataManager;
class DeviceClock;
class GameController;
class GameControllerStart;
class InitGame;
class LanguageSettings;
class LevelRecord;
class LevelManager;
class LivesClock;
class PayManager;
class MusicController;
class SceneManager;
class SettingsStore;
class SoundController;
class SoundSettings;
class UI;
class UIManager;
class UITemplates;
class UserManager;
struct RunFlags;

// One run of the game: the composition root that owns every long-lived manager, from the clock and
// the save to the panel stack and the screens. The window and the headless tool each make one; tests
// make a fresh one per test, so nothing carries over between them.
//
//   Game game({.store = SettingsStore::openInMemory(), .deviceLocale = "de_DE.UTF-8"});
//   game.Start();                  // tables, language, the save's start-up, the start screen
//   game.clock().advanceSeconds(1); // the first real screen is up
class Game final {
  public:
    // A level whose game screen is the first screen after start-up (the window's --level, the
    // headless play): no level panel, so no life is asked for.
    struct DirectLevel {
        int number = 0;
        // A level file's text played instead of the level's own file (the headless --level-file),
        // named by fileName in its data errors; nothing: the level's file. An empty text is a file
        // that holds nothing, and is reported as such.
        std::optional<std::string> text;
        std::string fileName;
    };

    struct Options {
        std::filesystem::path dataDir = Resources::defaultDataRoot();
        // The player's save; a store in memory when none is given.
        std::unique_ptr<SettingsStore> store;
        // The device's date and time; the real clock when none is given.
        std::unique_ptr<DeviceClock> deviceClock;
        // The outside services; the headless ones (recording audio) for any left empty.
        Services services;
        std::uint64_t seed = 1;
        // The device's locale name; nothing: LC_ALL, LC_MESSAGES or LANG.
        std::optional<std::string> deviceLocale;
        // A language column for this run only, never stored (the window's --lang).
        std::string language;
        // No sound or music this run, whatever the switches say (the window's --mute).
        bool mute = false;
        GameClock::Mode clockMode = GameClock::Mode::FixedStep;
        Vec2 screenSize{540, 960};
        // The game's own page, which the rate prompt opens.
        std::string gamePage = std::string(kDefaultGamePage);
    };

    // Builds the managers; a broken panel list or loading layout is a DataError.
    explicit Game(Options options);
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Start-up: the start screen, the tables and the language, the save's start-up steps, then the
    // loading display that brings up the first real screen over the next frames. A table that cannot
    // be read is a DataError thrown from here, before any screen is built on it.
    void Start();
    // Asks, before Start, for the level start-up opens straight away.
    void OpenLevelAtStart(DirectLevel level);
    const std::optional<DirectLevel>& directLevel() const { return directLevel_; }
    // The level text the next game screen plays instead of the level's file, once; nothing when the
    // file is to be read.
    std::optional<DirectLevel> TakeDirectLevelText();

    // One frame of the clock. A data error met on the way (a panel's broken layout, a picture the
    // window cannot draw) ends that frame; the player is taken to the map, which shows the message.
    void frame();
    // The same through GameClock::advanceToDue: headless, the frames where nothing is due up to the
    // next that has work (or the first whose time reaches `until`) pass, and that one runs.
    void frameToDue(double until);
    // The app lost (true) or regained (false) the focus.
    void OnApplicationPause(bool paused);

    // What the backends feed each frame: called after the input's edges are cleared.
    std::function<void(Input&)> inputFeed;
    // When the feed next has something to give (GameClock::Wake); without it the feed is asked
    // every frame.
    GameClock::Wake inputFeedWake;
    // The platform asks the app to end (the window's close button): the leave confirmation opens, and
    // a second request while it shows ends the app at once. Also read from the input each frame.
    void OnQuitRequest();
    // Ends the app as leaving it normally would: the save is told the app went to the background.
    void Quit();
    // The app is to end (the leave or quit confirmation, or a second close request); the window
    // closes on it.
    bool quitRequested = false;

    GameClock& clock() { return clock_; }
    Input& input() { return input_; }
    Services& services() { return services_; }
    Randoms& randoms() { return randoms_; }
    SettingsStore& store() { return *store_; }
    const DeviceClock& deviceClock() const { return *deviceClock_; }
    DeviceClock& deviceClock() { return *deviceClock_; }
    const Resources& resources() const { return resources_; }
    Vec2 screenSize() const { return screenSize_; }

    DataManager& data() { return *data_; }
    LevelManager& level() { return *level_; }
    // The player's managers exist from start-up on (they need the tables); std::logic_error before.
    UserManager& user();
    LivesClock& lives();
    // The video and purchase dispatcher, made with the player's managers.
    PayManager& pay();
    // The daily tasks, made with the player's managers.
    ChallengeRules& tasks();
    const std::string& gamePage() const { return gamePage_; }
    RunFlags& flags() { return *flags_; }
    SoundSettings& soundSettings() { return *soundSettings_; }
    LanguageSettings& language() { return *language_; }
    SoundController& sound() { return *sound_; }
    MusicController& music() { return *music_; }
    // The analytics record of the level being played (the level panel resets it).
    LevelRecord& record() { return *record_; }
    const ClipTable& clips() const { return clips_; }
    UITemplates& templates() { return *templates_; }
    UI& ui() { return *ui_; }
    UIManager& uiManager() { return *uiManager_; }
    BaseUIAnimation& animation() { return *animation_; }
    GameController& controller() { return *controller_; }
    SceneManager& scenes() { return *scenes_; }
    GameControllerStart& start() { return *start_; }
    InitGame& initGame() { return *initGame_; }
    UIContext uiContext();

    // Start-up's steps that need the tables: the clip table, then the player's managers.
    void loadClips();
    void createPlayer();

  private:
    // A data error met in the frame ends it and takes the player to the map, which shows it.
    void guardedFrame(const std::function<void()>& step);
    void registerPanels();
    // The video and purchase dispatcher and the out-of-moves panels that use it.
    void createPay();
    // The panels around a level (level panel, hint, pause, confirmations, booster shop) and the
    // replay help of the level's loading.
    void createLevelPanels();
    // The daily tasks and their panels, with the rate prompt.
    void createTasks();

    Vec2 screenSize_;
    std::string gamePage_;
    std::optional<DirectLevel> directLevel_;
    bool directTextTaken_ = false;
    Resources resources_;
    GameClock clock_;
    Input input_;
    Services services_;
    Randoms randoms_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<DeviceClock> deviceClock_;
    std::unique_ptr<DataManager> data_;
    std::unique_ptr<LevelManager> level_;
    std::unique_ptr<RunFlags> flags_;
    std::unique_ptr<LevelRecord> record_;
    std::unique_ptr<ChallengeStore> challenges_;
    std::unique_ptr<UserManager> user_;
    std::unique_ptr<ChallengeRules> tasks_;
    std::unique_ptr<LivesClock> lives_;
    std::unique_ptr<PayManager> pay_;
    std::unique_ptr<SoundSettings> soundSettings_;
    std::unique_ptr<LanguageSettings> language_;
    std::unique_ptr<SoundController> sound_;
    std::unique_ptr<MusicController> music_;
    ClipTable clips_;
    std::unique_ptr<UITemplates> templates_;
    std::unique_ptr<UI> ui_;
    std::unique_ptr<UIManager> uiManager_;
    std::unique_ptr<BaseUIAnimation> animation_;
    std::unique_ptr<GameController> controller_;
    std::unique_ptr<GameControllerStart> start_;
    std::unique_ptr<InitGame> initGame_;
    // Last, so the screens go before everything they use.
    std::unique_ptr<SceneManager> scenes_;
};

} // namespace sl
