#pragma once

namespace sl {

// What the board reads of the level controller. The controller lives in the play room above the
// board; it sets these as its own flags change, and the board never writes them.
struct PassLevelFlags {
    // The level controller exists on this screen (the settle step runs only under one).
    bool present = false;
    // The level is won: the bonus phase draws new pieces from all six colours and the move search
    // answers "no move".
    bool isWinFlag = false;
    // A reshuffle is running: the drop pass and the after-move actions stand still.
    bool isRestChange = false;
};

} // namespace sl
