#include "board/CreateSkillFinder.h"

#include "board/SearchBoard.h"

namespace sl {

namespace {

using Shape = CreateSkillFinder::Shape;

constexpr OrientationType kUp = OrientationType::Up, kDown = OrientationType::Down,
                          kLeft = OrientationType::Left, kRight = OrientationType::Right;

// Five: the mover steps sideways into a column of four of its colour, or up or down into a row of four.
constexpr Shape kFive[] = {
    {kLeft, {{{-2, -1}, {-1, -1}, {1, -1}, {2, -1}}}, 4},
    {kRight, {{{-2, 1}, {-1, 1}, {1, 1}, {2, 1}}}, 4},
    {kDown, {{{-1, -2}, {-1, -1}, {-1, 1}, {-1, 2}}}, 4},
    {kUp, {{{1, -2}, {1, -1}, {1, 1}, {1, 2}}}, 4},
};

// T: the mover lands in the middle of a line of three across its move, with two more beyond it.
constexpr Shape kT[] = {
    {kUp, {{{1, -1}, {1, 1}, {2, 0}, {3, 0}}}, 4},
    {kDown, {{{-1, -1}, {-1, 1}, {-2, 0}, {-3, 0}}}, 4},
    {kRight, {{{1, 1}, {-1, 1}, {0, 2}, {0, 3}}}, 4},
    {kLeft, {{{-1, -1}, {1, -1}, {0, -2}, {0, -3}}}, 4},
};

// L: the mover lands in the corner of two arms of two.
constexpr Shape kL[] = {
    {kLeft, {{{1, -1}, {2, -1}, {0, -2}, {0, -3}}}, 4},
    {kUp, {{{2, 0}, {3, 0}, {1, -1}, {1, -2}}}, 4},
    {kRight, {{{1, 1}, {2, 1}, {0, 2}, {0, 3}}}, 4},
    {kUp, {{{2, 0}, {3, 0}, {1, 1}, {1, 2}}}, 4},
    {kDown, {{{-2, 0}, {-3, 0}, {-1, 1}, {-1, 2}}}, 4},
    {kRight, {{{0, 2}, {0, 3}, {-1, 1}, {-2, 1}}}, 4},
    {kDown, {{{-1, -1}, {-1, -2}, {-2, 0}, {-3, 0}}}, 4},
    {kLeft, {{{0, -2}, {0, -3}, {-1, -1}, {-2, -1}}}, 4},
};

// V: a sideways move completes a vertical line of four.
constexpr Shape kV[] = {
    {kRight, {{{1, 1}, {-1, 1}, {-2, 1}}}, 3},
    {kLeft, {{{-1, -1}, {1, -1}, {2, -1}}}, 3},
    {kRight, {{{-1, 1}, {1, 1}, {2, 1}}}, 3},
    {kLeft, {{{1, -1}, {-1, -1}, {-2, -1}}}, 3},
};

// H: a move up or down completes a horizontal line of four.
constexpr Shape kH[] = {
    {kUp, {{{1, -1}, {1, 1}, {1, 2}}}, 3},
    {kDown, {{{-1, -2}, {-1, -1}, {-1, 1}}}, 3},
    {kDown, {{{-1, -1}, {-1, 1}, {-1, 2}}}, 3},
    {kUp, {{{1, -2}, {1, -1}, {1, 1}}}, 3},
};

Position cellAt(int row, int col) {
    return {static_cast<float>(row), static_cast<float>(col)};
}

} // namespace

CreateSkillFinder::CreateSkillFinder(const SearchBoard& board) : board_(board) {}

std::span<const Shape> CreateSkillFinder::Shapes(Kind kind) {
    switch (kind) {
    case Kind::Five:
        return kFive;
    case Kind::T:
        return kT;
    case Kind::L:
        return kL;
    case Kind::V:
        return kV;
    case Kind::H:
        return kH;
    }
    return {};
}

std::optional<MoveMap> CreateSkillFinder::CheckCell(Kind kind, int x, int y) const {
    const int colour = board_.GetCandyType(x, y);
    for (const Shape& shape : Shapes(kind)) {
        bool fits = true;
        for (int i = 0; i < shape.count && fits; ++i) {
            const Offset& offset = shape.cells[static_cast<std::size_t>(i)];
            fits = board_.GetCandyType(x + offset.dRow, y + offset.dCol) == colour;
        }
        if (!fits || board_.CheckOrientationMove(x, y, shape.direction))
            continue;
        MoveMap map;
        if (kind == Kind::Five)
            map.emplace_back(cellAt(x, y), shape.direction);
        for (int i = 0; i < shape.count; ++i) {
            const Offset& offset = shape.cells[static_cast<std::size_t>(i)];
            map.emplace_back(cellAt(x + offset.dRow, y + offset.dCol), OrientationType::NONE);
        }
        if (kind != Kind::Five)
            map.emplace_back(cellAt(x, y), shape.direction);
        return map;
    }
    return std::nullopt;
}

std::optional<MoveMap> CreateSkillFinder::find(Kind kind) const {
    for (int col = 0; col < board_.width(); ++col)
        for (int row = 0; row < board_.height(); ++row)
            if (!board_.isLockMove(row, col))
                if (auto hit = CheckCell(kind, row, col))
                    return hit;
    return std::nullopt;
}

std::optional<MoveMap> CreateSkillFinder::CheckStalemateTipCreateSkill_Precedence() const {
    for (Kind kind : {Kind::Five, Kind::T, Kind::L, Kind::V, Kind::H})
        if (auto hit = find(kind))
            return hit;
    return std::nullopt;
}

} // namespace sl
