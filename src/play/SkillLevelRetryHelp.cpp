/*
 * Works out what a replayed level gives back after losses, then hands it out. The rule itself is a
 * plain function of level and loss count. The applying step reads the stored count, adds the moves
 * to the running level at once, and leaves the boosters as flags and stock in the shared data.
 */
#include "play/SkillLevelRetryHelp.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "progress/UserManager.h"

namespace sl {

// In the first two bands a count other than 1, even 0, takes the larger help: level 60 after 2
// losses gets the bomb, line, neighbours and 5 moves.
SkillLevelRetryHelp::Help SkillLevelRetryHelp::For(int level, int losses) {
    Help help;
    if (level < 51) {
        help.colourBomb = true;
        if (losses == 1) {
            help.moves = 5;
        } else {
            help.retryLine = help.neighbours = true;
            help.moves = 8;
        }
    } else if (level <= 100) {
        help.colourBomb = true;
        if (losses == 1) {
            help.moves = 3;
        } else {
            help.retryLine = help.neighbours = true;
            help.moves = 5;
        }
    } else if (level <= 151) {
        help.colourBomb = true;
        if (losses == 2) {
            help.moves = 3;
        } else if (losses != 1) {
            help.retryArea = help.neighbours = true;
            help.moves = 5;
        }
    } else if (losses == 1) {
        help.moves = 3;
    } else if (losses == 2) {
        help.retryLine = true;
        help.moves = 3;
    } else {
        help.retryLine = help.retryArea = true;
        help.moves = 5;
    }
    return help;
}

void SkillLevelRetryHelp::Apply(DataManager& data, LevelManager& level, UserManager& user) {
    const int losses = data.GetDBKey(DbKeys::FB_LevelLose(level.iLevelIndex), 0);
    const Help help = For(level.iLevelIndex, losses);
    if (help.colourBomb) {
        user.AddSkill(1, Put_SkillType::play3);
        data.bSelectPlaySkill3 = true;
    }
    // Assigned even when false, so flags left by an earlier level cannot carry over.
    data.bRetrySkill1 = help.retryLine;
    data.bRetrySkill2 = help.retryArea;
    data.bRetryAdd2Skill = help.neighbours;
    level.iNowMove += help.moves;
}

} // namespace sl
