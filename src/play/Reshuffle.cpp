/*
 * Runs the reshuffle as a chain of timed sequences on the level's clock. StartCheckStalemate
 * checks the moves and CanStart checks that the board is at rest; Routine then deals, gathers the
 * pieces, flies them out and releases the board. The cells change in one step while the pictures
 * follow by tween, so isRestChange stays set until the flights are over. bauto selects the sound
 * and whether the booster's banner is shown and waited for.
 */
#include "play/Reshuffle.h"

#include "board/BoardDeal.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/CandyStateGroups.h"
#include "board/PassLevel.h"
#include "board/TopSpawner.h"
#include "data/LevelManager.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"
#include "play/CandyShuffleParent.h"
#include "play/LevelRun.h"
#include "play/ResultCheck.h"

namespace sl {

Reshuffle::Reshuffle(LevelRun& run) : run_(run), sequences_(run.clock().sequences()) {
    BoardScene& board = run.board();
    banner_ = std::make_unique<CandyShuffleParent>(board.root(), board.clipRunner(), board.clipTable(),
                                                   run.clock().sequences());
}

Reshuffle::~Reshuffle() = default;

// A board 9 wide gives x = 8 * 0.76 * 0.5 = 3.04; y is -0.96 whatever the size.
Vec3 Reshuffle::GatherPoint() const {
    return {static_cast<float>(run_.board().width() - 1) * 0.76f * 0.5f, -0.96f, 0};
}

Vec3 Reshuffle::BannerPoint() const {
    const BoardScene& board = run_.board();
    return {static_cast<float>(board.width() - 1) * 0.76f * 0.5f,
            static_cast<float>(board.height() - 1) * 0.76f * 0.5f, 0};
}

void Reshuffle::StartCheckStalemate(bool bauto) {
    if (run_.level().iNowMove <= 0) {
        run_.flags.bSkillIng = false;
        run_.result().OpenResultUI();
        return;
    }
    run_.passLevel().isRestChange = true;
    _StartCheckStalemate(bauto);
}

// Besides the board's own test, no top object may be jumping and no piece settling or shaking,
// since the deal moves pieces to other cells.
bool Reshuffle::CanStart() const {
    BoardScene& board = run_.board();
    if (!board.isCanUseSkill(true))
        return false;
    bool busy = false;
    board.tops().TopObjArray.forEach([&](const TopObj& top) { busy = busy || top.isJump; });
    board.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        busy = busy || isSettling(piece.candy.State) || piece.IsHighShaking() || piece.IsFouronShaking();
    });
    return !busy;
}

void Reshuffle::_StartCheckStalemate(bool bauto) {
    if (!CanStart()) {
        // Takes back the flag StartCheckStalemate set, because no Routine will run to clear it.
        run_.passLevel().isRestChange = false;
        return;
    }
    sequences_.start(Routine(bauto));
}

void Reshuffle::lose() {
    run_.flags.bSkillIng = false;
    run_.OpenLosePanel();
}

Sequence Reshuffle::Routine(bool bauto) {
    PassLevel& pass = run_.passLevel();
    BoardScene& board = run_.board();
    run_.Sound(bauto ? "candy_shuffling" : "candy_shuffle");
    // On a level already won the deal is skipped, but the waits and ResisRestChange below still
    // run, so isRestChange is cleared.
    if (!pass.isWinFlag) {
        BoardDeal deal(board);
        // A board without three plain pieces of one kind can never match again.
        if (!deal.HasColourToMatch()) {
            lose();
            co_return;
        }
        if (!bauto) {
            banner_->Show(BannerPoint());
            co_await PollUntil{kDealPoll, [this] { return banner_->candy_in; }};
        }
        // The deal is judged on the cells at once; the pictures stay where they were until they fly.
        const BoardDeal::Deal dealt = deal.Reshuffle();
        attempts = dealt.attempts;
        ShuffleOldPos = dealt.ShuffleOldPos;
        DealListOver.clear();
        // The pieces are kept as refs, not pointers: the flights take time, and Find lets a piece
        // that has gone meanwhile be skipped.
        for (CandyObj* piece : dealt.DealListOver)
            DealListOver.push_back(piece->ref());
        // Reset before gather starts the timer; a true left from an earlier reshuffle would end
        // the wait below at once.
        candy_in = false;
        gather(DealListOver);
        co_await PollUntil{kDealPoll, [this] { return candy_in; }};
        // A deal that failed is acted on only now, so the pieces are seen to gather before the
        // level is lost.
        if (dealt.outcome != BoardDeal::Outcome::Dealt) {
            lose();
            co_return;
        }
        if (bauto)
            co_await Wait{kDeadBoardOut};
        else
            co_await PollUntil{kOutPoll, [this] { return banner_->candy_out; }};
        flyOut();
    }
    // For a dead board the steps from the start of gathering add up to 0.67 + 0.2 + 0.1 + 1.5 =
    // 2.47 seconds until isRestChange is cleared, besides the polling.
    co_await Wait{kBeforeRelease};
    co_await ResisRestChange();
}

void Reshuffle::gather(const std::vector<PieceRef>& pieces) {
    BoardScene& board = run_.board();
    TweenRunner& tweens = run_.clock().tweens();
    const Vec3 point = GatherPoint();
    for (const PieceRef& ref : pieces)
        if (CandyObj* piece = board.candies().Find(ref)) {
            piece->node.sortingOrder = kRaisedOrder;
            tweens.play(piece->node, Tween::of(TweenStep::move(point, kFlight, Ease::InOutQuad)));
        }
    // One timer serves the whole flight, so candy_in is set even when the list is empty or its
    // pieces are gone.
    sequences_.start(CandyMoveEnd());
}

// The end of the gathering flight lets the deal go on.
Sequence Reshuffle::CandyMoveEnd() {
    co_await Wait{kFlight};
    candy_in = true;
}

void Reshuffle::flyOut() {
    BoardScene& board = run_.board();
    TweenRunner& tweens = run_.clock().tweens();
    for (const PieceRef& ref : DealListOver)
        if (CandyObj* piece = board.candies().Find(ref)) {
            // The deal has already written the new cell into the piece, so its picture only has to
            // fly there.
            const Position cell = piece->candy.Position;
            tweens.play(piece->node, Tween::of(TweenStep::move(GetPositionByRowCol(cell.row, cell.col),
                                                               kFlight, Ease::InOutQuad)));
            sequences_.start(lowerLater(ref, 0));
        }
}

// Runs 1.58 seconds after take-off, past the 0.67 second flight, so pieces stay raised until they
// have landed. The piece is looked up again, and bSkillIng is cleared even if it has gone.
Sequence Reshuffle::lowerLater(PieceRef ref, int order) {
    co_await Wait{kLowerAfter};
    if (CandyObj* piece = run_.board().candies().Find(ref))
        piece->node.sortingOrder = order;
    run_.flags.bSkillIng = false;
}

Sequence Reshuffle::ResisRestChange() {
    co_await Wait{kReleaseAfter};
    run_.passLevel().isRestChange = false;
    // The count is read again because StartCheckStalemate looked at it before the deal and the
    // flights.
    if (run_.level().iNowMove == 0) {
        run_.flags.bSkillIng = false;
        run_.result().OpenResultUI();
    }
}

} // namespace sl
