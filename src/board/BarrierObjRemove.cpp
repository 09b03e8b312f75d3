// A ground layer hit by a removal on its cell.
#include "board/BarrierObj.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "platform/Node.h"

namespace sl {

namespace {

// The layer's picture stays a moment after it leaves the grid, under its removal effect.
constexpr double kDeleteDelay = 0.03;

} // namespace

void BarrierObj::CheckRemove() {
    if (!kind->iseffect)
        return;
    if (!kind->sound.empty())
        scene_.sounds().play(kind->sound, 0);
    scene_.logic().removeObj(GameLogic::kGround, *this, barrier.Key);
    // pending: the layer's removal effect is shown at its cell.
    if (!kind->nextlevel.empty()) {
        kind = &scene_.kinds().barrier(kind->nextlevel);
        barrier.Key = kind->key;
        barrier.Type = kind->type;
        node.picture = "Barrier_" + barrier.Key;
        // The next level is a new layer for the goals.
        isFly = false;
        return;
    }
    const int row = barrier.Position.r(), col = barrier.Position.c();
    GribSpawner& grib = scene_.grib();
    scene_.remove().DeleteLater(grib.BarrierArray.take(row, col), kDeleteDelay);
    // pending: the buried objects under this cell check whether they are uncovered
    // (IceCreamObj.checkRemove).
}

} // namespace sl
