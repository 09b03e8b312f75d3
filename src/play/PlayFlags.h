#pragma once

#include <string>

namespace sl {

// The data manager's flags that level play sets and reads and the data manager does not carry
// (DataManager.bSkillIng, bplayGameSkill, FreeDropsID, bOpenChallenge). The level run keeps them for
// its screen, so a booster or presentation flag left set never outlasts its level. The lose tip is
// kept here and on the data manager alike.
struct PlayFlags {
    // A booster or a reshuffle is playing: no input, no pause.
    bool bSkillIng = false;
    // The pre-level boosters are being presented.
    bool bplayGameSkill = false;
    // Display number of the booster just unlocked (1 spoon, 2 shuffle, 3 brush, 4 dropper, 5 cream).
    int FreeDropsID = 0;
    // Single-goal levels: the count and key of the goal left open when the moves ran out.
    int iLoseTipCount1 = 0;
    std::string iLoseTipCount2;
    // The daily-task panel was already shown this run.
    bool bOpenChallenge = false;
};

} // namespace sl
