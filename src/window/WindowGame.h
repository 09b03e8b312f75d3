#pragma once

#include "platform/WebPageOpener.h"
#include "window/DamagedSaveOffer.h"
#include "window/ScriptedDrag.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sl {

class DragPlayer;
class FontBook;
class Game;
class GameScreenWatch;
class PanelAnswers;
class GameView;
class LocalAdService;
class LocalPurchaseService;
class Scene;
class SdlAudio;
class SdlInput;
class SdlRenderer;
class SdlSystem;
class SdlWindow;
class SettingsStore;

// The game in a window: SDL's window, renderer, input and mixer around one Game, driven in real time
// until the window closes, or, for a screenshot, on the fixed step with SDL's offscreen driver until
// the given game time, when the frame is saved as a PNG.
//
//   WindowGame window(options);
//   return window.run();
class WindowGame final {
  public:
    struct Options {
        std::filesystem::path dataDir;
        std::filesystem::path savePath; // empty: a save in memory (tests)
        std::uint64_t seed = 1;
        // Opens the game screen of this level at once, without asking for a life (0: the normal start).
        int level = 0;
        // A language column for this run only ("" none).
        std::string language;
        // No sound this run.
        bool mute = false;
        // Saves the frame at `after` seconds of game time and ends the run.
        std::optional<std::filesystem::path> screenshot;
        double after = 1;
        std::vector<ScriptedDrag> drags;
        // At the end of the run, the board, moves, score, stars and goals of the game screen are
        // printed as the headless tool prints them.
        bool printBoard = false;
        // The scripted player skips the level's tutorial (without it a run with drags follows it,
        // tapping its next buttons and the panda icon as the headless tool does).
        bool skipTutorial = false;
        int width = 540;
        int height = 960;
        // The fixed step and SDL's offscreen driver without a screenshot (tests).
        bool offscreen = false;
        // The game's own page, which the rate prompt opens in the desktop's browser (a screenshot or
        // offscreen run only records it).
        std::string gamePage = std::string(kDefaultGamePage);
        // Asks the player whether to start afresh when the save is damaged: true sets the damaged
        // file aside under a dated name and starts on a new save. Unset, a damaged save is refused
        // like any other that cannot be used (screenshots, tests).
        std::function<bool(const DamagedSaveOffer&)> askFreshStart;
        // The device's time in seconds since 1970, for the set-aside file's name.
        std::function<std::int64_t()> now;
    };

    // Opens the window and the save and builds the game (not started). Throws DataError for a save or
    // data that cannot be used (a damaged save only when the player declines a fresh start) and
    // SdlError when there is no window to be had.
    explicit WindowGame(Options options);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Starts the game and runs it to the end: 0 when the window closed or the screenshot was saved.
    int run();

    // The steps of run, for tests: start-up, then one frame (drawn, not presented).
    void start();
    void frame();
    bool quitRequested() const;

    Game& game() const { return *game_; }
    SdlWindow& window() const { return *window_; }
    SdlRenderer& renderer() const { return *renderer_; }
    GameView& view() const { return *view_; }
    // The advertisements of the window: videos play as a full-screen overlay.
    LocalAdService& ads() const { return *ads_; }
    LocalPurchaseService& purchases() const { return *purchases_; }
    // Game time of the game screen's first frame, once one is up (the --level one when a level is set).
    std::optional<double> gameScreenStart() const;
    // Frames since the game screen's first frame (0 in it), once one is up.
    std::optional<std::uint64_t> gameScreenFrames() const;
    // The game screen's board, moves, score, stars and goals as the headless tool prints them; a
    // line saying there is none when no game screen is up.
    void printBoard(std::ostream& out) const;

  private:
    std::unique_ptr<SettingsStore> openSave() const;
    void onInputPhase();
    void videoFrame();
    void purchaseFrame();
    void saveScreenshot() const;

    Options options_;
    std::unique_ptr<SdlSystem> sdl_;
    std::unique_ptr<SdlWindow> window_;
    std::shared_ptr<FontBook> fonts_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<DragPlayer> drags_;
    LocalAdService* ads_ = nullptr;             // owned by the game's services
    LocalPurchaseService* purchases_ = nullptr; // owned by the game's services
    SdlAudio* audio_ = nullptr;                 // owned by the game's services
    // The first game screen: the drags follow it.
    std::unique_ptr<GameScreenWatch> watch_;
    // A scripted run (drags given) answers the hint and unlock panels as the headless tool does.
    std::unique_ptr<PanelAnswers> panels_;
};

} // namespace sl
