#pragma once

#include "board/MoveMap.h"
#include "board/OrientationType.h"

#include <array>
#include <optional>
#include <span>

namespace sl {

class SearchBoard;

// The moves that create a special, on a board read into a SearchBoard: a line of five (the colour
// bomb), a T, an L, a vertical four and a horizontal four. Each finder walks the movable pieces
// columns from the left, rows from the bottom, and answers its first hit.
class CreateSkillFinder final {
  public:
    // A cell relative to the moving piece (rows, columns).
    struct Offset {
        int dRow, dCol;
    };
    // The mover's direction and the cells that must hold its colour.
    struct Shape {
        OrientationType direction;
        std::array<Offset, 4> cells;
        int count;
    };
    enum class Kind { Five, T, L, V, H };

    explicit CreateSkillFinder(const SearchBoard& board);

    // The finders in the order the hint tries them, the first one that finds anything.
    std::optional<MoveMap> CheckStalemateTipCreateSkill_Precedence() const;
    // Five: {mover: direction, the four cells: NONE}. The others: {the cells: NONE, mover: direction}.
    std::optional<MoveMap> CheckCreateSkillForCai() const { return find(Kind::Five); }
    std::optional<MoveMap> CheckCreateSkillForT() const { return find(Kind::T); }
    std::optional<MoveMap> CheckCreateSkillForL() const { return find(Kind::L); }
    std::optional<MoveMap> CheckCreateSkillForV() const { return find(Kind::V); }
    std::optional<MoveMap> CheckCreateSkillForH() const { return find(Kind::H); }
    // One mover's test: its shapes of that kind in order, the first that fits.
    std::optional<MoveMap> CheckCell(Kind kind, int x, int y) const;

    // The shapes of a finder, in the order they are tried.
    static std::span<const Shape> Shapes(Kind kind);

  private:
    std::optional<MoveMap> find(Kind kind) const;

    const SearchBoard& board_;
};

} // namespace sl
