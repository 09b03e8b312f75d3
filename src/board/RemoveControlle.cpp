#include "board/RemoveControlle.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/PassLevel.h"
#include "board/TopSpawner.h"

namespace sl {

RemoveControlle::RemoveControlle(BoardScene& scene) : scene_(scene), sequences_(scene.sequenceRunner()) {
    instance = this;
}

RemoveControlle::~RemoveControlle() {
    if (instance == this)
        instance = nullptr;
}

void RemoveControlle::_checkAction() {
    // pending: the end-of-move actions of the blockers (fleas jump, chocolate spreads, colour pieces
    // change) once the player's move has settled.
}

int RemoveControlle::colourAt(int row, int col) {
    const CandySpawner& candies = scene_.candies();
    if (!scene_.grib().CellAt(row, col))
        return ++uniqueColour_;
    const ObjKind* kind = nullptr;
    if (candies.b_CandyObjArray) {
        const std::string& planned = candies._CandyObjArray.at(row, col);
        if (planned.empty())
            return ++uniqueColour_;
        kind = &scene_.kinds().obj(planned);
        if (!kind->remove)
            return ++uniqueColour_;
        return kind->type >= 47 && kind->type <= 52 ? kind->type - 46 : kind->type;
    }
    const CandyObj* piece = candies.CandyAt(row, col);
    if (piece == nullptr || !piece->kind->remove)
        return ++uniqueColour_;
    return piece->candy.CandyType;
}

bool RemoveControlle::movable(int row, int col) const {
    const CandySpawner& candies = scene_.candies();
    if (row < 0 || col < 0 || row >= scene_.height() || col >= scene_.width())
        return false;
    if (scene_.tops().CheckLock(row, col))
        return false;
    if (candies.b_CandyObjArray) {
        const std::string& planned = candies._CandyObjArray.at(row, col);
        return !planned.empty() && scene_.kinds().obj(planned).move;
    }
    const CandyObj* piece = candies.CandyAt(row, col);
    return piece != nullptr && piece->kind->move;
}

// Whether colour would stand in a line of three at (row, col), reading swapColour at the cell the
// mover left (skipRow, skipCol).
bool RemoveControlle::makesLine(int row, int col, int colour, int skipRow, int skipCol, int swapColour) {
    auto at = [&](int r, int c) {
        if (r == skipRow && c == skipCol)
            return swapColour;
        if (r < 0 || c < 0 || r >= scene_.height() || c >= scene_.width())
            return -1;
        return colourAt(r, c);
    };
    int run = 1;
    for (int r = row + 1; at(r, col) == colour; ++r)
        ++run;
    for (int r = row - 1; at(r, col) == colour; --r)
        ++run;
    if (run >= 3)
        return true;
    run = 1;
    for (int c = col + 1; at(row, c) == colour; ++c)
        ++run;
    for (int c = col - 1; at(row, c) == colour; --c)
        ++run;
    return run >= 3;
}

std::optional<RemoveControlle::MoveMap> RemoveControlle::CheckStalemate(bool, bool, bool) {
    // pending: the full move search (the four pair and gap patterns in their candidate order, the
    // 6666 tops, locks, fences and the isLock, isTask and bBarrier filters); until then a plain scan
    // for any swap of two movable neighbours that makes a line of three.
    if (scene_.passLevel().present && scene_.passLevel().isWinFlag)
        return MoveMap{{Position{0, 0}, OrientationType::NONE}};
    const TopSpawner& tops = scene_.tops();
    auto fenced = [&](int r, int c, OrientationType dir) {
        const TopObj* from = tops.TopAt(r, c);
        if (dir == OrientationType::Right) {
            const TopObj* to = tops.TopAt(r, c + 1);
            return (from && from->top4) || (to && to->top3);
        }
        const TopObj* to = tops.TopAt(r + 1, c);
        return (from && from->top1) || (to && to->top2);
    };
    for (int col = 0; col < scene_.width(); ++col) {
        for (int row = 0; row < scene_.height(); ++row) {
            if (!movable(row, col))
                continue;
            for (OrientationType dir : {OrientationType::Right, OrientationType::Up}) {
                const int r2 = dir == OrientationType::Up ? row + 1 : row;
                const int c2 = dir == OrientationType::Right ? col + 1 : col;
                if (!movable(r2, c2) || fenced(row, col, dir))
                    continue;
                const int a = colourAt(row, col), b = colourAt(r2, c2);
                if (a == b)
                    continue;
                if (makesLine(r2, c2, a, row, col, b) || makesLine(row, col, b, r2, c2, a))
                    return MoveMap{
                        {Position{static_cast<float>(r2), static_cast<float>(c2)}, OrientationType::NONE},
                        {Position{static_cast<float>(row), static_cast<float>(col)}, dir}};
            }
        }
    }
    return std::nullopt;
}

} // namespace sl
