#pragma once

#include "data/DataManager.h"
#include "platform/Geometry.h"

namespace sl {

// Where a cell sits inside the board's root: neighbouring cells are CandySzie apart, row 0 at the
// bottom. (The data manager's GetPositionByRowCol: the board owns its coordinates.)
inline Vec3 GetPositionByRowCol(float row, float col) {
    return {col * DataManager::CandySzie, row * DataManager::CandySzie, 0};
}

} // namespace sl
