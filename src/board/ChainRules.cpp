// Licorice chains: chain pieces ("bgs1" … "bgs10") name the sides of their cell they connect; a
// chain runs from the cell under its "topQ" top to the cell under its "topZ" top and is held by the
// chained tops ("bgdj1" … "bgdj3") lying on it. Once none is left, every piece of the chain goes.
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"

#include <string_view>
#include <vector>

namespace sl {

namespace {

// The chain's ends on the board are taken off with a short fade.
constexpr double kMarkFade = 0.3;

struct Step {
    int dRow;
    int dCol;
};

// The sides a chain piece connects, first-named first; none for any other piece.
struct Ends {
    int count = 0;
    Step step[2]{};
};

Ends chainEnds(std::string_view key) {
    constexpr Step kAbove{1, 0}, kBelow{-1, 0}, kLeft{0, -1}, kRight{0, 1};
    if (key == "bgs1")
        return {2, {kBelow, kRight}};
    if (key == "bgs2")
        return {2, {kBelow, kLeft}};
    if (key == "bgs3")
        return {2, {kAbove, kRight}};
    if (key == "bgs4")
        return {2, {kAbove, kLeft}};
    if (key == "bgs9")
        return {2, {kLeft, kRight}};
    if (key == "bgs10")
        return {2, {kAbove, kBelow}};
    if (key == "bgs5")
        return {1, {kRight}};
    if (key == "bgs6")
        return {1, {kLeft}};
    if (key == "bgs7")
        return {1, {kAbove}};
    if (key == "bgs8")
        return {1, {kBelow}};
    return {};
}

struct Cell {
    int row;
    int col;
    bool operator==(const Cell&) const = default;
};

} // namespace

void RemoveControlle::CheckHuaSuo(int row, int col) {
    CandySpawner& candies = scene_.candies();
    TopSpawner& tops = scene_.tops();
    if (candies.CandyAt(row, col) == nullptr)
        return;
    auto holds = [&](Cell cell) { return candies.CandyAt(cell.row, cell.col) != nullptr; };
    auto topKey = [&](Cell cell) -> std::string_view {
        const TopObj* top = tops.TopAt(cell.row, cell.col);
        return top ? std::string_view(top->top.Key) : std::string_view();
    };
    std::vector<Cell> path{{row, col}};
    auto inPath = [&](Cell cell) {
        for (const Cell& member : path)
            if (member == cell)
                return true;
        return false;
    };
    auto end = [](Cell from, Step step) { return Cell{from.row + step.dRow, from.col + step.dCol}; };

    bool arrived = false;
    for (std::size_t i = 0; i < path.size() && !arrived; ++i) {
        const Cell here = path[i];
        const CandyObj* piece = candies.CandyAt(here.row, here.col);
        if (piece == nullptr)
            continue;
        const Ends ends = chainEnds(piece->candy.Key);
        if (ends.count == 1) {
            if (const Cell next = end(here, ends.step[0]); holds(next) && !inPath(next))
                path.push_back(next);
            continue;
        }
        if (ends.count != 2)
            continue;
        const Cell first = end(here, ends.step[0]), second = end(here, ends.step[1]);
        if (i == 0 && (topKey(first) == "topZ" || topKey(second) == "topZ")) {
            // Leaving the start towards the end beside it would close the chain at once: go the
            // other way.
            const Cell away = topKey(first) == "topZ" ? second : first;
            if (holds(away))
                path.push_back(away);
            continue;
        }
        // A later cell, or a start with no end beside it: the first-named side first.
        const Cell* next = nullptr;
        if (holds(first) && !inPath(first))
            next = &first;
        else if (holds(second) && !inPath(second))
            next = &second;
        if (next == nullptr)
            continue;
        path.push_back(*next);
        arrived = topKey(*next) == "topZ";
    }

    for (const Cell& cell : path)
        if (TopObj::isChained(std::string(topKey(cell))))
            return; // still held
    // The ends go first, so that nothing on the chain's cells shields its piece.
    for (const Cell& cell : path)
        if (TopObj* top = tops.TopAt(cell.row, cell.col);
            top && (top->top.Key == "topQ" || top->top.Key == "topZ"))
            tops.RemoveTopNow(*top, kMarkFade);
    for (const Cell& cell : path)
        if (CandyObj* piece = candies.CandyAt(cell.row, cell.col);
            piece && piece->candy.State == CandyState::NONE)
            piece->Destroy();
}

} // namespace sl
