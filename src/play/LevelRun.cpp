/*
 * Runs one level as the hub between the board, the display and the parts it owns. Construction
 * attaches a display, builds the parts and installs callbacks on the board, and destruction takes
 * these apart again. Start opens the ready banner and the hint timer; a clock hook then calls
 * Update until the level is loaded, when it sets up the goals once. From there control arrives
 * mostly through the callbacks: removed pieces go to the goals, shown move counts to the display,
 * and dead boards to the reshuffle or the result check.
 */
#include "play/LevelRun.h"

#include "board/BoardScene.h"
#include "board/GameLogic.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/Node.h"
#include "play/BossLevel.h"
#include "play/HintPanel.h"
#include "play/LevelGoals.h"
#include "play/LevelRecord.h"
#include "play/LoseCharacter.h"
#include "play/PlainLevelHud.h"
#include "play/Reshuffle.h"
#include "play/ResultCheck.h"
#include "play/WinScreen.h"
#include "play/WinSequence.h"
#include "progress/Boosters.h"
#include "progress/UserManager.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

namespace sl {

namespace {

constexpr double kHintPanelDelay = 0.1;

} // namespace

// The parts receive a reference to a run that is still being built, so the display and the root
// node are set before them, and the board hooks, which call into goals, result check and
// reshuffle, come last. A part's constructor must not reach for a part made after it.
LevelRun::LevelRun(PlayContext context, LevelHud* hud)
    : context_(std::move(context)), sequences_(context_.board.sequenceRunner()) {
    action = this;
    if (hud == nullptr) {
        ownHud_ = std::make_unique<PlainLevelHud>(context_.ui);
        hud = ownHud_.get();
    }
    attachHud(*hud);
    root_ = &context_.world.createChild("LevelRun");
    goals_ = std::make_unique<LevelGoals>(*this);
    boss_ = std::make_unique<BossLevel>(*this);
    win_ = std::make_unique<WinSequence>(*this);
    winScreen_ = std::make_unique<WinScreen>(*this);
    result_ = std::make_unique<ResultCheck>(*this);
    reshuffle_ = std::make_unique<Reshuffle>(*this);
    showHint = [this] { board().remove().CheckStalemateGoIEnumerator(false); };
    StartGuide = [] {};
    // Sets the due flag itself as well, so the hint counts as due even when BannerClosing was not
    // called before.
    NextGuide2 = [this] {
        hintDue_ = true;
        sequences_.start(openHintLater());
    };
    passLevel().present = true;
    installBoardHooks();
}

// The display's callbacks are cleared first: an own display destroyed further down would otherwise
// call hudGone through onGone and get a silent replacement in the middle of the teardown. The
// sequences stop before the parts go, since their bodies use this run.
LevelRun::~LevelRun() {
    if (hud_ != nullptr) {
        hud_->OpenResultUI = nullptr;
        hud_->onGone = nullptr;
    }
    removeBoardHooks();
    sequences_.stopAll();
    // The parts (and their sequences) go before the objects they drew.
    reshuffle_.reset();
    result_.reset();
    winScreen_.reset();
    win_.reset();
    boss_.reset();
    // The lose character stands on the goals' bar: it leaves before the bar does.
    loseCharacter_.reset();
    goals_.reset();
    context_.world.destroyChild(*root_);
    ownHud_.reset();
    // A newer run may already have taken the pointer; only its own entry is cleared.
    if (action == this)
        action = nullptr;
}

void LevelRun::attachHud(LevelHud& hud) {
    hud_ = &hud;
    // Looks up result_ when called, not here, because the constructor attaches the display before
    // the result check exists.
    hud_->OpenResultUI = [this] { result_->OpenResultUI(); };
    hud_->onGone = [this] { hudGone(); };
}

// The screen's display closed before this run: the rest of the run speaks to a silent one.
void LevelRun::hudGone() {
    hud_ = nullptr;
    auto silent = std::make_unique<PlainLevelHud>(context_.ui, false);
    attachHud(*silent);
    ownHud_ = std::move(silent);
}

PassLevel& LevelRun::passLevel() const {
    return context_.board.passLevel();
}
LevelManager& LevelRun::level() const {
    return context_.board.level();
}
DataManager& LevelRun::data() const {
    return context_.board.data();
}
GameClock& LevelRun::clock() const {
    return context_.board.clock();
}

// Each callback captures this, so removeBoardHooks must undo every one before the parts are
// destroyed.
void LevelRun::installBoardHooks() {
    GameLogic& logic = board().logic();
    removeListener_ = logic.addRemoveObjListener([this](const GameLogic::RemovedObject& removed) {
        goals_->RemoveTarget(removed.position, removed.cell.r(), removed.cell.c(), removed.key, removed.kind);
    });
    logic.onMovesShown = [this](int moves, double delay) { hud_->SetMovesView(moves, delay); };
    logic.isOutsideBlocking = [this] { return outsideBlocking(); };
    StalemateCheck& stalemate = board().remove().stalemate();
    stalemate.isTargetCandy = [this](int candyType) { return goals_->isTargetCandy(candyType); };
    stalemate.OpenResultUI = [this] {
        // A booster flag left set would keep outsideBlocking true, so it is dropped before the
        // result check.
        flags.bSkillIng = false;
        result_->OpenResultUI();
    };
    stalemate.StartCheckStalemate = [this] { reshuffle_->_StartCheckStalemate(true); };
    stalemate.OpenLosePanel = [this] { OpenLosePanel(); };
    RemoveControlle& remove = board().remove();
    remove.refreshTarget = [this](int count) { goals_->refreshTarget(count); };
    remove.dangaoGoalsLeft = [this] { return goals_->Wanted("DG"); };
    level().onResetLevelState = [this] {
        passLevel().isLevelStart = false;
        passLevel().isWinFlag = false;
    };
    hook_ =
        clock().addHook([this](double) { Update(); },
                        [this](const DueFrames& due) {
                            // Once isUpdate is false the hook reports no due frame, so the
                            // finished set-up asks for no more frames.
                            return isUpdate && level().isNetLoadOver && hud_ ? due.next() : DueFrames::kNever;
                        });
}

// The board outlives these hooks. Some are replaced by functions that do nothing or return a
// neutral value and stay callable; those set to null are empty and must be tested before a call.
void LevelRun::removeBoardHooks() {
    if (hook_ != 0)
        clock().removeHook(hook_);
    hook_ = 0;
    GameLogic& logic = board().logic();
    logic.removeRemoveObjListener(removeListener_);
    logic.onMovesShown = [](int, double) {};
    logic.isOutsideBlocking = [] { return false; };
    StalemateCheck& stalemate = board().remove().stalemate();
    stalemate.isTargetCandy = nullptr;
    stalemate.OpenResultUI = nullptr;
    stalemate.StartCheckStalemate = nullptr;
    stalemate.OpenLosePanel = nullptr;
    board().remove().refreshTarget = [](int) {};
    board().remove().dangaoGoalsLeft = [] { return 0; };
    level().onResetLevelState = nullptr;
}

bool LevelRun::outsideBlocking() const {
    return context_.ui.GetUICount() > 0 || flags.bSkillIng || flags.bplayGameSkill || data().bGameingOpenUI;
}

// Works once; later calls return at once. The win and lose flags have to be cleared before
// CandyTipUpdate starts, because its loop ends as soon as either is set.
void LevelRun::Start() {
    if (started_)
        return;
    started_ = true;
    PassLevel& pass = passLevel();
    pass.isLoseFlag = false;
    pass.isStartGame = false;
    pass.isWinFlag = false;
    isUpdate = true;
    context_.ui.OpenPanel(UIPanelType::ReadyGo);
    sequences_.start(CandyTipUpdate());
    int owned = 0;
    for (Put_SkillType booster :
         {Put_SkillType::skill_spoon, Put_SkillType::skill_dropper, Put_SkillType::skill_brush,
          Put_SkillType::skill_xipai, Put_SkillType::skill_cream})
        owned += context_.user.getSkill(booster);
    context_.record.Set(LevelRecord::kBoostersOwned, std::to_string(owned));
}

void LevelRun::Update() {
    if (!isUpdate || !level().isNetLoadOver || hud_ == nullptr)
        return;
    // Cleared before the work, so the set-up is not entered a second time.
    isUpdate = false;
    hud_->SetMovesView(level().iNowMove, 0);
    goals_->LoadPassLevellData();
    hud_->_Start();
    LayOutAroundBoard();
    goals_->InitTarget();
    boss_->Start();
}

// Marks the hint as due while the banner is still leaving; openHintLater clears the mark just
// before the panel opens.
void LevelRun::BannerClosing() {
    hintDue_ = data().dDataGameGuide.has(std::to_string(level().iLevelIndex)) && NextGuide2 != nullptr;
}

void LevelRun::ReadyBannerClosed() {
    if (data().dDataGameGuide.has(std::to_string(level().iLevelIndex)) && NextGuide2)
        NextGuide2();
}

Sequence LevelRun::openHintLater() {
    co_await Wait{kHintPanelDelay};
    hintDue_ = false;
    HintPanel::NextGuide2(context_.ui);
}

// The request is noted even when the panel is already open, but the tune and the panel start only
// if it is not.
void LevelRun::OpenLosePanel() {
    flags.bSkillIng = false;
    losePanelRequested = true;
    if (!context_.ui.IsOpen(UIPanelType::Lose)) {
        // The lose tune plays once under the panel and leaves it quiet.
        Music(LevelMusic::Lose);
        context_.ui.OpenPanel(UIPanelType::Lose);
    }
}

void LevelRun::LayOutAroundBoard() {
    BoardScene& scene = board();
    if (scene.height() <= 0 || hud_ == nullptr)
        return;
    // The camera shows 2 × half-height world units over the canvas's 960 pixels.
    const float halfHeight = scene.logic().scale.cameraHalfHeight;
    if (halfHeight <= 0)
        return;
    // With a half-height of 4.8 this gives 960 / 9.6 = 100 pixels per world unit.
    const float pixelsPerUnit = UICanvas::kReferenceSize.y / (2 * halfHeight);
    const float topRow = static_cast<float>(scene.height() - 1) * DataManager::CandySzie;
    // Half a cell is added because rows are measured to their centres. With 9 rows of size 1 and
    // the root at -4, the top edge lies at -4 + 8 + 0.5 = 4.5 units, or 450 pixels at 100 per
    // unit.
    const float boardTop =
        (scene.root().worldPosition().y + topRow + DataManager::CandySzie / 2) * pixelsPerUnit;
    const std::optional<LevelHud::FreeBand> band = hud_->LayOutAbove(boardTop);
    // The counters sit in the middle of the band left; the character and boss levels keep theirs,
    // their figures stand on the counters' bar.
    const LevelsType kind = level().levelTpye;
    if (band && kind != LevelsType::WOLF && kind != LevelsType::TIGER)
        goals_->bar().position.y = (band->top + band->bottom) / 2 / pixelsPerUnit;
}

// The character is made at the first call and reused by later ones.
void LevelRun::PlayLoseAnimation() {
    if (!loseCharacter_)
        loseCharacter_ = std::make_unique<LoseCharacter>(*this);
    loseCharacter_->Play();
}

void LevelRun::ResetNowbCheckTipTime() {
    passLevel().ResetNowbCheckTipTime();
}

Sequence LevelRun::CandyTipUpdate() {
    PassLevel& pass = passLevel();
    while (!pass.isWinFlag && !pass.isLoseFlag) {
        co_await Wait{kHintTick};
        // The level may have been decided during the wait, and no hint may follow that.
        if (pass.isWinFlag || pass.isLoseFlag)
            break;
        pass.iNowbCheckTipTime += 1;
        // The count passes the period by one before it returns to 0. With a period of 50 the first
        // hint comes after 50 ticks (5 s) and the next ones 51 ticks apart, unless the timer is
        // reset.
        if (pass.iNowbCheckTipTime > pass.bCheckTipTime)
            pass.iNowbCheckTipTime = 0;
        if (pass.iNowbCheckTipTime == pass.bCheckTipTime) {
            if (pass.isRestChange)
                pass.iNowbCheckTipTime -= kHintDelayDuringShuffle;
            else if (showHint)
                showHint();
        }
    }
}

// The shell's players are optional: without one, the call does nothing. Music and ChangeScene
// follow the same rule.
void LevelRun::Sound(const std::string& key) const {
    if (context_.playSound)
        context_.playSound(key);
}

void LevelRun::Music(LevelMusic music) const {
    if (context_.playMusic)
        context_.playMusic(music);
}

void LevelRun::ChangeScene(EnumSceneType scene) const {
    if (context_.changeScene)
        context_.changeScene(scene);
}

// Without a text source the key itself is returned.
std::string LevelRun::Text(const std::string& key) const {
    const TextSource& text = context_.ui.context().text;
    return text ? text(key) : key;
}

} // namespace sl
