#pragma once

#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "play/LevelHud.h"
#include "progress/Boosters.h"
#include "ui/BaseUI.h"
#include "ui/HudFillBar.h"
#include "ui/UIPanelType.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sl {

class AdService;
class AnalyticsSink;
class ClipPlayer;
class ClipTable;
class DataManager;
class DeviceClock;
class LevelManager;
class Node;
class UI;

// The in-game display around the board (the screen GamePanelUI of the screen manager): the move
// counter with its badge, the score with its three-star bar, the level caption, the pause button and
// the booster bar with its dark mask. It keeps no game state beyond a few latches: every number comes
// from the level manager and the level controller. Two of its operations are game logic: showing a
// move count of 0 or less starts the level run's result check, and the pause rules decide when the
// game may pause. Reached through `action` while it lives.
class GamePanelUI final : public BaseUI, public LevelHud {
  public:
    static inline GamePanelUI* action = nullptr;

    // Layout paths below the screen's root (assets/Prefabs/UI/GamePanelUI.json).
    static constexpr const char* kMovesText = "Top/Moves/imovetext";
    static constexpr const char* kMovesCaption = "Top/Moves/MovesCaption";
    static constexpr const char* kMovesImg = "Top/Moves/Moves_Img";
    static constexpr const char* kAddMove3 = "Top/Moves/AddMove3";
    static constexpr const char* kAddMove5 = "Top/Moves/AddMove5";
    static constexpr const char* kScoreText = "Top/Score/GameScoreText";
    static constexpr const char* kScoreprogress = "Top/Score/Scoreprogress";
    static constexpr const char* kStars = "Top/Score/Stars";
    static constexpr const char* kLevelText = "Top/Score/lvtext";
    static constexpr const char* kPauseButton = "Top/PauseButton";
    static constexpr const char* kTop = "Top";
    static constexpr const char* kTopBg = "Top/TopBg";
    static constexpr const char* kTopBar = "TopBar";
    static constexpr const char* kBottom = "Bottom";
    static constexpr const char* kSkillBar = "Bottom/SkillBar";
    static constexpr const char* kSkillMask = "SkillMask";
    static constexpr const char* kSkillBg = "SkillBg";
    static constexpr const char* kMoves = "Top/Moves";
    static constexpr const char* kPandaIcon = "pandaSkilliCon";
    static constexpr const char* kPandaMeter = "pandaSkilliCon/Meter";
    static constexpr const char* kPandaReady = "pandaSkilliCon/ReadyEffect";
    static constexpr const char* kPandaEffect = "pandaSkilliCon/IconEffect";
    // Draw orders of the panda icon and the moves display, normally and while the tutorial lifts them.
    static constexpr int kPandaOrder = 100;
    static constexpr int kPandaLiftedOrder = 1100;
    static constexpr int kMovesLiftedOrder = 1001;
    // How far the bottom area moves down when no banner is shown.
    static constexpr float kBottomDrop = 80;
    // The gap kept between the booster bar and the board's top edge (canvas pixels).
    static constexpr float kBoardGap = 14;
    // The moves badge's skin on character levels.
    static constexpr const char* kTigerSkin = "menu2";

    // What the display works with.
    struct Services {
        DataManager& data;
        LevelManager& level;
        UI& ui;
        AdService& ads;
        AnalyticsSink& analytics;
        const DeviceClock& deviceClock;
        const ClipTable& clips;
        // A sound key of the "Audio" table, played at once.
        std::function<void(const std::string& key)> playSound;
    };

    // What the display asks of the parts around it, each installed by its owner (the level run's by
    // LinkHudToLevelRun); one left empty answers as if that part were idle.
    struct Links {
        // Goal icons still flying to their counters (the level run's flyCount).
        std::function<int()> flyCount;
        // The win screen's exit button is showing, and leaving the win screen for the map
        // (OnWinUIClose).
        std::function<bool()> isWinExitShown;
        std::function<void()> OnWinUIClose;
        // A booster effect is running (DataManager.bSkillIng) and the pre-level presentation is
        // running (DataManager.bplayGameSkill).
        std::function<bool()> isSkillRunning;
        std::function<bool()> isPresentingBoosters;
        // The guided tutorial's display is up.
        std::function<bool()> isGuideShowing;
        // A booster is armed or running (SkillLevel.bskill_spoon_Switch); the boosters' link.
        std::function<bool()> isSkillArmed;
        // The boosters start their timed presentations (and set the replay flag bRetry from
        // bRetrySkill1) when the display starts; the display's delayTime is theirs to extend.
        std::function<void(GamePanelUI& hud)> startBoosterPresentations;
    };

    explicit GamePanelUI(Services services);
    ~GamePanelUI() override;

    EnumUIType GetUIType() const override { return EnumUIType::GamePanelUI; }
    // The display's own start-up: it leaves DataManager.bGameingOpenUI alone and does not move in.
    void Start() override;
    void OnUpdate(double deltaTime) override;
    bool UpdatesOnInputOnly() const override { return true; }

    // --- Move counter.
    void SetMovesView(int n, double delay) override;
    // Shows max(n, 0); n ≤ 0 starts the result check.
    void _SetMovesText(int n);
    // Moves given by a booster: the add-three badge hides, iNowMove += k and the counter shows it;
    // fewer than 1 left starts the result check.
    void UpdateMove(int k);
    // The result check of the level run (OpenResultUI), when one is installed.
    void StartResultCheck();

    // --- Start steps.
    void _Start() override;
    std::optional<FreeBand> LayOutAbove(float boardTop) override;
    void DescMoves_Img() override;

    // --- Score bar: stars earned so far and the progress within the current band.
    void UpdateScoreprogressUI(int star, float progress);
    void UpdateStar(int star, float p);

    // --- Pause.
    // A player action may start now: the board at rest, not won, no transfer, no goal icon flying,
    // moves left, no pre-level presentation, no booster armed, no panda power.
    bool CheckUseSkill() const;
    // Some piece's clear effect is running.
    bool isUseQP() const;
    // The back key's pause, the pause button's and the one after the app comes back.
    bool Pause();
    bool PauseClick();
    bool Pause3();
    // The back key: leaves the win screen, closes a closable panel in front, or pauses.
    void OnBackKey();
    // The app went to the background or came back (the window lost or regained the focus).
    void OnApplicationPause(bool paused);

    // --- The booster bar's dark mask, for the boosters.
    void OpenSkill(bool isPanda);
    void CloseSkill(bool bAnimation, bool isPanda);
    // Lifts a booster's button above the mask with a glow, or puts it back.
    void LiftCanvas(Put_SkillType type);
    void RemoveCanvas(Put_SkillType type);
    // The button of a board booster by its kind (spoon … cream), or nullptr.
    Node* SkillButtonOf(Put_SkillType type) const;
    // Draws locked boosters locked (their lock key "DB_SkillOpen_" + n is 1).
    void InitSuoSkill();
    // Redraws the owned count of one or every board booster.
    void ResetSkillIcon(Put_SkillType type);
    void ResetSkillIconAll();
    // The booster button's press (its scale animation and the buttons' tap lock).
    void ClickSkillButton(Put_SkillType type);
    // An armed booster: its button lifted above the dark mask, its icon and explanation shown; and
    // back again.
    void ShowArmed(Put_SkillType type, const std::string& remark);
    void HideArmed(Put_SkillType type);
    // The add-five badge pops by the move counter (grows to 1.5, settles at 1, shrinks to 0.8 and
    // fades out), and a star flies from it to the counter in `seconds`.
    void PopAddMove5();
    void FlyStarToMoves(double seconds);

    // --- The panda icon (GamePanelUIPanda.cpp).
    // A tap on the icon: the panda power switches on or off.
    void OpenpandaSkill();
    void SetPandaMeter(float fill);
    void ShowPandaReady(bool shown);
    // The effect on the icon while the power is on and the board frozen.
    void ShowPandaEffect(bool shown);
    float pandaMeter() const;

    // --- What the tutorial lifts above its mask: the moves display, and the panda icon.
    void GuideEnhanceSprite();
    void GuideRestoreSprite();
    void GuideEnhanceSpritePanda();
    void GuideRestoreSpritePanda();

    // --- The win presentation (LevelHud).
    void PlayHide() override;
    void ShowTopBar() override;
    void HideTopBackground() override;
    std::vector<Node*> WinSlideNodes() override;
    void unSkill(int index) override;
    Node* SkillButton(int index) override;

    // --- Latches and state.
    // The star of that rank has not been celebrated yet.
    bool _parUI_star_01 = true;
    bool _parUI_star_02 = true;
    bool _parUI_star_03 = true;
    float delayTime = 2;
    // The moves badge's skin ("" until a character level gives it "menu2").
    std::string movesSkin;
    // The bottom area was moved down (no banner).
    bool bottomMoved = false;

    Links links;

    Node& part(const char* path) const;
    std::string text(const char* path) const;
    // The bar's fill as drawn (0 … 1).
    float scoreFill() const { return scoreBar_ ? scoreBar_->amount() : 0; }

  private:
    // The bottom area's place in the layout, before it was set above the board.
    std::optional<float> layoutBottomY_;
    void setText(const char* path, const std::string& value) const;
    Sequence showMovesLater(int n, double delay);
    Sequence checkMovesBadge();
    void setLevelCaption();
    void celebrate(int rank);
    Sequence playStarSound();
    Sequence flyStar(int rank, Node* star);
    bool pauseAllowed(bool checkReadyAndGuide) const;
    int goalIconsFlying() const;
    bool presentingBoosters() const;
    bool boosterRunning() const;
    bool openPause();
    bool panelShowing(UIPanelType type) const;
    Sequence tryPauseAfterBackground();
    Sequence starToMoves(Node* star, double seconds);
    Node& star(int rank) const;
    bool& starLatch(int rank);

    Services services_;
    std::optional<HudFillBar> scoreBar_;
    std::optional<HudFillBar> pandaBar_;
    Node* movesImg_ = nullptr;
    std::unique_ptr<ClipPlayer> badgePlayer_;
    std::unique_ptr<ClipPlayer> hudPlayer_;
    std::unique_ptr<ClipPlayer> topBarPlayer_;
    struct Lifted {
        Node* button = nullptr;
        Node* slot = nullptr; // where it stood
        Vec3 position;
        int sortingOrder = 0;
    };
    std::array<Lifted, 6> lifted_{};
    Lifted liftedMoves_{};
    bool backgroundTrying_ = false;
};

} // namespace sl
