// Which special a region member would become: the shape of the lines through it.
#include "board/BoardKinds.h"
#include "board/CandyObj.h"
#include "board/RemoveControlle.h"

#include <algorithm>

namespace sl {

int RemoveControlle::checkSearchSkill(const CandyObj& piece) {
    const Candy& candy = piece.candy;
    const std::vector<CandyObj*> across = piece.GetRow(candy.Position, candy.CandyType, nullptr);
    const std::vector<CandyObj*> down = piece.GetCollumn(candy.Position, candy.CandyType, nullptr);
    // Lines with a piece still moving, or a colour bomb's released partner, make nothing yet.
    for (const std::vector<CandyObj*>* line : {&across, &down})
        for (const CandyObj* other : *line)
            if (other->candy.State != CandyState::NONE || other->candy.isChangeC)
                return 0;
    if (piece.kind->pairsOnlyWithOrdinary)
        return 0;
    for (const std::vector<CandyObj*>* line : {&across, &down})
        for (const CandyObj* other : *line)
            if (other->kind->pairsOnlyWithOrdinary)
                return 0;

    const std::size_t h = across.size(), v = down.size();
    if (h + v + 1 >= 5) {
        if (h > 3 || v > 3)
            return static_cast<int>(SkillType::C_SKILL);
        if (h >= 2 && v >= 2) {
            const int row = candy.Position.r(), col = candy.Position.c();
            auto holds = [](const std::vector<CandyObj*>& line, int r, int c) {
                return std::any_of(line.begin(), line.end(), [&](const CandyObj* other) {
                    return other->candy.Position.r() == r && other->candy.Position.c() == c;
                });
            };
            // Inside one of the lines: a T; at the end of both: an L.
            if ((holds(down, row + 1, col) && holds(down, row - 1, col)) ||
                (holds(across, row, col - 1) && holds(across, row, col + 1)))
                return static_cast<int>(SkillType::T_SKILL);
            return static_cast<int>(SkillType::L_SKILL);
        }
    }
    // A horizontal four makes the vertical striped piece, a vertical four the horizontal one.
    if (h > 2)
        return static_cast<int>(SkillType::V_SKILL);
    if (v > 2)
        return static_cast<int>(SkillType::H_SKILL);
    return 0;
}

} // namespace sl
