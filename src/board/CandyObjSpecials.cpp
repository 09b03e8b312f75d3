// What specials and the blockers with behaviour of their own do when the board hits them. The match
// and removal rules call these entry points; each says what it still has to do.
#include "board/CandyObj.h"

namespace sl {

bool CandyObj::RemoveSkill() {
    // pending: fire this piece's special (line, area, ray and colour-bomb blasts; the kind is cleared
    // once the blast starts) and answer true for the colour-bomb family, whose blast also removes
    // the bomb. Until the blasts are built a special goes without a blast.
    if (candy.skillType == SkillType::NONE || !candy.isUseSkill)
        return false;
    candy.skillType = SkillType::NONE;
    return false;
}

void CandyObj::ChangeToSkill(SkillType skillType, bool /*isCheckNearbyRemove*/, bool /*isOver*/,
                             bool /*isAddtarget*/) {
    // pending: the transformation into a special: plain key for "300" pieces, jam, the creation
    // bubble and sound, the match's neighbour, own-cell and fence effects, the new look, the colour
    // bomb's key "G" and colour 100, and the goal report. Until then the piece only takes the kind.
    candy.skillType = skillType;
    candy.State = CandyState::NONE;
}

void CandyObj::CheckRemoveTop() {
    // pending: the fences of this cell and the facing sides of the four neighbouring cells lose one
    // level (once per detection pass each).
}

void CandyObj::qingPing() {
    // pending: the wheel fills a segment of the quarter that was hit (once per swap) and clears the
    // board round it when all eight are full.
}

void CandyObj::AddCandyFM(const std::string& /*key*/) {
    // pending: the jar records the remover's colour ("A" -> "AF" ...) and reports it to the goals.
}

void CandyObj::AddCandyFSQ() {
    // pending: the launcher takes a charge; the third makes it ready to fire once the board is idle.
}

void CandyObj::AddJNFSQ() {
    // pending: the striper takes a charge; the third makes it ready to fire once the board is idle.
}

} // namespace sl
