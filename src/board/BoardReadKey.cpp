/*
 * Samples the revisions of the three grids, the shared count of watched writes and the board's
 * size into one key, to be compared with an earlier one.
 */
#include "board/BoardReadKey.h"

#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "board/Watched.h"

namespace sl {

BoardReadKey BoardReadKey::of(const BoardScene& scene) {
    return {scene.candies().CandyObjArray.revision(),
            scene.grib().CellObjArray.revision(),
            scene.tops().TopObjArray.revision(),
            BoardChanges::count(),
            scene.width(),
            scene.height()};
}

} // namespace sl
