// Match resolution: the per-tick pass over the whole board, the pass after a swap, growing and
// judging one region, and the effects a removal has on its four neighbours.
#include "board/BarrierObj.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/JamKey.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"

namespace sl {

namespace {

// Every piece in scan order: columns from the left, rows from the bottom in each.
template <typename Visit>
void scan(const BoardScene& scene, Visit&& visit) {
    // Each cell is looked up when its turn comes, so a visitor that removes or replaces pieces
    // changes what later visits see. Empty cells are skipped.
    const CandySpawner& candies = scene.candies();
    for (int col = 0; col < scene.width(); ++col)
        for (int row = 0; row < scene.height(); ++row)
            if (CandyObj* piece = candies.CandyAt(row, col))
                visit(*piece);
}

// Marked by a pass or a blast, not yet carried out.
bool marked(const CandyObj& piece) {
    return piece.candy.State == CandyState::CHANGE || piece.candy.State == CandyState::REMOVE;
}

bool moving(const CandyObj& piece) {
    return piece.candy.State == CandyState::MOVE || piece.candy.State == CandyState::MOVING;
}

} // namespace

// One tick. Clears the per-tick check flags, notes what is busy, runs the pass, then looks for a
// stalemate and lets the chain starts act. While a top is jumping or locked, all of that waits and
// only the flags are reset.
void RemoveControlle::CheckRemove() {
    GameLogic& logic = scene_.logic();
    bool pieceBusy = false;
    bool topBusy = false;
    bool marksWaiting = false;
    scene_.candies().CandyObjArray.forEach([&](CandyObj& piece) {
        piece.candy.isCheck = false;
        // Marks may be left from before this tick, for instance by a blast. They have to be
        // carried out even if the pass finds no new line.
        marksWaiting = marksWaiting || marked(piece);
        if (piece.isBusy()) {
            logic.isTouch = false;
            scene_.effects().HideTips(piece);
            pieceBusy = true;
        }
    });
    bool chains = false;
    bool plates = false;
    scene_.tops().TopObjArray.forEach([&](const TopObj& top) {
        if (top.isJump || top.LockTop) {
            logic.isTouch = false;
            topBusy = true;
        }
        chains = chains || top.kind->isChainStart;
        plates = plates || top.kind->isCakePlate;
    });
    if (!topBusy) {
        // Touch is opened before the pass because pass() closes it again when something was
        // removed. The stalemate test below relies on that: it runs only on a board where nothing
        // was removed, no piece is busy and no change is under way.
        logic.isTouch = true;
        if (!isChange)
            pass(marksWaiting, plates);
        if (logic.isTouch && !pieceBusy && !isChange)
            CheckStalemateGoIEnumerator(true);
        const TopSpawner& tops = scene_.tops();
        // The chains flag sits in the loop condition, so a board without chain starts skips the
        // search. Tops are read afresh here because the pass may have changed them.
        for (int col = 0; chains && col < scene_.width(); ++col)
            for (int row = 0; row < scene_.height(); ++row)
                if (const TopObj* top = tops.TopAt(row, col); top && top->kind->isChainStart)
                    CheckHuaSuo(row, col);
    }
    // Protection given to a new special lasts to the end of the tick, so removals beside it in the
    // same pass leave it alone.
    scene_.candies().CandyObjArray.forEach([](CandyObj& piece) { piece.candy.isProtect = false; });
}

namespace {

// A member's line is the whole run it stands in, so a run marks nothing unless it is three long,
// holds a resting piece and holds no piece in motion (whose lines are all set aside).
template <typename LineRun>
bool counts(const LineRun& run) {
    return run.length >= 3 && run.resting && !run.moving;
}

// Ends the run; true when it could hold a line.
template <typename LineRun>
bool breakOff(LineRun& run) {
    // The verdict is taken before the length is zeroed, since counts() reads the length. Colour
    // and flags may stay stale: extend() rewrites them when the next run starts.
    const bool could = counts(run);
    run.length = 0;
    return could;
}

// Adds a matchable piece; true when the run it ended could hold a line.
template <typename LineRun>
bool extend(LineRun& run, const Candy& candy) {
    bool could = false;
    // A first piece or a change of colour starts a new run. With colours 3, 3, 3, 5 the 5 closes a
    // run of length 3, whose verdict is returned, and then counts as length 1 of its own run.
    if (run.length == 0 || candy.CandyType != run.colour) {
        could = breakOff(run);
        run.colour = candy.CandyType;
        run.resting = run.moving = false;
    }
    ++run.length;
    run.resting = run.resting || candy.State == CandyState::NONE;
    // One moving or isChangeC piece spoils the whole run, as CheckCreateSkillAndRemove drops lines
    // that hold such a piece.
    run.moving =
        run.moving || candy.State == CandyState::MOVE || candy.State == CandyState::MOVING || candy.isChangeC;
    return could;
}

} // namespace

// A cheap test that lets pass() skip growing regions. It walks the board once, column by column,
// with one open run for the current column and one for each row, so both directions are covered
// together. True means only that a line is possible; the region code still decides.
bool RemoveControlle::AnyLineOfThree() {
    const BoardReadKey now = BoardReadKey::of(scene_);
    // Only a "no line" answer is remembered, together with the board state it was found for. While
    // that state is unchanged the walk is not repeated.
    if (noLineAt_ == now)
        return false;
    // Cleared before the walk, so each early return of true leaves nothing remembered.
    noLineAt_.reset();
    const int height = scene_.height(), width = scene_.width();
    const OwnedGrid<CandyObj>& pieces = scene_.candies().CandyObjArray;
    const OwnedGrid<CellObj>& cells = scene_.grib().CellObjArray;
    const OwnedGrid<TopObj>& tops = scene_.tops().TopObjArray;
    if (pieces.rows() != height || pieces.columns() != width || cells.rows() != height ||
        tops.rows() != height)
        return true; // not a built board: let the full pass judge
    // Rebuilt on each walk, because an early return leaves row runs half counted.
    rows_.assign(static_cast<std::size_t>(height), LineRun{});
    for (int col = 0; col < width; ++col) {
        LineRun column;
        for (int row = 0; row < height; ++row) {
            LineRun& across = rows_[static_cast<std::size_t>(row)];
            const CandyObj* piece = pieces.at(row, col);
            const TopObj* top = piece ? tops.at(row, col) : nullptr;
            // An empty square, a piece that cannot be removed, a missing cell or a top that shuts
            // its piece out ends both the column run and the row run here. Pieces on either side
            // of it never join.
            if (piece == nullptr || !piece->kind->remove || !cells.at(row, col) ||
                (top && top->kind->shutsOut)) {
                if (breakOff(column) || breakOff(across))
                    return true;
                continue;
            }
            if (extend(column, piece->candy) || extend(across, piece->candy))
                return true;
        }
        // A run that reaches the last row has no following piece to end it, so it is closed here.
        // The row runs need the same after the last column.
        if (breakOff(column))
            return true;
    }
    for (LineRun& across : rows_)
        if (breakOff(across))
            return true;
    noLineAt_ = now;
    return false;
}

// Runs the same pass at once, without waiting for busy tops, resetting isCheck and isProtect, or
// looking for a stalemate.
void RemoveControlle::Check() {
    bool marksWaiting = false;
    scene_.candies().CandyObjArray.forEach(
        [&](const CandyObj& piece) { marksWaiting = marksWaiting || marked(piece); });
    bool plates = false;
    scene_.tops().TopObjArray.forEach([&](const TopObj& top) { plates = plates || top.kind->isCakePlate; });
    pass(marksWaiting, plates);
}

void RemoveControlle::pass(bool marksWaiting, bool plates) {
    // Only a straight run of three can mark anything; most passes over a still board find none and
    // skip growing regions altogether.
    marks_ = 0;
    // Marking and removing are separate steps: the whole board is judged first, so no region is
    // judged on a board that is already half cleared.
    if (AnyLineOfThree())
        scan(scene_, [&](CandyObj& piece) {
            if (!isChange)
                CheckCreateSkillAndRemove(piece);
        });
    bool removed = false;
    // marksWaiting covers marks set before this pass and marks_ those set in it. With neither, the
    // removal scan is skipped.
    if (marksWaiting || marks_ > 0)
        RemoveMarked(removed);
    // Cakes that reach a cake plate are collected.
    const TopSpawner& tops = scene_.tops();
    // Runs after the removals and takes only cakes at rest. Collecting a cake does not set
    // removed, so on its own it neither closes touch nor raises the cascade level.
    if (plates)
        scan(scene_, [&](CandyObj& piece) {
            if (piece.candy.Key != "DG" || piece.candy.State != CandyState::NONE)
                return;
            const TopObj* top = tops.TopAt(piece.candy.Position.r(), piece.candy.Position.c());
            if (top && top->kind->isCakePlate)
                piece.Destroy();
        });
    if (removed)
        scene_.logic().isTouch = false; // a match is being resolved
    // The cascade step: a pass that removed or changed something raises the cascade level.
    scene_.score().playRemove(removed);
    ClearTopHitMarks();
}

// Judges the region around one given piece instead of scanning the board. The region grows from
// this piece, so when several members tie for the best shape, the special appears on it.
void RemoveControlle::CheckObj(CandyObj& piece) {
    const DataManager& data = scene_.data();
    if (data.isPlayDebug || data.isPanda)
        return;
    // Region growing refuses a start that is not at rest or was already checked, so both are reset
    // first.
    piece.candy.State = CandyState::NONE;
    piece.candy.isCheck = false;
    CheckCreateSkillAndRemove(piece);
    bool removed = false;
    // This carries out the marks of the whole board, not just this region's. The result is
    // dropped, so neither the cascade level nor touch changes here.
    RemoveMarked(removed);
    ClearTopHitMarks();
}

void RemoveControlle::RemoveMarked(bool& removed) {
    // Indexed afresh on every cell: removing a multi-level piece puts its next level in its place.
    const CandySpawner& candies = scene_.candies();
    // Remove() stands first in the "||", so it runs for each marked piece even once removed is
    // true. A mark set during the loop on a square already passed waits for a later call.
    for (int col = 0; col < scene_.width(); ++col)
        for (int row = 0; row < scene_.height(); ++row)
            if (CandyObj* piece = candies.CandyAt(row, col); piece && marked(*piece))
                removed = Remove(*piece) || removed;
}

// The hit marks on tops last for one pass. Clearing them at its end lets the next pass start with
// unmarked tops.
void RemoveControlle::ClearTopHitMarks() {
    scene_.tops().TopObjArray.forEach([](TopObj& top) {
        top.xzlock = false;
        top.isRemoveSZ = top.isRemoveSZ2 = top.isRemoveSZ3 = top.isRemoveSZ4 = top.isRemoveSZ5 = false;
    });
}

// Carries out the mark on one piece and reports whether it did anything. CHANGE turns the piece
// into the special stored in skillType, REMOVE destroys it, and other states are left alone.
bool RemoveControlle::Remove(CandyObj& piece) {
    switch (piece.candy.State) {
    case CandyState::CHANGE:
        piece.isFly = false;
        if (piece.candy.skillType == SkillType::C_SKILL)
            scene_.data().SetChallenge("createcai", 1);
        piece.ChangeToSkill(piece.candy.skillType, true, false, false);
        return true;
    case CandyState::REMOVE:
        piece.Destroy();
        return true;
    default:
        return false;
    }
}

// True when the square does hold a usable piece, in spite of the name. The bounds are tested
// before the lookups.
bool RemoveControlle::CheckCandyNull(int row, int col, bool colourOnly) const {
    if (row < 0 || col < 0 || row >= scene_.height() || col >= scene_.width())
        return false;
    if (!scene_.grib().CellAt(row, col))
        return false;
    const CandyObj* piece = scene_.candies().CandyAt(row, col);
    if (piece == nullptr)
        return false;
    // With colourOnly, types 7 to 98 are refused: 5 and 100 pass, 41 does not.
    return !colourOnly || piece->candy.CandyType < 7 || piece->candy.CandyType > 98;
}

RemoveControlle::Neighbours RemoveControlle::GetCandyGround(const CandyObj& piece) const {
    Neighbours same;
    const int row = piece.candy.Position.r(), col = piece.candy.Position.c();
    const CandySpawner& candies = scene_.candies();
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
        const int r = row + step[0], c = col + step[1];
        // This test also ensures that CandyAt below returns a piece, so its result is used without
        // a null check.
        if (!CheckCandyNull(r, c, true))
            continue;
        CandyObj* other = candies.CandyAt(r, c);
        if (other->candy.CandyType == piece.candy.CandyType)
            same.push(other);
    }
    return same;
}

// Members are compared by board position, not by pointer.
bool RemoveControlle::FindObjByList(const std::vector<CandyObj*>& list, const CandyObj& piece) {
    for (const CandyObj* member : list)
        if (member->candy.Position == piece.candy.Position)
            return true;
    return false;
}

bool RemoveControlle::OnJam(const CandyObj& piece) const {
    const BarrierObj* ground =
        scene_.grib().BarrierArray.get(piece.candy.Position.r(), piece.candy.Position.c());
    return ground != nullptr && ground->barrier.Key == kJam && piece.candy.CandyType >= 1 &&
           piece.candy.CandyType <= 6;
}

void RemoveControlle::CheckCreateSkillAndRemove(CandyObj& start) {
    const Candy& first = start.candy;
    // Members found by an earlier region carry isCheck and are not used as a start again, so the
    // scan does not grow the same region once for each of its pieces.
    if (!start.kind->remove || first.State != CandyState::NONE || first.isCheck || first.isProtect ||
        CandyObj::ShutOut(scene_, first.Position.r(), first.Position.c()))
        return;

    // The 4-connected pieces of the start's colour, breadth first from the start.
    std::vector<CandyObj*>& region = region_;
    region.clear();
    region.push_back(&start);
    // The vector is both queue and result. It grows inside the loop, so it is walked by index;
    // push_back could invalidate iterators.
    for (std::size_t i = 0; i < region.size(); ++i) {
        for (CandyObj* next : GetCandyGround(*region[i])) {
            if (FindObjByList(region, *next) || next->candy.State != CandyState::NONE ||
                CandyObj::ShutOut(scene_, next->candy.Position.r(), next->candy.Position.c()))
                continue;
            next->candy.isCheck = true;
            region.push_back(next);
        }
    }
    // Three connected pieces are necessary but not enough: three in a corner shape pass here, yet
    // have no straight line and are left alone below.
    if (region.size() < 3)
        return;

    // The creation point: the first member whose shape outranks every one before it.
    CandyObj* point = nullptr;
    int pointValue = 0;
    // Shapes are judged for the whole region before the next loop marks its lines.
    // checkSearchSkill returns 0 once another piece of a line is not at rest, so marking in the
    // same loop would spoil the shapes of later members.
    for (CandyObj* member : region) {
        const int value = checkSearchSkill(*member);
        if (value == static_cast<int>(SkillType::F_SKILL)) {
            member->candy.State = CandyState::REMOVE;
            ++marks_;
        }
        // The strict comparison keeps the earliest member on a tie. In a plain row of four all
        // members have three others beside them and score the same, so the start of the region
        // becomes the point.
        if (value > pointValue) {
            pointValue = value;
            point = member;
        }
    }
    // A long cascade is wound down: its lines only clear.
    if (scene_.score().LongCascade())
        point = nullptr;

    for (CandyObj* member : region) {
        Candy& c = member->candy;
        // Both lists hold the other pieces of the line, not the member itself, so a size of 2
        // means three in a row.
        std::vector<CandyObj*> vertical = member->GetCollumn(c.Position, c.CandyType, nullptr);
        std::vector<CandyObj*> horizontal = member->GetRow(c.Position, c.CandyType, nullptr);
        auto unsettled = [](const std::vector<CandyObj*>& line) {
            for (const CandyObj* piece : line)
                if (moving(*piece) || piece->candy.isChangeC)
                    return true;
            return false;
        };
        // The point is exempt because it scored above 0, which checkSearchSkill gives only when
        // all others in its lines are at rest.
        if (member != point) {
            if (unsettled(vertical))
                vertical.clear();
            if (unsettled(horizontal))
                horizontal.clear();
        }
        if (c.isChangeC) {
            vertical.clear();
            horizontal.clear();
        }
        // Such a piece needs at least one ordinary piece in the line; a line made up entirely of
        // its own sort does not clear.
        if (member->kind->pairsOnlyWithOrdinary) {
            auto allSame = [](const std::vector<CandyObj*>& line) {
                for (const CandyObj* piece : line)
                    if (!piece->kind->pairsOnlyWithOrdinary)
                        return false;
                return true;
            };
            if (allSame(vertical))
                vertical.clear();
            if (allSame(horizontal))
                horizontal.clear();
        }
        // No line of three runs through this member, so it stays. A single piece touching the side
        // of a row of three belongs to the region but survives.
        if (vertical.size() < 2 && horizontal.size() < 2)
            continue;

        // The length is tested again because the member may have got here on its other line, and
        // jam under a line that is too short must not count.
        auto jamIn = [&](const std::vector<CandyObj*>& line) {
            if (line.size() < 2)
                return false;
            for (const CandyObj* piece : line)
                if (OnJam(*piece))
                    return true;
            return false;
        };
        // One jam square anywhere in a clearing line is enough to set islaying on its members.
        // This comes before the point is skipped, so the point gets it too.
        if (OnJam(*member) || jamIn(vertical) || jamIn(horizontal))
            c.islaying = true;
        c.RemoveIndex = 0;
        if (member == point || c.State == CandyState::REMOVING)
            continue;
        c.State = CandyState::REMOVE;
        ++marks_;
        // Only the middle piece of a plain three carries the points, so the line is scored once
        // and not three times.
        if (c.skillType == SkillType::NONE && CarriesLineScore(*member, vertical, horizontal)) {
            c.isPostMergeCandy = true;
            c.imergeScore = kLineScore;
        }
    }

    if (point != nullptr) {
        // RemoveSkill is called while the old skillType is still in place, because the lines below
        // overwrite it with the new special.
        if (point->candy.skillType != SkillType::NONE)
            point->RemoveSkill();
        // The point must outlive its own match: isProtect makes CheckCandyGroundRemove pass it by
        // while its neighbours are removed, and CHANGE makes Remove() transform it instead of
        // destroying it.
        point->candy.isProtect = true;
        point->candy.skillType = static_cast<SkillType>(pointValue);
        point->candy.State = CandyState::CHANGE;
        ++marks_;
    }
}

// For a column match on rows 2, 3 and 4, only the piece on row 3 has its colour both above and
// below, so only that one returns true. In a line of four each list has size 3, so none does.
bool RemoveControlle::CarriesLineScore(const CandyObj& piece, const std::vector<CandyObj*>& vertical,
                                       const std::vector<CandyObj*>& horizontal) const {
    const CandySpawner& candies = scene_.candies();
    const int row = piece.candy.Position.r(), col = piece.candy.Position.c();
    auto same = [&](int r, int c) {
        const CandyObj* other = candies.CandyAt(r, c);
        return other != nullptr && other->candy.CandyType == piece.candy.CandyType;
    };
    // The middle of a plain three carries its line's points: the column first, then the row.
    if (vertical.size() == 2 && same(row + 1, col) && same(row - 1, col))
        return true;
    return horizontal.size() == 2 && same(row, col - 1) && same(row, col + 1);
}

// Passes a removal on to the four squares beside it: first to the pieces, then to the tops. Only
// removers whose kind has effectround "Y" do this.
void RemoveControlle::CheckCandyGroundRemove(const CandyObj& remover) {
    if (remover.kind->effectround != "Y")
        return;
    const int row = remover.candy.Position.r(), col = remover.candy.Position.c();
    const int removerType = remover.kind->type;
    const std::string removerKey = remover.candy.Key;
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    CandySpawner& candies = scene_.candies();
    std::array<CandyObj*, 4> around{};
    // The neighbours are gathered before any is acted on, so the loop works on those that stood
    // there at the start.
    for (std::size_t i = 0; i < 4; ++i)
        around[i] = candies.CandyAt(row + kSteps[i][0], col + kSteps[i][1]);
    for (CandyObj* piece : around) {
        // Only resting, unprotected pieces react, so one that is already marked or moving is not
        // hit again.
        if (piece == nullptr || piece->kind->removebyeffect != "Y" || piece->candy.isProtect ||
            piece->candy.State != CandyState::NONE)
            continue;
        // The type decides the reaction. In the colour-locked range, type 15 is freed by remover
        // type 3 (15 - 12) or 49 (15 + 34), and other removers leave it untouched.
        const int type = piece->kind->type;
        if (type == 46) {
            piece->qingPing();
        } else if (type == 41) {
            piece->AddCandyFM(removerKey);
        } else if (type == 43) {
            piece->AddCandyFSQ();
        } else if (type >= 55 && type <= 57) {
            piece->AddJNFSQ();
        } else if (type >= 13 && type <= 18) {
            // Colour-locked: only a remover of its own colour (plain or mood candy) frees it.
            if (removerType == type - 12 || removerType == type + 34)
                piece->Destroy();
        } else {
            piece->Destroy();
        }
    }
    const TopSpawner& tops = scene_.tops();
    // Tops are hit whether or not the piece on their square reacted, or any piece is there.
    for (const auto& step : kSteps)
        if (TopObj* top = tops.TopAt(row + step[0], col + step[1]))
            top->CheckByGroundRemove();
}

void RemoveControlle::CheckStalemateGoIEnumerator(bool bauto) {
    stalemate_->CheckStalemateGoIEnumerator(bauto);
}

void RemoveControlle::PlayLater(std::string key, double delay) {
    sequences_.start(playAfter(std::move(key), delay));
}

// The key is taken by value because the coroutine outlives the call that started it; a reference
// could dangle by the time the wait ends.
Sequence RemoveControlle::playAfter(std::string key, double delay) {
    co_await Wait{delay};
    scene_.sounds().play(key, 300);
}

void RemoveControlle::DeleteLater(std::unique_ptr<BarrierObj> ground, double delay) {
    sequences_.start(keepFor(std::move(ground), delay));
}

// The coroutine owns the barrier during the wait, so the object stays alive after its caller has
// let go of it and is freed when the delay is over.
Sequence RemoveControlle::keepFor(std::unique_ptr<BarrierObj> ground, double delay) {
    co_await Wait{delay};
    ground.reset();
}

} // namespace sl
