// Objects buried under ground layers: the cells each one covers, and its collection once the last of
// them has lost its ground layer.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/IceCreamObj.h"
#include "data/DataManager.h"

namespace sl {

// Rows and columns an object covers. Direction 1 stands the longer side upright: shape 6 is 3 rows
// by 2 columns then, and 2 by 3 otherwise. The square shapes ignore the direction.
IceCreamObj::Extent IceCreamObj::ExtentOf(int shape, int direction) {
    const bool tall = direction == 1;
    switch (shape) {
    case 1:
    case 3:
    case 5:
    case 7:
        return {1, 1};
    case 2:
        return tall ? Extent{2, 1} : Extent{1, 2};
    case 4:
        return {2, 2};
    case 6:
        return tall ? Extent{3, 2} : Extent{2, 3};
    case 8:
        return tall ? Extent{4, 2} : Extent{2, 4};
    // Any shape number not listed above gets this largest size.
    default:
        return tall ? Extent{4, 3} : Extent{3, 4};
    }
}

// Cells beyond the board are left out, so the list can be shorter than the extent: shape 4
// anchored in row 0 keeps its two cells of that row and loses the two of row -1.
std::vector<IceCreamObj::Cell> IceCreamObj::Cells() const {
    const Extent extent = ExtentOf(iceCream.shape, iceCream.direction);
    const int anchorRow = iceCream.Position.r(), anchorCol = iceCream.Position.c();
    std::vector<Cell> cells;
    // It reaches down (row -) and right (column +) from its anchor.
    for (int i = 0; i < extent.rows; ++i)
        for (int j = 0; j < extent.cols; ++j) {
            const int row = anchorRow - i, col = anchorCol + j;
            if (row >= 0 && col >= 0 && row < scene_.height() && col < scene_.width())
                cells.push_back({row, col});
        }
    return cells;
}

bool IceCreamObj::Covers(int row, int col) const {
    for (const Cell& cell : Cells())
        if (cell.row == row && cell.col == col)
            return true;
    return false;
}

// Returns true once the object has been collected; the caller must then empty its grid slot. A
// single remaining ground layer leaves everything as it was.
bool IceCreamObj::checkRemove() {
    const GribSpawner& grib = scene_.grib();
    for (const Cell& cell : Cells())
        if (grib.BarrierArray.get(cell.row, cell.col) != nullptr)
            return false;
    scene_.logic().removeObj(GameLogic::kBuried, *this, iceCream.Key);
    scene_.data().SetChallenge("killxg", 1);
    return true;
}

// The ground layer at row, col must already be out of BarrierArray, or checkRemove still finds it.
// Covers is asked first because checkRemove collects as a side effect.
void GribSpawner::CheckBuried(int row, int col) {
    for (int r = 0; r < IceArray.rows(); ++r)
        for (int c = 0; c < IceArray.columns(); ++c) {
            IceCreamObj* object = IceArray.at(r, c);
            if (object == nullptr || !object->Covers(row, col) || !object->checkRemove())
                continue;
            // Emptying the slot keeps a later call from collecting the same object twice.
            IceArray.take(r, c);
        }
}

} // namespace sl
