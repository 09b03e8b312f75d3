// The runs of one colour a piece would stand in at a cell: what match detection and the swap rule
// measure lines with.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"

#include <algorithm>

namespace sl {

// Collects the pieces of one colour that stand unbroken beside a cell, so a caller can measure the
// line a piece would make there. GetLeft, GetRight, GetTop and GetBot go through run for one side;
// GetRow and GetCollumn go through line, which joins two opposite sides. Both rely on walk, which
// steps outward and appends what it accepts, and both return an empty list when a top on the asked
// cell shuts pieces out. Nothing on the board is changed.
bool CandyObj::ShutOut(const BoardScene& scene, int row, int col) {
    const TopObj* top = scene.tops().TopAt(row, col);
    return top != nullptr && top->kind->shutsOut;
}

// Starts one step beyond from, so the asked cell itself is not tested. The nearest piece goes in
// first, and the first cell that fails ends the walk.
void CandyObj::walk(Position from, int colourType, int dRow, int dCol, std::vector<CandyObj*>& into) const {
    const int height = scene_.height(), width = scene_.width();
    const CandySpawner& candies = scene_.candies();
    const GribSpawner& grib = scene_.grib();
    // A piece in column 3 tested on column 4 stops at once going left: columns 2 and 1 are not
    // reached.
    const int ownRow = candy.Position.r(), ownCol = candy.Position.c();
    for (int row = from.r() + dRow, col = from.c() + dCol;
         row >= 0 && col >= 0 && row < height && col < width; row += dRow, col += dCol) {
        // The asking piece does not count itself when it is tested on another cell.
        if (row == ownRow && col == ownCol)
            break;
        CandyObj* piece = candies.CandyAt(row, col);
        if (piece == nullptr || piece->candy.CandyType != colourType || !grib.CellAt(row, col) ||
            !piece->kind->remove || ShutOut(scene_, row, col))
            break;
        into.push_back(piece);
    }
}

std::vector<CandyObj*> CandyObj::run(Position position, int colourType, int dRow, int dCol) const {
    std::vector<CandyObj*> pieces;
    if (!ShutOut(scene_, position.r(), position.c()))
        walk(position, colourType, dRow, dCol, pieces);
    return pieces;
}

std::vector<CandyObj*> CandyObj::GetLeft(Position position, int colourType) const {
    return run(position, colourType, 0, -1);
}
std::vector<CandyObj*> CandyObj::GetRight(Position position, int colourType) const {
    return run(position, colourType, 0, 1);
}
// Rows count upward, so the cell above is row + 1.
std::vector<CandyObj*> CandyObj::GetTop(Position position, int colourType) const {
    return run(position, colourType, 1, 0);
}
std::vector<CandyObj*> CandyObj::GetBot(Position position, int colourType) const {
    return run(position, colourType, -1, 0);
}

// With matches in columns 2, 3 and 5 round column 4, the left walk gives 3, 2, the reversal 2, 3,
// then extra and 5 follow.
std::vector<CandyObj*> CandyObj::line(Position position, int colourType, CandyObj* extra, int dRow,
                                      int dCol) const {
    std::vector<CandyObj*> pieces;
    if (ShutOut(scene_, position.r(), position.c()))
        return pieces;
    // The far side first, reversed, so the line reads left to right or top to bottom.
    walk(position, colourType, dRow, dCol, pieces);
    std::reverse(pieces.begin(), pieces.end());
    const std::size_t before = pieces.size();
    if (extra != nullptr)
        pieces.push_back(extra);
    walk(position, colourType, -dRow, -dCol, pieces);
    // With both sides empty only extra could be left, and it is dropped; one neighbour on either
    // side keeps the line.
    if (pieces.size() == before + (extra ? 1 : 0) && before == 0)
        pieces.clear();
    return pieces;
}

std::vector<CandyObj*> CandyObj::GetRow(Position position, int colourType, CandyObj* extra) const {
    return line(position, colourType, extra, 0, -1);
}

std::vector<CandyObj*> CandyObj::GetCollumn(Position position, int colourType, CandyObj* extra) const {
    return line(position, colourType, extra, 1, 0);
}

} // namespace sl
