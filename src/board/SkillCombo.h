#pragma once

#include "data/SkillType.h"

namespace sl {

// What swapping two pieces makes, by their special kinds (the swap combinations).
enum class SkillCombo {
    None,
    // With a colour bomb: the bomb's new kind.
    DoubleColourBomb, // C_C_SKILL
    ColourBombT,      // T_C_SKILL
    ColourBombL,      // L_C_SKILL
    ColourBombLine,   // RANDOM_C_H_V_SKILL
    ColourBomb,       // stays C_SKILL
    // Two other specials: the pointer's new kind.
    Cross,   // CROSS_SKILL
    CrossH3, // CROSS_H3_SKILL
    Meter,   // METER_SKILL
    H3,      // H3_SKILL
    V3,      // V3_SKILL
};

// The combination of pointer kind a with selected kind b, checked in the game's order: with a colour
// bomb, bomb + bomb, then T, L, H/V, anything else; between two other specials, H/V + H/V, T + T,
// L + L, equal kinds (none), T/L + T/L, H/V + T, H/V + L. A special with a plain piece makes none.
SkillCombo SkillComboOf(SkillType a, SkillType b);
// The kind the combination gives its piece (NONE for None).
SkillType SkillOf(SkillCombo combo);

} // namespace sl
