#pragma once

#include "platform/GameClock.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "play/PlayContext.h"
#include "play/PlayFlags.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sl {

class BossLevel;
class DataManager;
class LevelGoals;
class LoseCharacter;
class LevelHud;
class LevelManager;
class PassLevel;
class Reshuffle;
class ResultCheck;
class WinScreen;
class WinSequence;

// One level from the game screen's start until the player leaves it: the level controller above the
// board. It opens the ready banner, sets up the goals with their counters, counts them down as the
// board reports removed pieces, declares the win when the last goal icon lands and plays the win
// sequence to the win screen, runs the result check when the moves run out, reshuffles dead boards,
// keeps the idle-hint timer, and plays the boss and character levels. The board's half of the
// controller, its flags and queries, is PassLevel; this half reaches the panels, the in-game display,
// the player's managers and the outside services. Reached through LevelRun::action while it lives.
//
//   LevelRun run(context);   // after the board's Start: the level is loaded
//   run.Start();             // the ready banner opens; goals are set up once the board is in
class LevelRun final {
  public:
    static inline LevelRun* action = nullptr;

    // The hint period in ticks of 0.1 s, and how far a hint due during a reshuffle is put back.
    static constexpr double kHintTick = 0.1;
    static constexpr int kHintDelayDuringShuffle = 20;

    // hud: the in-game display; without one the level run keeps a plain move label of its own.
    explicit LevelRun(PlayContext context, LevelHud* hud = nullptr);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // Step 1, the start: flags cleared, the ready banner opened, the hint timer started, the boosters
    // held noted for analytics. The goals follow on the first frame at which the level is loaded and
    // the display exists.
    void Start();
    // Goal set-up, every frame until it has run once.
    void Update();

    // The ready banner has closed (its exit has ended): the level hint, when the level has one, opens
    // 0.1 s later.
    void ReadyBannerClosed();

    // The lose panel, by its panel type (also at once from a reshuffle that cannot succeed).
    void OpenLosePanel();
    // The booster bar set just above the board and the goal counters in the band left above it, so
    // no empty band opens on any board size and nothing covers the board.
    void LayOutAroundBoard();
    // The main character's lose animation beside the goal counters, as the lose panel opens.
    void PlayLoseAnimation();
    const LoseCharacter* loseCharacter() const { return loseCharacter_.get(); }

    // The hint timer (CandyTipUpdate) and its reset.
    Sequence CandyTipUpdate();
    void ResetNowbCheckTipTime();

    // Sounds and music through the shell's players.
    void Sound(const std::string& key) const;
    void Music(LevelMusic music) const;
    void ChangeScene(EnumSceneType scene) const;
    // A language key's text in the player's language.
    std::string Text(const std::string& key) const;

    // Set-up still pending (isUpdate).
    bool isUpdate = true;
    // Requests made by panel type, remembered for the headless tool: the continue offer and the
    // lose panel (either may have no class registered yet).
    int offersOpened = 0;
    bool losePanelRequested = false;
    PlayFlags flags;

    // What the level run starts when the hint is due: the dead-board test with the hint mark.
    std::function<void()> showHint;
    // The tutorial's steps at the banner's close (Guide.StartGuide, installed by the level's Guide;
    // without one it does nothing). NextGuide2 opens the level's hint panel 0.1 s later
    // (HintPanel.NextGuide2).
    std::function<void()> StartGuide;
    std::function<void()> NextGuide2;
    // The ready banner is closing: a level with a hint will open it once the banner has gone, and
    // until then the hint is due (the tutorial waits for it instead of showing a step under it).
    void BannerClosing();
    bool hintDue() const { return hintDue_; }
    // The daily tasks' first task when the win banner switches them on (InitGame.AddChallenge, which
    // the game screen installs; 1 asks for the first task). May be empty.
    std::function<void(int)> AddChallenge;

    PlayContext& context() { return context_; }
    BoardScene& board() const { return context_.board; }
    PassLevel& passLevel() const;
    LevelManager& level() const;
    DataManager& data() const;
    UI& ui() const { return context_.ui; }
    GameClock& clock() const;
    LevelHud& hud() const { return *hud_; }
    Node& root() const { return *root_; }
    SequenceOwner& sequences() { return sequences_; }

    LevelGoals& goals() const { return *goals_; }
    WinSequence& win() const { return *win_; }
    WinScreen& winScreen() const { return *winScreen_; }
    ResultCheck& result() const { return *result_; }
    Reshuffle& reshuffle() const { return *reshuffle_; }
    BossLevel& boss() const { return *boss_; }

  private:
    void attachHud(LevelHud& hud);
    void hudGone();
    void installBoardHooks();
    void removeBoardHooks();
    Sequence openHintLater();
    bool outsideBlocking() const;

    PlayContext context_;
    bool hintDue_ = false;
    std::unique_ptr<LevelHud> ownHud_;
    LevelHud* hud_ = nullptr;
    Node* root_ = nullptr;
    std::unique_ptr<LevelGoals> goals_;
    std::unique_ptr<WinSequence> win_;
    std::unique_ptr<WinScreen> winScreen_;
    std::unique_ptr<ResultCheck> result_;
    std::unique_ptr<Reshuffle> reshuffle_;
    std::unique_ptr<BossLevel> boss_;
    // Made when the level is lost; it stands on the goal counters' bar, so it goes before them.
    std::unique_ptr<LoseCharacter> loseCharacter_;
    GameClock::HookId hook_ = 0;
    std::uint64_t removeListener_ = 0;
    bool started_ = false;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
