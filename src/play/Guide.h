#pragma once

#include "data/Grid.h"
#include "data/GuideFile.h"
#include "platform/GameClock.h"
#include "platform/Sequence.h"
#include "platform/SequenceHandle.h"
#include "platform/SequenceOwner.h"
#include "play/GuideUI.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sl {

class CandyObj;
class GamePanelUI;
class LevelRun;
class pandaSkill;

// The guided tutorial of a level whose file asks for one: a numbered list of steps from the level's
// guide file, each dimming the screen, explaining, lifting chosen cells or parts of the display above
// the dim, and waiting for the next button, the one swap it allows, or a tap on the panda icon. While
// it runs the board takes only the step's swap, move hints are off and the game does not pause. A
// guide that is missing or malformed is a data error that is logged, and the level plays without it.
// One per game screen, reached through `action` while it lives.
//
//   Guide guide(run, hud, &panda);   // installs itself as the level run's StartGuide and the board's gate
//   // the ready banner closes: StartGuide, step 1 shows once the board rests
class Guide final {
  public:
    static inline Guide* action = nullptr;

    // Step numbers from this on mean the tutorial is finished.
    static constexpr int kFinishedStep = 100;
    // Seconds: a step shows 0.1 s after the board rests (0.5 s more after a long wait), lifts what it
    // lifts 0.5 s after it shows, and the step after an allowed swap starts 0.01 s after it.
    static constexpr double kRestPoll = 0.5;
    static constexpr double kAfterRest = 0.1;
    static constexpr double kAfterLongRest = 0.5;
    static constexpr int kLongRestTries = 6;
    static constexpr double kLiftDelay = 0.5;
    static constexpr double kAfterSwap = 0.01;
    // Draw orders of a lifted cell's piece, and of its cell picture and fences.
    static constexpr int kLiftedPieceOrder = 1001;
    static constexpr int kLiftedCellOrder = 1000;

    Guide(LevelRun& run, GamePanelUI* hud, pandaSkill* panda);
    ~Guide();
    Guide(const Guide&) = delete;
    Guide& operator=(const Guide&) = delete;

    // The ready banner has closed on a level that asks for the tutorial: reads the guide file and
    // starts at step 1.
    void StartGuide();
    // Leaves the current step, then loads and shows the next (one run at a time).
    void NextGuide();
    // A tap on the panda icon during its step.
    void ActionNext();
    // Ends the tutorial: everything lifted restored, the display destroyed, move hints back on.
    void CloseGuide();
    // The board's say on a swap while the tutorial runs (true: it may go ahead).
    bool AllowsSwap(const CandyObj& pointer, const CandyObj& selected);
    // The allowed swap was made: the next step follows.
    void GuideIE();
    // The board takes no swap now: the tutorial runs and no swap step is showing.
    bool BlocksBoard() const;
    // The swap a shown swap step waits for, as the hand shows it: the first cell marked "2" (from the
    // top row down, each row from the left) and the direction of the second, when the two are
    // neighbours.
    struct MarkedSwap {
        int row = 0;
        int col = 0;
        int dRow = 0;
        int dCol = 0;
    };
    std::optional<MarkedSwap> markedSwap() const;

    bool GET_PANDASKILL() const { return _PANDASKILL; }
    void SET_PANDASKILL() { _PANDASKILL = true; }
    // The display exists (the tutorial is up).
    bool isShowing() const { return _GuideUI != nullptr; }
    // A step is shown and waiting for its answer.
    bool isStepShown() const { return stepShown_; }

    bool isOpenGuide = false;
    int iSetp = 0;
    std::string BtnText;
    std::string sText;
    std::string SpecialUI;
    int sTextX = 0;
    int sTextY = 0;
    int isguideCandyContr = 0;
    // The current step's board mask ([row, column], row 0 at the bottom), when it has one.
    std::optional<Grid<int>> GuideObj;
    bool ClickPanda = false;
    // The display's controller while it exists.
    GuideUI* GuideUIScript = nullptr;
    // The guide as read, when the level has a usable one.
    const std::optional<GuideFile>& file() const { return file_; }

  private:
    Sequence stepSequence();
    Sequence afterSwap();
    void InitData();
    bool boardAtRest() const;
    void showStep();
    void liftLater();
    void GuideEnhanceSprite();
    void GuideRestoreSprite();
    void liftSpecial();
    void restoreSpecial();
    void moveCandyLoop();
    void refreshMask();
    void ClickNext();
    void SkipGuid();
    void analytics(const std::string& suffix) const;
    std::vector<GuideUI::Opening> openings() const;
    GuideUI::Opening cellOpening(int row, int col) const;

    LevelRun& run_;
    GamePanelUI* hud_;
    pandaSkill* panda_;
    std::optional<GuideFile> file_;
    std::unique_ptr<GuideUI> _GuideUI;
    bool _PANDASKILL = false;
    bool stepShown_ = false;
    bool preparing_ = false;
    bool cellsLifted_ = false;
    // What the current step lifted, to restore the same one.
    std::string liftedSpecial_;
    int liftedBubble_ = -1;
    SequenceHandle step_;
    GameClock::HookId hook_ = 0;
    std::function<bool()> outsideBlocking_;
    SequenceOwner sequences_;
};

} // namespace sl
