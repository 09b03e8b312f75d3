#pragma once

#include <array>
#include <string_view>

namespace sl {

// The eight boosters. 1 … 5 are used on the board during play; play1 … play3 are chosen before a level.
enum class Put_SkillType : int {
    NONE = 0,
    skill_spoon = 1,
    skill_dropper = 2,
    skill_brush = 3,
    skill_xipai = 4,
    skill_cream = 5,
    play1 = 6,
    play2 = 7,
    play3 = 8,
};

// One booster: the key of the count owned, the number k of its unlock flag "DB_SkillOpen_" + k, the
// booster number of reward tables and icons ("Img/ShowIcon/boosters_icon_" + number), and the level
// whose pass unlocks it, and the booster shop's price of a pack of three. A board booster's flag follows its
// Put_SkillType, a pre-level booster's its booster number; dropper and shuffle have the two numbers swapped.
struct BoosterInfo {
    Put_SkillType type;
    std::string_view countKey;
    int unlockFlag;
    int boosterNumber;
    int unlockLevel;
    int packPrice;
};

inline constexpr std::array<BoosterInfo, 8> kBoosters{{
    {Put_SkillType::skill_spoon, "skill_spoon", 1, 1, 3, 60},
    {Put_SkillType::skill_dropper, "skill_dropper", 2, 4, 11, 150},
    {Put_SkillType::skill_brush, "skill_brush", 3, 3, 8, 90},
    {Put_SkillType::skill_xipai, "skill_xipai", 4, 2, 5, 30},
    {Put_SkillType::skill_cream, "skill_cream", 5, 5, 14, 130},
    {Put_SkillType::play1, "skill_play1", 9, 9, 7, 50},
    {Put_SkillType::play2, "skill_play2", 10, 10, 13, 50},
    {Put_SkillType::play3, "skill_play3", 11, 11, 17, 120},
}};

// The booster of a Put_SkillType, or nullptr for NONE and values outside the table.
constexpr const BoosterInfo* boosterOf(Put_SkillType type) {
    for (const BoosterInfo& b : kBoosters)
        if (b.type == type)
            return &b;
    return nullptr;
}

// The booster with a booster number (1 … 5, 9 … 11), or nullptr.
constexpr const BoosterInfo* boosterByNumber(int boosterNumber) {
    for (const BoosterInfo& b : kBoosters)
        if (b.boosterNumber == boosterNumber)
            return &b;
    return nullptr;
}

} // namespace sl
