/*
 * Runs a level's step-by-step tutorial on top of the live board. The constructor hooks it into the
 * level run, the board's logic, the panda skill and the clock; StartGuide then reads the guide
 * file, builds the display and starts step one. Each step is a coroutine that undoes the last
 * step's lifts, loads the next entry, waits for the board to rest, shows it and then lifts its
 * targets. A next tap, the marked swap or the panda skill leads back to NextGuide, until the
 * entries run out or a skip ends it in CloseGuide. stepShown_ and preparing_ decide which inputs
 * count at a given moment.
 */
#include "play/Guide.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/CellObj.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/Camera.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "play/BossLevel.h"
#include "play/Bubble.h"
#include "play/GamePanelUI.h"
#include "play/LevelGoals.h"
#include "play/LevelRun.h"
#include "play/PandaSkill.h"
#include "play/WolfUI.h"
#include "ui/BaseUIAnimation.h"
#include "ui/UI.h"

namespace sl {

namespace {

// How much of the display a lifted goal counter and the boss bar leave open, in board units.
constexpr float kCounterSize = 1.0f;
constexpr float kBarHeight = 0.9f;

} // namespace

Guide::Guide(LevelRun& run, GamePanelUI* hud, pandaSkill* panda)
    : run_(run), hud_(hud), panda_(panda), sequences_(run.board().sequenceRunner()) {
    // The first live instance keeps the static pointer. The destructor clears it only when it
    // points at this object, so a second instance neither takes it over nor wipes it.
    if (!action)
        action = this;
    run_.StartGuide = [this] { StartGuide(); };
    GameLogic& logic = run_.board().logic();
    logic.guideAllowsSwap = [this](const CandyObj& pointer, const CandyObj& selected) {
        return AllowsSwap(pointer, selected);
    };
    // Outside its swap steps the tutorial holds the board as a panel in front does.
    outsideBlocking_ = logic.isOutsideBlocking;
    logic.isOutsideBlocking = [this] { return BlocksBoard() || (outsideBlocking_ && outsideBlocking_()); };
    if (panda_) {
        panda_->isUnderTutorial = [this] { return GET_PANDASKILL(); };
        panda_->onSwitchedOn = [this] { ActionNext(); };
    }
    // Once the steps are used up the tutorial closes at the next frame.
    hook_ = run_.clock().addHook(
        [this](double) {
            if (_GuideUI && iSetp >= kFinishedStep)
                CloseGuide();
        },
        [this](const DueFrames& due) {
            // Asks for a frame only while a finished tutorial still has its display, so the hook
            // costs nothing during normal steps.
            return _GuideUI && iSetp >= kFinishedStep ? due.next() : DueFrames::kNever;
        });
}

Guide::~Guide() {
    // The hook, the sequences and the callbacks below refer to this object, so they are removed or
    // replaced by neutral ones before its members go. The board gets back the blocking check that
    // was saved in the constructor.
    run_.clock().removeHook(hook_);
    sequences_.stopAll();
    if (panda_) {
        panda_->isUnderTutorial = [] { return false; };
        panda_->onSwitchedOn = nullptr;
    }
    GameLogic& logic = run_.board().logic();
    logic.guideAllowsSwap = [](const CandyObj&, const CandyObj&) { return true; };
    logic.isOutsideBlocking = outsideBlocking_ ? outsideBlocking_ : [] { return false; };
    run_.StartGuide = [] {};
    _GuideUI.reset();
    if (action == this)
        action = nullptr;
}

void Guide::StartGuide() {
    // iSetp leaves 0 on the first start and is never set back, so a tutorial that has finished,
    // been skipped or failed to load does not start again on this object.
    if (isOpenGuide || iSetp != 0 || hud_ == nullptr)
        return;
    const Resources& resources = run_.data().resources();
    const std::string name = GuideFile::ResourceName(run_.level().iLevelIndex);
    const auto path = resources.find(name);
    const std::string fileName = path ? path->string() : name;
    try {
        file_ = GuideFile::Parse(resources.readText(name), fileName, run_.level().GribVisibleSize);
    } catch (const DataError& error) {
        // The tutorial is an extra: the level is played without it.
        Log::get().error("{} (the level is played without its tutorial)", error.what());
        // Marks the tutorial as over while isOpenGuide is still false, so AllowsSwap lets swaps
        // through and BlocksBoard stays false.
        iSetp = kFinishedStep;
        return;
    }
    isOpenGuide = true;
    run_.data().bRemindSwitch = false;
    _GuideUI = std::make_unique<GuideUI>(hud_->canvas(), hud_->node(), run_.clock(),
                                         [this](const std::string& key) { return run_.Text(key); });
    GuideUIScript = _GuideUI.get();
    _GuideUI->ClickNext = [this] { ClickNext(); };
    _GuideUI->SkipGuid = [this] { SkipGuid(); };
    // Step numbers count from 1; InitData subtracts 1 to index the list.
    iSetp = 1;
    NextGuide();
}

void Guide::NextGuide() {
    // A step being prepared goes on; a shown one is left even before it has lifted everything.
    if (step_.running() && preparing_)
        return;
    // Stopping here is why the callers that wait before NextGuide run as separate sequences in
    // sequences_: one held in step_ would stop itself.
    step_.stop();
    step_ = sequences_.start(stepSequence());
}

Sequence Guide::stepSequence() {
    // From here until showStep the board is blocked, next taps are ignored and a further NextGuide
    // call returns early.
    stepShown_ = false;
    preparing_ = true;
    co_await NextFrame{};
    if (_GuideUI)
        _GuideUI->ShowGuideParent(false);
    // Lifts are undone before the new entry is loaded. GuideEnhanceSprite does nothing while
    // cellsLifted_ is set, so a leftover lift would keep the new step's cells down.
    GuideRestoreSprite();
    while (!_GuideUI)
        co_await NextFrame{};
    _GuideUI->Inithide();
    restoreSpecial();
    InitData();
    // iSetp still equals the number of the step just loaded here; a run past the last entry has
    // already become kFinishedStep and sends no event.
    if (iSetp < kFinishedStep)
        analytics("Tutorial:Tutorial_" + std::to_string(run_.data().iSelectNowLv) + ":Setp_" +
                  std::to_string(iSetp));
    // From now on iSetp is one ahead of the step on screen. With two entries, step 1 shows at 2
    // and step 2 at 3; the next InitData finds 2 < 3, sets 100, this makes it 101 and the tutorial
    // closes. An entry numbered 99 would also close it, as 99 + 1 exceeds 99.
    iSetp += 1;
    if (iSetp > kFinishedStep - 1) {
        CloseGuide();
        co_return;
    }
    // Counts the half-second polls over all passes of the loop and is not reset. Six polls, about
    // 3 s of waiting, add the extra 0.5 s pause to that pass and to later ones.
    int tries = 0;
    // Read again after the pause: the level's hint opens a moment after the ready banner closes,
    // and a step shown then would stand behind it, two boxes at once.
    do {
        while (!boardAtRest()) {
            ++tries;
            co_await Wait{kRestPoll};
        }
        co_await Wait{kAfterRest};
        if (tries >= kLongRestTries)
            co_await Wait{kAfterLongRest};
    } while (!boardAtRest());
    showStep();
    co_await Wait{kLiftDelay};
    liftLater();
}

void Guide::InitData() {
    // Having no file and having run out of entries end the same way: the finished number makes
    // stepSequence close the tutorial.
    if (!file_ || file_->guideListCount < iSetp) {
        iSetp = kFinishedStep;
        return;
    }
    analytics(std::to_string(iSetp) + "_1");
    const GuideStep& step = file_->guideList.at(static_cast<std::size_t>(iSetp - 1));
    BtnText = step.BtnText;
    sText = step.sText;
    sTextX = step.sTextPosX;
    sTextY = step.sTextPosY;
    SpecialUI = step.SpecialUI;
    isguideCandyContr = step.isguideCandyContr;
    // Cleared first, so a step without a mask does not inherit the cells of the one before.
    GuideObj.reset();
    if (!step.guideCandy.empty())
        GuideObj = step.guideCandy;
    // The panda step sets this again only when its icon is lifted, so switching the skill on
    // earlier does not advance the tutorial.
    ClickPanda = false;
}

bool Guide::boardAtRest() const {
    // A panel in front, or the level's hint about to open, is read first.
    return !run_.hintDue() && run_.ui().GetUICount() == 0 && run_.board().isCanUseSkill(true) &&
           run_.board().logic().BoardStill();
}

void Guide::showStep() {
    GuideUI& ui = *_GuideUI;
    ui.SetNextLabel(SpecialUI == "END" ? "DONE" : "Guide_Next");
    // An earlier swap step may have left the skip button in the next button's place, so it goes
    // back before the next button appears.
    if (!BtnText.empty())
        ui.PlaceSkip(false);
    // The box comes before the buttons because ShowNext and PlaceSkip(true) measure from it when
    // it is visible.
    if (!sText.empty())
        ui.ShowBox(sText, sTextX, sTextY, !BtnText.empty());
    if (isguideCandyContr == 1) {
        ui.ShowGuideParent(true);
        moveCandyLoop();
        ui.PlaceSkip(true);
    }
    if (!BtnText.empty())
        ui.ShowNext();
    // A swap step lifts its cells at once, since the player may act as soon as it shows. Other
    // steps lift theirs in liftLater.
    if (GuideObj && isguideCandyContr == 1)
        GuideEnhanceSprite();
    // At this point a step without lifted cells gets an unbroken mask, as nothing special is
    // lifted yet; liftLater cuts its openings.
    refreshMask();
    // Opens the step to input: NextGuide may now replace it, and the marked swap or the next
    // button is accepted.
    preparing_ = false;
    stepShown_ = true;
}

void Guide::liftLater() {
    if (GuideObj && isguideCandyContr != 1)
        GuideEnhanceSprite();
    liftSpecial();
    refreshMask();
}

void Guide::GuideEnhanceSprite() {
    if (!GuideObj || cellsLifted_)
        return;
    BoardScene& board = run_.board();
    const Grid<int>& mask = *GuideObj;
    for (int row = 0; row < mask.rows(); ++row)
        for (int col = 0; col < mask.columns(); ++col) {
            // In the mask, any value above 0 lifts the cell, and 2 also marks it as an end of the
            // swap. A cell marked 1 is lit but cannot be swapped.
            if (mask.at(row, col) <= 0)
                continue;
            if (CandyObj* piece = board.candies().CandyAt(row, col))
                piece->node.sortingOrder = kLiftedPieceOrder;
            if (CellObj* cell = board.grib().CellAt(row, col))
                cell->node.sortingOrder = kLiftedCellOrder;
            // The fences round the cell come up with it; a colour bomb's aura is the piece's own.
            if (TopObj* top = board.tops().TopAt(row, col); top && top->kind && top->kind->isFence)
                top->node.sortingOrder = kLiftedCellOrder;
        }
    cellsLifted_ = true;
}

void Guide::GuideRestoreSprite() {
    // Returning early lets stepSequence, SkipGuid and CloseGuide all call this, whichever comes
    // first. Lifted nodes are recognised by their draw order and go back to 0, not to a remembered
    // value.
    if (!cellsLifted_)
        return;
    cellsLifted_ = false;
    // Pieces may have moved since they were lifted: every lifted one goes back, wherever it is.
    BoardScene& board = run_.board();
    board.candies().CandyObjArray.forEach([](CandyObj& piece) {
        if (piece.node.sortingOrder == kLiftedPieceOrder)
            piece.node.sortingOrder = 0;
    });
    board.grib().CellObjArray.forEach([](CellObj& cell) {
        if (cell.node.sortingOrder == kLiftedCellOrder)
            cell.node.sortingOrder = 0;
    });
    board.tops().TopObjArray.forEach([](TopObj& top) {
        if (top.node.sortingOrder == kLiftedCellOrder)
            top.node.sortingOrder = 0;
    });
}

void Guide::liftSpecial() {
    // Recorded apart from SpecialUI, which InitData overwrites, so the restore acts on what was
    // really lifted.
    liftedSpecial_ = SpecialUI;
    WolfUI* bar = run_.boss().bar();
    if (SpecialUI == "TASK") {
        if (!run_.goals().AllTargetBubbles.empty()) {
            run_.goals().AllTargetBubbles.front()->GuideEnhanceSprite();
            // The index tells a lifted counter from the boss bar under the same "TASK" name; -1
            // means the bar, if there is one.
            liftedBubble_ = 0;
        } else if (bar) {
            bar->SetHighlighted(true);
        }
    } else if (SpecialUI == "TASKCOUNT") {
        hud_->GuideEnhanceSprite();
    } else if (SpecialUI == "PANDASKILL") {
        hud_->GuideEnhanceSpritePanda();
        // Arms ActionNext: switching the skill on now moves to the next step. The flag set by
        // SET_PANDASKILL lasts until CloseGuide and is what the panda sees as being under
        // tutorial.
        ClickPanda = true;
        if (panda_)
            panda_->SetReady();
        SET_PANDASKILL();
    } else if (SpecialUI == "WOLFUI" && bar) {
        bar->SetHighlighted(true);
    }
}

void Guide::restoreSpecial() {
    // Takes the name out while reading it, so a second call, as when CloseGuide follows a step's
    // own restore, finds nothing to undo.
    const std::string was = std::exchange(liftedSpecial_, std::string());
    WolfUI* bar = run_.boss().bar();
    if (was == "TASK") {
        auto& bubbles = run_.goals().AllTargetBubbles;
        if (liftedBubble_ >= 0 && liftedBubble_ < static_cast<int>(bubbles.size()))
            bubbles[static_cast<std::size_t>(liftedBubble_)]->GuideRestoreSprite();
        else if (bar)
            bar->SetHighlighted(false);
        liftedBubble_ = -1;
    } else if (was == "TASKCOUNT") {
        hud_->GuideRestoreSprite();
    } else if (was == "PANDASKILL") {
        hud_->GuideRestoreSpritePanda();
    } else if (was == "WOLFUI" && bar) {
        bar->SetHighlighted(false);
    }
}

void Guide::moveCandyLoop() {
    if (!GuideObj)
        return;
    BoardScene& board = run_.board();
    board.candies().CandyObjArray.forEach([&board](CandyObj& piece) { board.effects().HideTips(piece); });
    std::vector<GuideUI::Opening> ends;
    const Grid<int>& mask = *GuideObj;
    // Scans from the highest row down and each row from the left, the same order as markedSwap, so
    // the hand starts at the cell that function reports.
    for (int row = mask.rows() - 1; row >= 0; --row)
        for (int col = 0; col < mask.columns(); ++col)
            if (mask.at(row, col) == 2 && board.candies().CandyAt(row, col))
                ends.push_back(cellOpening(row, col));
    // The hand needs exactly two marked cells that hold a piece; with any other number the step
    // shows without it.
    if (ends.size() == 2)
        _GuideUI->ShowHand(ends[0].centre, ends[1].centre);
}

GuideUI::Opening Guide::cellOpening(int row, int col) const {
    const BoardScene& board = run_.board();
    const Camera camera = board.camera();
    const Affine toWorld = board.root().worldMatrix();
    const float r = static_cast<float>(row), c = static_cast<float>(col);
    const Vec2 centre = camera.worldToCanvas(toWorld.apply(GetPositionByRowCol(r, c)));
    // Half a cell up and across gives a corner, and doubling its distance from the centre gives
    // the size: a centre at x 100 and a corner at 130 make 60 wide. Taking absolute values keeps
    // the size positive whichever way the axes run.
    const Vec2 corner = camera.worldToCanvas(toWorld.apply(GetPositionByRowCol(r + 0.5f, c + 0.5f)));
    return {centre, {std::abs(corner.x - centre.x) * 2, std::abs(corner.y - centre.y) * 2}};
}

std::vector<GuideUI::Opening> Guide::openings() const {
    std::vector<GuideUI::Opening> open;
    if (cellsLifted_ && GuideObj)
        for (int row = 0; row < GuideObj->rows(); ++row)
            for (int col = 0; col < GuideObj->columns(); ++col)
                if (GuideObj->at(row, col) > 0)
                    open.push_back(cellOpening(row, col));
    const Camera camera = run_.board().camera();
    // Canvas units per board unit. A canvas scale of 0 would divide by zero, so it yields openings
    // of no size instead.
    const float unit = camera.canvasScale() > 0 ? camera.pixelsPerUnit() / camera.canvasScale() : 0;
    auto around = [&](const Node& node, float width, float height) {
        const Vec2 centre = camera.worldToCanvas(node.worldPosition());
        open.push_back({centre, {width * unit, height * unit}});
    };
    WolfUI* bar = run_.boss().bar();
    // Only a task counter or the boss bar gets an opening here; the "TASKCOUNT" and "PANDASKILL"
    // lifts add none.
    const bool barLifted =
        (liftedSpecial_ == "WOLFUI" || (liftedSpecial_ == "TASK" && liftedBubble_ < 0)) && bar;
    if (liftedSpecial_ == "TASK" && liftedBubble_ >= 0)
        around(run_.goals().AllTargetBubbles[static_cast<std::size_t>(liftedBubble_)]->node, kCounterSize,
               kCounterSize);
    if (barLifted)
        around(bar->node, WolfUI::kBarWidth * 1.6f, kBarHeight);
    return open;
}

void Guide::refreshMask() {
    if (_GuideUI)
        _GuideUI->ShowMask(openings());
}

void Guide::ClickNext() {
    if (!DataManager::bClick || !stepShown_ || BtnText.empty())
        return;
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ClickButton(_GuideUI->BtnObj());
    // Cleared before the wait, so a second tap during the button's animation does not advance
    // twice.
    stepShown_ = false;
    // The lambda captures nothing and takes the guide as a parameter, because a coroutine's
    // captures live in the lambda object, which is gone by the time the wait ends.
    sequences_.start([](Guide& guide) -> Sequence {
        co_await Wait{DataManager::btnAnimationTime};
        guide.NextGuide();
    }(*this));
}

void Guide::SkipGuid() {
    if (!DataManager::bClick || !isOpenGuide)
        return;
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ClickButton(_GuideUI->skipBtnObj());
    // iSetp is one ahead, so a skip while step 2 shows reports "2_10". A skip before the first
    // entry loads would give 0 and is reported as step 1.
    analytics(std::to_string(std::max(iSetp - 1, 1)) + "_10");
    // A step still waiting for the board must not appear during the button's animation.
    // isOpenGuide stays true until CloseGuide, so the board remains blocked meanwhile.
    step_.stop();
    stepShown_ = false;
    sequences_.start([](Guide& guide) -> Sequence {
        co_await Wait{DataManager::btnAnimationTime};
        guide.GuideRestoreSprite();
        if (guide._GuideUI)
            guide._GuideUI->Inithide();
        guide.CloseGuide();
    }(*this));
}

void Guide::ActionNext() {
    if (!ClickPanda)
        return;
    ClickPanda = false;
    stepShown_ = false;
    NextGuide();
}

// Saying yes has a side effect: it also starts the move to the next step. Call it only for a swap
// that is about to be made, not to ask in advance; markedSwap answers that without changing
// anything.
bool Guide::AllowsSwap(const CandyObj& pointer, const CandyObj& selected) {
    if (!isOpenGuide)
        return true;
    // Outside a shown swap step the tutorial holds the board still.
    if (isguideCandyContr != 1 || !stepShown_ || !GuideObj)
        return false;
    auto marked = [this](const CandyObj& piece) {
        const int row = piece.candy.Position.r(), col = piece.candy.Position.c();
        return GuideObj->inside(row, col) && GuideObj->at(row, col) == 2;
    };
    // Both pieces must stand on cells marked 2, in either order, so the swap may be dragged from
    // either end.
    if (!marked(pointer) || !marked(selected))
        return false;
    GuideIE();
    return true;
}

bool Guide::BlocksBoard() const {
    return isOpenGuide && !(stepShown_ && isguideCandyContr == 1);
}

std::optional<Guide::MarkedSwap> Guide::markedSwap() const {
    if (!isOpenGuide || !stepShown_ || isguideCandyContr != 1 || !GuideObj)
        return std::nullopt;
    std::vector<std::pair<int, int>> ends;
    for (int row = GuideObj->rows() - 1; row >= 0; --row)
        for (int col = 0; col < GuideObj->columns(); ++col)
            if (GuideObj->at(row, col) == 2)
                ends.emplace_back(row, col);
    if (ends.size() != 2)
        return std::nullopt;
    // Neighbours differ by one in a single direction. Marks at (4, 2) and (3, 2) give dRow -1 and
    // dCol 0; a diagonal pair sums to 2 and is refused.
    const int dRow = ends[1].first - ends[0].first, dCol = ends[1].second - ends[0].second;
    if (std::abs(dRow) + std::abs(dCol) != 1)
        return std::nullopt;
    return MarkedSwap{ends[0].first, ends[0].second, dRow, dCol};
}

void Guide::GuideIE() {
    // Shuts the board at once, so no second swap slips in before the next step is prepared.
    stepShown_ = false;
    sequences_.start(afterSwap());
}

Sequence Guide::afterSwap() {
    co_await Wait{kAfterSwap};
    NextGuide();
}

void Guide::CloseGuide() {
    if (!isOpenGuide && !_GuideUI)
        return;
    isOpenGuide = false;
    stepShown_ = false;
    // Keeps the number at 100 or above after an early skip, which stops StartGuide from running
    // again.
    iSetp = std::max(iSetp, kFinishedStep);
    preparing_ = false;
    run_.data().bRemindSwitch = true;
    // Lifts are undone while the display still exists, and the plain pointer to it is cleared
    // before it is destroyed.
    GuideRestoreSprite();
    restoreSpecial();
    ClickPanda = false;
    _PANDASKILL = false;
    GuideUIScript = nullptr;
    _GuideUI.reset();
}

void Guide::analytics(const std::string& name) const {
    run_.context().analytics.event(name);
}

} // namespace sl
