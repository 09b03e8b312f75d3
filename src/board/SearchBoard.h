#pragma once

#include "board/MoveMap.h"
#include "board/OrientationType.h"

#include <cstdint>
#include <vector>

namespace sl {

class BoardScene;
class CandyObj;

// The board as the move searches see it, read in one pass: per cell the colour value they compare,
// whether its piece may move, its fences and its special. A search, and each of the thousands of
// trial deals of a reshuffle, then compares plain numbers instead of walking pieces, tops and tables.
// Cells up to three beyond the edge can be asked about; they hold nothing.
class SearchBoard final {
  public:
    // How far from the cell it starts at any search looks.
    static constexpr int kReach = 3;
    // The colour value of a piece under a flea or a cage.
    static constexpr int kShutOutColour = 6666;
    // Sides of a cell that a fence closes.
    static constexpr std::uint8_t kUpper = 1, kLower = 2, kLeft = 4, kRight = 8;

    // What a piece brings to a cell.
    struct Piece {
        bool present = false;
        // 1-6 the colours, 100 the colour bomb.
        int candyType = 0;
        // The SkillType value.
        int skill = 0;
        // GameObj "remove": it can be part of a line.
        bool remove = false;
        // GameObj "move": it may be swapped.
        bool move = false;
        // GameObj "hintRemove": it wants clearing, so moves beside it are hinted first.
        bool hintRemove = false;
        // Specialtype "100": it makes a line only together with an ordinary piece.
        bool pairsOnlyWithOrdinary = false;
        bool operator==(const Piece&) const = default;
    };

    struct Cell {
        bool hasCell = false;
        // A top locks the piece in place (TopSpawner.CheckLock).
        bool topLock = false;
        // A flea or cage top ("T", "T2", "X1", "X2").
        bool shutOut = false;
        std::uint8_t fences = 0;
        // The colour value when nothing here can match: no other cell answers it.
        int ownNumber = 0;
        Piece piece;
        // Worked out by place() from the above.
        int colour = 0;
        bool holdsPiece = false;
        bool holdsColour = false;
        bool lockMove = true;
        bool operator==(const Cell&) const = default;
    };

    // Reads the live board, or the planned keys while CandySpawner::b_CandyObjArray is set (a colour
    // bomb planned by its special counts as the bomb it will be).
    void Read(const BoardScene& scene);
    // What a piece standing on the board brings to its cell.
    static Piece PieceOf(const CandyObj& piece);
    // Sets what stands on a cell of the board read; a Piece without present empties it.
    void place(int row, int col, const Piece& piece);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < height_ && col < width_; }
    const Cell& at(int row, int col) const {
        return cells_[static_cast<std::size_t>((row + kReach) * stride_ + col + kReach)];
    }

    // The questions the searches ask of one cell (x the row, y the column).
    // The colour value compared: a colour or colour bomb; 6666 under a flea or cage; for an empty
    // cell, a cell off the board or a piece that cannot be matched, a number of its own.
    int GetCandyType(int x, int y) const { return at(x, y).colour; }
    // The cell has a cell object and a piece; with isCandy, one that counts as a colour (type below 7
    // or above 98).
    bool CheckCandyNull(int x, int y, bool isCandy) const {
        return isCandy ? at(x, y).holdsColour : at(x, y).holdsPiece;
    }
    // The piece there may not move: off the board, locked by its top, no piece, or "move" not "Y".
    bool isLockMove(int x, int y) const { return at(x, y).lockMove; }
    // The move of the piece at (x, y) in a direction is blocked by a fence on either side of the
    // crossing, by the edge, or by a destination piece that may not move.
    bool CheckOrientationMove(int x, int y, OrientationType direction) const;
    // The SkillType value of the piece there, 0 without one.
    int CheckSkill(int x, int y) const { return at(x, y).piece.skill; }
    // The specials of a move's cells added up.
    int getWeightForData(const MoveMap& dResult) const;
    // One of the four neighbours (above, below, left, right) holds a piece that wants clearing.
    bool CheckRoundisBarrier(int x, int y) const;

    // Two reads of the same board compare equal: a search on one answers for the other.
    bool operator==(const SearchBoard&) const = default;

    // The cell a move from (x, y) in a direction lands on.
    static int RowAfter(int x, OrientationType direction);
    static int ColumnAfter(int y, OrientationType direction);

  private:
    void resize(int width, int height);
    Cell& cell(int row, int col) {
        return cells_[static_cast<std::size_t>((row + kReach) * stride_ + col + kReach)];
    }

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<Cell> cells_;
};

} // namespace sl
