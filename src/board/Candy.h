#pragma once

#include "board/CandyState.h"
#include "board/Position.h"
#include "board/Watched.h"
#include "data/SkillType.h"

#include <cstdint>
#include <string>

namespace sl {

// The rule state of one board piece. Every new piece gets a fresh record; its display object only
// shows it.
struct Candy {
    std::string Key;
    sl::Position Position;
    std::string Effect;
    bool bshuffle = false;
    // 1-6 the colours, 100 the colour bomb, otherwise the piece's GameObj "type".
    Watched<std::int32_t> CandyType = 0;
    Watched<CandyState> State = CandyState::NONE;
    Watched<SkillType> skillType = SkillType::NONE;
    bool isCheck = false;
    bool isProtect = false;
    bool isUseSkill = true;
    std::int32_t index = 0;
    // The landing bounce plays at the end of the next fall.
    bool PlayMoveEndAnim = true;
    // The landing bounce is running.
    bool isShake = false;
    float RemoveIndex = 0;
    bool isRemoveMove = false;
    bool bCandyOrientation = false;
    SkillType nowSkillType = SkillType::NONE;
    bool isSelect = false;
    bool isSkillRemove = false;
    bool isSkillRemoveC = false;
    bool bmergeScore = false;
    std::int32_t imergeScore = 0;
    bool isPostMergeCandy = false;
    float Destroy_Drop_Time = 0;
    // Counts falls 1, 2, 3, 1, ...
    std::int32_t iDropCount = 0;
    // The current fall is a diagonal slide.
    bool binclinedDrop = false;
    bool isCanTouchMove = true;
    Watched<bool> isChangeC = false;
    bool isSelectC = false;
    bool isChangToSkillByC = false;
    bool islaying = false;
};

} // namespace sl
