#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <cstdint>
#include <vector>

namespace sl {

class BoardScene;
class CandyObj;
class TopObj;

// Closes the board's gaps once per settle step: straight falls, refill from above the top row,
// portals, diagonal slides and pipes; after each player move it runs the end-of-move actions and the
// conveyor belts. Reached through DropController::Controlle while it lives.
class DropController final {
  public:
    static inline DropController* Controlle = nullptr;

    explicit DropController(BoardScene& scene);
    ~DropController();
    DropController(const DropController&) = delete;
    DropController& operator=(const DropController&) = delete;

    // One drop pass.
    void DropAndSpawn();
    void Drop(int type);
    void fallExistingByCol(int col, int type);
    void AddNewCandyByCol(int col, int type);
    void DropFunctionMerge2();
    void DropFunctionMerge(int j, int col);
    bool moveDownL(int row, int col);
    bool moveDownR(int row, int col);
    bool ismovel(int row, int col);
    bool ismover(int row, int col);
    void Door(int mrow, int mcol);

    // The board is still enough for what follows a move: no piece moving, removing or waiting; with
    // isCheckMove every piece also in NONE and none bouncing.
    bool isCanMove(bool isCheckMove) const;
    // The cell lets its content move: its piece (if any) rests, may fall, and no top holds it.
    bool isCanMove(int row, int col) const;
    // isCanMove without the resting test.
    bool isCanSupplement(int row, int col) const;
    bool isNullGrid(int row, int col) const;

    // The conveyors, once after each settled move.
    void useTransfer();
    void Transfer(int row, int col);
    // Pipes, every drop pass.
    void checkHui();
    void checkHui(int row, int col);

    // After a player move: wait for the board to settle, drop once more, then mark conveyors due.
    Sequence IEcheckUserMove();
    // The end-of-move actions and the conveyor step, once the board is strictly at rest.
    Sequence UserMoveAction();

    // The after-move check (IEcheckUserMove) is waiting for the board to settle.
    bool CheckingUserMove() const { return checkingUserMove_ > 0; }

    bool isUserTransfer = false;
    bool nowUserTransfer = false;
    bool isMove = false;
    bool isDropEnd = false;
    float time = 0;
    static constexpr float DELAY = 0.2f;

  private:
    struct Cell {
        int row;
        int col;
    };

    bool slideFrom(int row, int col, int dCol);
    bool couldDeliver(int row, int col, int dCol);
    bool cornerFenced(int row, int col, int dCol) const;
    bool columnRemoving(int col) const;
    // No cell of the column waits for a piece. Remembered until the piece grid changes, so the many
    // passes over full columns a settle step makes cost next to nothing.
    bool columnFull(int col);
    bool scanColumnFull(int col);
    // The lowest row of the column that holds a top, the height of the top grid when none does.
    // Remembered until the column's tops change, so boards with few tops skip most of the search
    // for tops that hold pieces back.
    int lowestTop(int col);
    bool noPieceBusy() const;
    bool settledForActions() const;
    // Fences: the side of a cell (top1 upper, top2 lower, top3 left, top4 right).
    bool upper(int row, int col) const;
    bool lower(int row, int col) const;
    bool left(int row, int col) const;
    bool right(int row, int col) const;
    // A path of belt or pipe cells from a start, ending at its end cell.
    std::vector<Cell> pathFrom(int row, int col, bool pipe) const;

    BoardScene& scene_;
    std::vector<std::uint64_t> fullAt_;
    std::vector<std::uint64_t> topsAt_;
    std::vector<int> lowestTop_;
    int checkingUserMove_ = 0;
    // Inside one Drop nothing but the pass itself changes the board (see AddNewCandyByCol).
    bool dropping_ = false;
    bool fallsQuiet_ = false;
    std::uint64_t quietAt_ = 0;
    SequenceOwner sequences_;
};

} // namespace sl
