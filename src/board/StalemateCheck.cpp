#include "board/StalemateCheck.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/CreateSkillFinder.h"
#include "board/EffectSpawner.h"
#include "board/HintSearch.h"
#include "board/StalemateSearch.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace sl {

StalemateCheck::StalemateCheck(BoardScene& scene) : scene_(scene), deal_(scene) {
    // Captures this, as does StartCheckStalemate; the deleted copy keeps the pointer from ending
    // up in another object.
    isTargetCandy = [this](int candyType) { return wantedByGoal(candyType); };
    OpenResultUI = [] {
        Log::get().info("dead board with no moves left: the result check decides the level");
    };
    StartCheckStalemate = [this] { reshuffleAtOnce(); };
    OpenLosePanel = [] {
        Log::get().info("the board cannot be dealt so that it has a move: the level is lost");
    };
}

bool StalemateCheck::wantedByGoal(int candyType) const {
    if (candyType < 1 || candyType > 6)
        return false;
    // Type 1 gives "A" and type 6 gives "F", so type 3 looks for an open goal with the key "C".
    const std::string plainKey(1, static_cast<char>('A' + candyType - 1));
    for (const LevelObject& goal : scene_.level().ObjTarget)
        if (goal.key == plainKey && goal.value > 0)
            return true;
    return false;
}

std::optional<MoveMap> StalemateCheck::CheckStalemate(bool isLock, bool isTask, bool bBarrier) {
    if (scene_.passLevel().isWinFlag)
        return MoveMap{{Position{0, 0}, OrientationType::NONE}};
    read();
    return StalemateSearch(board_, isTargetCandy).CheckStalemate({isLock, isTask, bBarrier, false});
}

bool StalemateCheck::CheckThreeRemove() {
    read();
    return StalemateSearch(board_).CheckThreeRemove();
}

std::optional<MoveMap> StalemateCheck::CheckStalemateTipSkillToSkill_Precedence() {
    read();
    return HintSearch(board_).CheckStalemateTipSkillToSkill_Precedence();
}

std::optional<MoveMap> StalemateCheck::CheckSkillForCai() {
    read();
    return HintSearch(board_).CheckSkillForCai();
}

std::optional<MoveMap> StalemateCheck::CheckStalemateTipReleaseSkill_Precedence() {
    read();
    return StalemateSearch(board_).CheckStalemateTipReleaseSkill_Precedence();
}

std::optional<MoveMap> StalemateCheck::CheckStalemateTipCreateSkill_Precedence() {
    read();
    return CreateSkillFinder(board_).CheckStalemateTipCreateSkill_Precedence();
}

std::optional<MoveMap> StalemateCheck::BestHint() {
    read();
    return bestHint();
}

// Works on board_ as it stands, so a caller must have read the board first;
// CheckStalemateGoIEnumerator shares one read between its test and the hint. The searches run in
// order of rank and the first answer wins.
std::optional<MoveMap> StalemateCheck::bestHint() const {
    const HintSearch hints(board_);
    if (auto pair = hints.CheckStalemateTipSkillToSkill_Precedence())
        return pair;
    if (auto bomb = hints.CheckSkillForCai())
        return bomb;
    const StalemateSearch search(board_, isTargetCandy);
    if (auto firing = search.CheckStalemateTipReleaseSkill_Precedence())
        return firing;
    if (auto creating = CreateSkillFinder(board_).CheckStalemateTipCreateSkill_Precedence())
        return creating;
    // Ordinary moves, those that do the most for the level first. The last one is always found on a
    // live board; moves of specialtype "100" pieces only are never hinted, as they make no line.
    using Filters = StalemateSearch::Filters;
    // The flags are isLock, isTask, bBarrier and realLinesOnly, so the order is locked pair,
    // barrier, goal colour, any move. The last pass uses the same filter as HasMove.
    for (const Filters& filters : {Filters{true, false, false, true}, Filters{false, false, true, true},
                                   Filters{false, true, false, true}, Filters{false, false, false, true}})
        if (auto move = search.CheckStalemate(filters))
            return move;
    return std::nullopt;
}

void StalemateCheck::CheckStalemateGoIEnumerator(bool bshuffle) {
    // 1. Tops must have landed.
    bool topBusy = false;
    scene_.tops().TopObjArray.forEach(
        [&](const TopObj& top) { topBusy = topBusy || top.isJump || top.isRemove; });
    if (topBusy)
        return;
    // 2. Only in play, with hints on and nothing else in charge of the board.
    const DataManager& data = scene_.data();
    const auto& level = scene_.passLevel();
    if (level.isWinFlag || !data.bRemindSwitch || (isBoosterArmed && isBoosterArmed()) || data.isPanda ||
        level.isRestChange || scene_.candies().CandyObjArray.empty())
        return;
    read();
    const bool sameAsAlive = lastAliveKept_ && ((aliveAt_ && aliveAt_ == readAt_) || board_ == lastAlive_);
    if (!sameAsAlive) {
        // 3. Two specials side by side, or a colour bomb beside a colour, keep the board alive.
        const HintSearch hints(board_);
        const bool specialsAlive =
            hints.CheckStalemateTipSkillToSkill_Precedence() || hints.CheckSkillForCai();
        // 4. Otherwise an ordinary move must make a real line.
        lastAliveKept_ = specialsAlive || StalemateSearch(board_).HasMove();
        if (!lastAliveKept_) {
            DeadBoard();
            return;
        }
        lastAlive_ = board_;
    }
    aliveAt_ = readAt_;
    deadBoardDecided_ = false;
    if (bshuffle)
        return;
    // 5 and 6. The idle hint marks the best move.
    const std::optional<MoveMap> hint = bestHint();
    if (!hint || !data.bRemindSwitch)
        return;
    for (const auto& [cell, direction] : *hint)
        if (CandyObj* piece = scene_.candies().CandyAt(cell.r(), cell.c()))
            scene_.effects().CandyTip(*piece, direction);
}

void StalemateCheck::read() {
    const bool planned = scene_.candies().b_CandyObjArray;
    const BoardReadKey now = BoardReadKey::of(scene_);
    if (!planned && readAt_ == now)
        return;
    board_.Read(scene_);
    readAt_.reset();
    if (!planned)
        readAt_ = now;
}

void StalemateCheck::DeadBoard() {
    if (scene_.level().iNowMove < 1) {
        // Every settle step finds the board as dead as the last: one result check decides it, and a
        // check started per step would pile up behind the one that waits for the board to rest.
        if (deadBoardDecided_)
            return;
        deadBoardDecided_ = true;
        if (OpenResultUI)
            OpenResultUI();
        return;
    }
    deadBoardDecided_ = false;
    scene_.passLevel().isRestChange = true;
    if (StartCheckStalemate)
        StartCheckStalemate();
}

void StalemateCheck::reshuffleAtOnce() {
    const BoardDeal::Deal dealt = deal_.Reshuffle();
    if (dealt.outcome != BoardDeal::Outcome::Dealt) {
        if (OpenLosePanel)
            OpenLosePanel();
        return;
    }
    // The deal has already put the new cells in candy.Position; only the pictures still have to
    // follow.
    for (CandyObj* piece : dealt.DealListOver)
        piece->node.position = GetPositionByRowCol(piece->candy.Position.row, piece->candy.Position.col);
    scene_.passLevel().isRestChange = false;
}

} // namespace sl
