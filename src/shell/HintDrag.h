#pragma once

#include "board/MoveType.h"
#include "board/OrientationType.h"

namespace sl {

// The drag that plays a found swap's direction (MoveType::NONE for none): the headless players play
// the board's hints through the scripted finger with it.
MoveType dragOf(OrientationType direction);

} // namespace sl
