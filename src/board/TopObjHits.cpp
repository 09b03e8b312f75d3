// The hits a top layer takes from removals on and next to its cell.
#include "board/TopObj.h"

namespace sl {

bool TopObj::CheckRemove() {
    // pending: the own-cell hit by key (flea removed or split, lock broken after 1 s, cage lowered,
    // chained top lowered, any other top flies to the goals), ignored while locked, being removed or
    // already hit this pass.
    return false;
}

void TopObj::CheckByGroundRemove() {
    // pending: the hit from a removal next to the cell, for tops whose "isground" is "Y".
}

void TopObj::RemoveTopBySuo() {
    // pending: a blast passing the cell lowers a chained top: "bgdj3" becomes "bgdj2", "bgdj2"
    // becomes "bgdj1", "bgdj1" is removed.
}

} // namespace sl
