#pragma once

#include "board/MoveMap.h"

#include <optional>

namespace sl {

class SearchBoard;

// The searches that keep a board alive or are hinted before any ordinary move: two specials side by
// side, and a colour bomb beside a colour. On a board read into a SearchBoard, columns from the left,
// rows from the bottom.
class HintSearch final {
  public:
    explicit HintSearch(const SearchBoard& board);

    // Of every movable special and its best movable special neighbour, the pair with the most added
    // SkillType value, the first on a tie: {centre: NONE, neighbour: its direction}; nothing when no
    // special stands beside another that may swap with it.
    std::optional<MoveMap> CheckStalemateTipSkillToSkill_Precedence() const;
    // One movable special's best neighbour: above (moving Down), below (Up), left (Right), right
    // (Left), a larger special replacing a smaller one.
    std::optional<MoveMap> CheckRoundSkill(int x, int y) const;
    // The first movable colour bomb with a colour piece it can swap with, tried right, below, left,
    // above: {bomb: its direction, neighbour: NONE}.
    std::optional<MoveMap> CheckSkillForCai() const;

  private:
    const SearchBoard& board_;
};

} // namespace sl
