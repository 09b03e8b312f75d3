#pragma once

#include "board/OrientationType.h"
#include "board/Position.h"

#include <optional>
#include <utility>
#include <vector>

namespace sl {

class BoardScene;

// Match resolution and the move searches of the board. Reached through RemoveControlle::instance
// while it lives.
class RemoveControlle final {
  public:
    static inline RemoveControlle* instance = nullptr;

    // A found move: the cells taking part, in insertion order; the piece that moves carries its
    // direction, the others NONE.
    using MoveMap = std::vector<std::pair<Position, OrientationType>>;

    explicit RemoveControlle(BoardScene& scene);
    ~RemoveControlle();
    RemoveControlle(const RemoveControlle&) = delete;
    RemoveControlle& operator=(const RemoveControlle&) = delete;

    // The first ordinary swap that makes a line, or nothing. While the level is won it answers the
    // one-entry map every caller reads as "no move".
    std::optional<MoveMap> CheckStalemate(bool isLock, bool isTask, bool bBarrier);
    // Per-tick match resolution.
    void CheckRemove();
    // The end-of-move actions, once per settled player move.
    void _checkAction();

    // Cakes still owed to the refill.
    int addDangao = 0;
    // Match resolution pauses while a swap is being resolved.
    bool isChange = false;

  private:
    // The colour a cell offers the search; cells that cannot match get a number of their own.
    int colourAt(int row, int col);
    bool movable(int row, int col) const;
    bool makesLine(int row, int col, int colour, int skipRow, int skipCol, int swapColour);

    BoardScene& scene_;
    int uniqueColour_ = 100;
};

} // namespace sl
