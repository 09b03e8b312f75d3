#pragma once

#include "board/CornerType.h"

namespace sl {

class Node;

// One piece of the playing field's outline.
class CornerObj final {
  public:
    explicit CornerObj(Node& layer);
    ~CornerObj();
    CornerObj(const CornerObj&) = delete;
    CornerObj& operator=(const CornerObj&) = delete;

    // Half a cell: outline pieces sit this far from a cell's centre.
    static constexpr float CornerSzie = 0.38f;

    void InitCorner(int row, int col, CornerType type, CornerDirectionType direction, CornerABType ab);

    // Picture [direction] of the family's four (InteriorCorner, LineCorner, OutSidelCorner).
    static const char* Picture(CornerType type, CornerDirectionType direction);

    int row = 0;
    int col = 0;
    CornerType cornerType = CornerType::Interior;
    CornerDirectionType cornerDirectionType = CornerDirectionType::Left;
    CornerABType cornerABType = CornerABType::A;
    Node& node;

  private:
    Node& layer_;
};

} // namespace sl
