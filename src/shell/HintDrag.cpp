/*
 * Turns a board orientation into the drag of the same direction; NONE, or a value outside the
 * enum, ends as MoveType::NONE.
 */
#include "shell/HintDrag.h"

namespace sl {

MoveType dragOf(OrientationType direction) {
    switch (direction) {
    case OrientationType::Up:
        return MoveType::UP;
    case OrientationType::Down:
        return MoveType::DOWN;
    case OrientationType::Left:
        return MoveType::lEFT;
    case OrientationType::Right:
        return MoveType::RIGHT;
    case OrientationType::NONE:
        break;
    }
    return MoveType::NONE;
}

} // namespace sl
