/*
 * Copies the board into a flat grid of plain cells, so that questions about moves and matches are
 * answered without going back to the scene. Read() takes the live pieces, or the planned keys
 * while b_CandyObjArray is set, and place() turns each square into a colour number and a move
 * lock. The move, weight and neighbour checks then work on those cells, so Read() has to run first
 * and again after the board changes.
 */
#include "board/SearchBoard.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "data/SkillType.h"

#include <string_view>

namespace sl {

namespace {

bool shutsOut(std::string_view topKey) {
    return topKey == "T" || topKey == "T2" || topKey == "X1" || topKey == "X2";
}

// A planned special as the piece made from it will carry it.
int plannedSkill(CreateSkillType created) {
    // Skills without a case here count as 0, the same as no special.
    switch (created) {
    case CreateSkillType::H_SKILL:
        return static_cast<int>(SkillType::H_SKILL);
    case CreateSkillType::V_SKILL:
        return static_cast<int>(SkillType::V_SKILL);
    case CreateSkillType::L_SKILL:
        return static_cast<int>(SkillType::L_SKILL);
    case CreateSkillType::T_SKILL:
        return static_cast<int>(SkillType::T_SKILL);
    case CreateSkillType::C_SKILL:
        return static_cast<int>(SkillType::C_SKILL);
    default:
        return 0;
    }
}

// Live and planned pieces are both built here, so the search judges them by the same kind data.
SearchBoard::Piece pieceOfKind(const ObjKind& kind, int candyType, int skill) {
    SearchBoard::Piece piece;
    piece.present = true;
    piece.candyType = candyType;
    piece.skill = skill;
    piece.remove = kind.remove;
    piece.move = kind.move;
    piece.hintRemove = kind.hintRemove;
    piece.pairsOnlyWithOrdinary = kind.specialtype == "100";
    return piece;
}

// A planned key seen as the piece it will become: the coloured variants and the mood pieces count
// as their colour, a planned colour bomb as the bomb.
SearchBoard::Piece plannedPiece(const BoardKinds& kinds, const std::string& key, CreateSkillType special) {
    // A planned colour bomb takes kind "G" and type 100 whatever its key says.
    if (special == CreateSkillType::C_SKILL)
        return pieceOfKind(kinds.obj("G"), 100, plannedSkill(special));
    const ObjKind& kind = kinds.obj(key);
    // Types 47 to 52 fold onto colours 1 to 6, so 49 becomes 3 and matches plain pieces of colour
    // 3.
    const int colour = kind.candyType >= 47 && kind.candyType <= 52 ? kind.candyType - 46 : kind.candyType;
    return pieceOfKind(kind, colour, plannedSkill(special));
}

} // namespace

void SearchBoard::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // The border is kReach cells wide on each side, so lookups a little beyond the edge still land
    // inside the array.
    stride_ = width + 2 * kReach;
    cells_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height + 2 * kReach), Cell{});
    // Every cell, the border too, gets a number of its own that nothing else answers.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // The numbers run -1, -2, -3 and so on, so no two cells share one and none equals a
        // positive candy type. Empty and border cells therefore never join a line.
        cells_[i].ownNumber = -static_cast<int>(i) - 1;
        cells_[i].colour = cells_[i].ownNumber;
    }
}

void SearchBoard::Read(const BoardScene& scene) {
    // The grid is rebuilt only when the size changes. Otherwise the cells are reused and keep
    // their own numbers, which is why each field of a square is written again below.
    if (scene.width() != width_ || scene.height() != height_ || cells_.empty())
        resize(scene.width(), scene.height());
    const CandySpawner& candies = scene.candies();
    const GribSpawner& grib = scene.grib();
    const TopSpawner& tops = scene.tops();
    const bool planned = candies.b_CandyObjArray;
    for (int row = 0; row < height_; ++row) {
        for (int col = 0; col < width_; ++col) {
            Cell& here = cell(row, col);
            here.hasCell = grib.CellAt(row, col) != nullptr;
            const TopObj* top = tops.TopAt(row, col);
            here.topLock = top != nullptr && top->kind->shuffle;
            here.shutOut = top != nullptr && shutsOut(top->top.Key);
            // Reset first, or a square whose top has gone would keep its old fences. Each of top1
            // to top4 then sets the bit for one side.
            here.fences = 0;
            if (top != nullptr)
                here.fences = static_cast<std::uint8_t>((top->top1 ? kUpper : 0) | (top->top2 ? kLower : 0) |
                                                        (top->top3 ? kLeft : 0) | (top->top4 ? kRight : 0));
            Piece piece;
            if (planned) {
                if (candies._CandyObjArray.inside(row, col) && !candies._CandyObjArray.at(row, col).empty())
                    piece = plannedPiece(scene.kinds(), candies._CandyObjArray.at(row, col),
                                         candies._CandySkillObjArray.at(row, col));
            } else if (const CandyObj* onBoard = candies.CandyAt(row, col)) {
                piece = PieceOf(*onBoard);
            }
            // Comes last because place() reads the hasCell, topLock and shutOut values set above.
            // An empty planned key or square passes an absent piece.
            place(row, col, piece);
        }
    }
}

SearchBoard::Piece SearchBoard::PieceOf(const CandyObj& piece) {
    return pieceOfKind(*piece.kind, piece.candy.CandyType, static_cast<int>(piece.candy.skillType.get()));
}

// Derives what the search compares. Matching needs only equal colour numbers: a removable piece
// uses its type, while an empty square or an unremovable piece uses the cell's own number and so
// matches nothing. The shut-out case is tested before removability, so it wins when both apply.
void SearchBoard::place(int row, int col, const Piece& piece) {
    Cell& here = cell(row, col);
    here.piece = piece.present ? piece : Piece{};
    here.holdsPiece = here.hasCell && piece.present;
    here.holdsColour = here.holdsPiece && (piece.candyType < 7 || piece.candyType > 98);
    // A square without a piece counts as locked too, so a move into it is refused.
    here.lockMove = here.topLock || !piece.present || !piece.move;
    if (!here.holdsPiece)
        here.colour = here.ownNumber;
    else if (here.shutOut)
        here.colour = kShutOutColour;
    else if (!piece.remove)
        here.colour = here.ownNumber;
    else
        here.colour = piece.candyType;
}

// x is the row and grows upwards; left and right leave it unchanged.
int SearchBoard::RowAfter(int x, OrientationType direction) {
    return direction == OrientationType::Up ? x + 1 : direction == OrientationType::Down ? x - 1 : x;
}

int SearchBoard::ColumnAfter(int y, OrientationType direction) {
    return direction == OrientationType::Right ? y + 1 : direction == OrientationType::Left ? y - 1 : y;
}

// True means the move is blocked. A fence on either side of the shared edge is enough: going right
// from (2, 3) is stopped by a right fence there or a left fence on (2, 4). Leaving the board, a
// locked target and an unknown direction block as well. The starting square's own lock is not
// tested here.
bool SearchBoard::CheckOrientationMove(int x, int y, OrientationType direction) const {
    std::uint8_t leaving = 0, entering = 0;
    switch (direction) {
    case OrientationType::Up:
        leaving = kUpper;
        entering = kLower;
        break;
    case OrientationType::Down:
        leaving = kLower;
        entering = kUpper;
        break;
    case OrientationType::Left:
        leaving = kLeft;
        entering = kRight;
        break;
    case OrientationType::Right:
        leaving = kRight;
        entering = kLeft;
        break;
    default:
        return true;
    }
    const int toRow = RowAfter(x, direction), toCol = ColumnAfter(y, direction);
    if ((at(x, y).fences & leaving) != 0 || !inside(toRow, toCol))
        return true;
    const Cell& to = at(toRow, toCol);
    return (to.fences & entering) != 0 || to.lockMove;
}

int SearchBoard::getWeightForData(const MoveMap& dResult) const {
    int weight = 0;
    // Only the positions count; the direction stored with each is ignored, and an empty map weighs
    // 0.
    for (const auto& [position, direction] : dResult)
        weight += CheckSkill(position.r(), position.c());
    return weight;
}

bool SearchBoard::CheckRoundisBarrier(int x, int y) const {
    // No bounds test is needed, since a neighbour beyond the edge falls in the border.
    auto wants = [&](int row, int col) { return at(row, col).holdsPiece && at(row, col).piece.hintRemove; };
    return wants(x + 1, y) || wants(x - 1, y) || wants(x, y - 1) || wants(x, y + 1);
}

} // namespace sl
