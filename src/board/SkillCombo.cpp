/*
 * Classifies a swap of two special kinds in two steps: SkillComboOf names the combination through
 * an ordered chain of early returns, and SkillOf turns that name into the kind a piece takes on.
 * Neither keeps any state, and swapping the arguments gives the same answer. Colour bombs are
 * dealt with first, so the later tests can rely on neither kind being one.
 */
#include "board/SkillCombo.h"

namespace sl {

namespace {

bool line(SkillType k) {
    return k == SkillType::H_SKILL || k == SkillType::V_SKILL;
}

} // namespace

SkillCombo SkillComboOf(SkillType a, SkillType b) {
    const bool bombA = a == SkillType::C_SKILL, bombB = b == SkillType::C_SKILL;
    if (bombA || bombB) {
        if (bombA && bombB)
            return SkillCombo::DoubleColourBomb;
        // The partner may be NONE. A bomb with a plain piece falls through to ColourBomb, which is
        // why this branch stands before the NONE test.
        const SkillType partner = bombA ? b : a;
        if (partner == SkillType::T_SKILL)
            return SkillCombo::ColourBombT;
        if (partner == SkillType::L_SKILL)
            return SkillCombo::ColourBombL;
        if (line(partner))
            return SkillCombo::ColourBombLine;
        return SkillCombo::ColourBomb;
    }
    if (a == SkillType::NONE || b == SkillType::NONE)
        return SkillCombo::None;
    // Two lines of the same direction count too, so this has to precede the equality test, which
    // would answer None for H with H.
    if (line(a) && line(b))
        return SkillCombo::Cross;
    if (a == b)
        return a == SkillType::T_SKILL || a == SkillType::L_SKILL ? SkillCombo::CrossH3 : SkillCombo::None;
    auto either = [&](auto test1, auto test2) { return (test1(a) && test2(b)) || (test2(a) && test1(b)); };
    auto isT = [](SkillType k) { return k == SkillType::T_SKILL; };
    auto isL = [](SkillType k) { return k == SkillType::L_SKILL; };
    if (either(isT, isL))
        return SkillCombo::CrossH3;
    if (either(line, isT))
        return SkillCombo::Meter;
    // Exactly one side is a line here, so an H on either side settles the direction: L with H
    // gives H3, L with V gives V3.
    if (either(line, isL))
        return a == SkillType::H_SKILL || b == SkillType::H_SKILL ? SkillCombo::H3 : SkillCombo::V3;
    return SkillCombo::None;
}

SkillType SkillOf(SkillCombo combo) {
    switch (combo) {
    case SkillCombo::DoubleColourBomb:
        return SkillType::C_C_SKILL;
    case SkillCombo::ColourBombT:
        return SkillType::T_C_SKILL;
    case SkillCombo::ColourBombL:
        return SkillType::L_C_SKILL;
    case SkillCombo::ColourBombLine:
        return SkillType::RANDOM_C_H_V_SKILL;
    case SkillCombo::ColourBomb:
        return SkillType::C_SKILL;
    case SkillCombo::Cross:
        return SkillType::CROSS_SKILL;
    case SkillCombo::CrossH3:
        return SkillType::CROSS_H3_SKILL;
    case SkillCombo::Meter:
        return SkillType::METER_SKILL;
    case SkillCombo::H3:
        return SkillType::H3_SKILL;
    case SkillCombo::V3:
        return SkillType::V3_SKILL;
    case SkillCombo::None:
        break;
    }
    return SkillType::NONE;
}

} // namespace sl
