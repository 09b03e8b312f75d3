/*
 * Reads a board without changing it and turns each broken rule into one sentence of text. Broken
 * builds a Checker, lets it walk the grids, then the counters, then the running sequences and
 * tweens, and takes the collected list out of it. No check stops at the first break, so a single
 * call reports everything found. Enforce is the strict form: in builds with assertions a list that
 * is not empty is printed and ends the run.
 */
#include "board/BoardInvariants.h"

#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "data/LevelManager.h"
#include "platform/FrameTime.h"
#include "platform/SequenceRunner.h"
#include "platform/TweenRunner.h"

#include <cstdio>
#include <cstdlib>

namespace sl {

namespace {

// Sequences and tweens per cell, and those the screens, panels and level run keep besides.
constexpr std::size_t kLivePerCell = 48;
constexpr std::size_t kLiveBesides = 600;

std::string cellName(int row, int col) {
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

// Works for a single Broken call: it holds the board by reference and gathers breaks as the checks
// run in turn, so each check can report and carry on.
class Checker {
  public:
    explicit Checker(const BoardScene& board) : board_(board) {}

    // Every object of a grid stands where its position says, on a cell the board has.
    template <typename T, typename PositionOf>
    void grid(const char* what, const OwnedGrid<T>& grid, PositionOf positionOf, bool needsCell) {
        // An empty grid passes without a size comparison; only a grid that has been given slots
        // must match the board.
        if (grid.empty())
            return;
        // A wrong size is reported but does not end the check. The loops below use the grid's own
        // bounds, so its slots are still read within range.
        if (grid.rows() != board_.height() || grid.columns() != board_.width())
            broken(std::string(what) + " grid is " + std::to_string(grid.rows()) + "x" +
                   std::to_string(grid.columns()) + " on a board of " + std::to_string(board_.height()) +
                   "x" + std::to_string(board_.width()));
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.columns(); ++col) {
                const T* object = grid.at(row, col);
                if (object == nullptr)
                    continue;
                const Position at = positionOf(*object);
                // Positions are floats and are compared exactly, so an object in slot (2, 3) that
                // says row 2.5 is a break. An object entered in two slots is caught here as well,
                // since its one position can match only one of them.
                if (at.row != static_cast<float>(row) || at.col != static_cast<float>(col))
                    broken(std::string(what) + " in cell " + cellName(row, col) + " says it stands at (" +
                           std::to_string(at.row) + ", " + std::to_string(at.col) + ")");
                if (needsCell && !standsOnSomething(row, col))
                    broken(std::string(what) + " in cell " + cellName(row, col) +
                           ", which the board does not have");
            }
    }

    // A cell of the field, or a piece of a pipe's way, which may run where the field has no cell.
    bool standsOnSomething(int row, int col) const {
        const GribSpawner& grib = board_.grib();
        return grib.CellAt(row, col) != nullptr || grib.BeltArray.get(row, col) != nullptr;
    }

    // Runs the common grid check first, then a second pass for rules only pieces have. That pass
    // names the cell from the piece's own position, so for a misplaced piece its messages may name
    // another cell than the grid check did.
    void pieces() {
        const CandySpawner& candies = board_.candies();
        grid(
            "piece", candies.CandyObjArray, [](const CandyObj& piece) { return piece.candy.Position; }, true);
        candies.CandyObjArray.forEach([this](const CandyObj& piece) {
            const std::string cell = cellName(piece.candy.Position.r(), piece.candy.Position.c());
            // Only the final state is a break: a piece still on its way out may be in the grid,
            // but it must be taken out by the time it reaches REMOVEEND.
            if (piece.candy.State == CandyState::REMOVEEND)
                broken("piece " + piece.candy.Key + " in cell " + cell +
                       " has ended its removal and is still in the grid");
            if (piece.serial == 0 || piece.kind == nullptr)
                broken("piece in cell " + cell + " was never given a life");
        });
    }

    // Zero is allowed; only values below it are breaks.
    void counter(const char* name, long long value) {
        if (value < 0)
            broken(std::string(name) + " is " + std::to_string(value));
    }

    // Sequences and tweens are each held against the full bound, not their sum, and a count equal
    // to the bound still passes.
    void live() {
        const std::size_t bound = BoardInvariants::LiveBound(board_.width() * board_.height());
        if (const std::size_t running = board_.sequenceRunner().liveCount(); running > bound)
            broken(std::to_string(running) + " timed sequences running, past " + std::to_string(bound));
        if (const std::size_t running = board_.tweens().activeCount(); running > bound)
            broken(std::to_string(running) + " tweens running, past " + std::to_string(bound));
    }

    std::vector<std::string> breaks;

  private:
    void broken(std::string what) { breaks.push_back(std::move(what)); }
    const BoardScene& board_;
};

} // namespace

// A count of zero or less is taken as no cells; without that, a negative number cast to size_t
// would become a huge bound that nothing could pass. A 9 by 9 board gets 48 * 81 + 600 = 4488, and
// no cells give 600.
std::size_t BoardInvariants::LiveBound(int cells) {
    return kLivePerCell * static_cast<std::size_t>(cells > 0 ? cells : 0) + kLiveBesides;
}

std::vector<std::string> BoardInvariants::Broken(const BoardScene& board) {
    Checker check(board);
    const GribSpawner& grib = board.grib();
    // Cells are not asked to stand on a cell: they are what the other layers are checked against,
    // so the question would answer itself.
    check.grid(
        "cell", grib.CellObjArray, [](const CellObj& cell) { return cell.cell.Position; }, false);
    check.pieces();
    check.grid(
        "ground layer", grib.BarrierArray, [](const BarrierObj& layer) { return layer.barrier.Position; },
        true);
    check.grid(
        "buried object", grib.IceArray, [](const IceCreamObj& buried) { return buried.iceCream.Position; },
        true);
    check.grid(
        "top", board.tops().TopObjArray, [](const TopObj& top) { return top.top.Position; }, true);

    const LevelManager& level = board.level();
    check.counter("moves left", level.iNowMove);
    check.counter("moves granted", level.ilevelMove);
    check.counter("the level's score", level.LevelScore);
    check.counter("moves made", board.passLevel().iMoveCount);
    // The joined name is a temporary, but it lives until the call ends, so the pointer from
    // c_str() is valid for as long as counter uses it.
    for (const LevelObject& goal : level.ObjTarget)
        check.counter(("goal " + goal.key).c_str(), goal.value);
    check.live();
    // The list is a member of the local checker, so it would be copied on return without the
    // explicit move.
    return std::move(check.breaks);
}

void BoardInvariants::Enforce(const BoardScene& board) {
    // Returns before Broken is called, so builds without assertions pay nothing for the walk over
    // the grids.
    if constexpr (!kEnforced)
        return;
    const std::vector<std::string> breaks = Broken(board);
    if (breaks.empty())
        return;
    std::fprintf(stderr, "board invariant broken on %s at %.2f s of game time (frame %llu):\n",
                 board.levelFile().c_str(), board.frameTime().time,
                 static_cast<unsigned long long>(board.frameTime().frame));
    for (const std::string& what : breaks)
        std::fprintf(stderr, "  %s\n", what.c_str());
    // std::abort need not flush open streams, so the report is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace sl
