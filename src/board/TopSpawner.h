#pragma once

#include "board/OwnedGrid.h"
#include "board/TopObj.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <memory>
#include <string>
#include <vector>

namespace sl {

class BoardScene;
class Node;

// Builds and holds the layers over the pieces (locks, cages, portals, fences). Reached through
// TopSpawner::spawn while it lives.
class TopSpawner final {
  public:
    static inline TopSpawner* spawn = nullptr;

    TopSpawner(BoardScene& scene, Node& layer);
    ~TopSpawner();
    TopSpawner(const TopSpawner&) = delete;
    TopSpawner& operator=(const TopSpawner&) = delete;

    // A top for every cell whose "top" text names one.
    void TopInit();
    void TopInstantiate(int row, int col);

    TopObj* TopAt(int row, int col) const { return TopObjArray.get(row, col); }
    // The top locks its piece in place (its GameTop "shuffle" is "Y").
    bool CheckLock(int row, int col) const;

    // Blockers (see TopSpawnerBlockers.cpp). A small flea on (row, col), whose cell must have no
    // top; with from given its picture jumps there from that cell.
    TopObj& AddFlea1(int row, int col);
    TopObj& AddFlea1(int row, int col, int fromRow, int fromCol);
    // A new top of any key on a cell without one.
    TopObj& AddTop(int row, int col, const std::string& key);
    // The top stays on its cell delay seconds (its removal playing), then leaves the grid for good.
    void RemoveTopLater(TopObj& top, double delay);
    // Takes the top off the grid at once; its picture stays delay seconds longer.
    void RemoveTopNow(TopObj& top, double delay);
    // The top is still on the board (not yet removed).
    bool Holds(const TopObj& top) const;
    // A flea jumps to (row, col), which must have no top: it holds the cell at once and lands there
    // after its jump.
    void MoveTop(TopObj& top, int row, int col);
    // The cells a flea on (row, col) may jump to: the orthogonal neighbours (row - 1, row + 1,
    // column - 1, column + 1) holding a colour piece, without a top of their own.
    struct CellRef {
        int row;
        int col;
    };
    std::vector<CellRef> FleaTargets(int row, int col) const;
    // A big flea splits: after delay it leaves, a small flea takes its cell and another jumps onto a
    // free neighbour (when there is one). Neither jumps at the end of this move.
    void SplitLater(TopObj& bigFlea, double delay);
    // Seconds a flea's jump takes: the wait before it leaves, then the flight.
    static constexpr double kJumpDelay = 0.25;
    static constexpr double kJumpFlight = 0.3;

    OwnedGrid<TopObj> TopObjArray;

  private:
    bool at(const TopObj* top, int& row, int& col) const;
    Sequence removeLater(TopObj* top, double delay);
    Sequence keepFor(std::unique_ptr<TopObj> top, double delay);
    Sequence jumpLater(TopObj* top);
    Sequence split(TopObj* bigFlea, double delay);

    BoardScene& scene_;
    Node& layer_;
    SequenceOwner sequences_;
};

} // namespace sl
