#pragma once

namespace sl {

class DataManager;
class LevelManager;
class UserManager;

// The help a player gets for free when replaying a level not yet passed after losing it: extra moves
// and, by the level's band and the number of losses, a colour bomb, a replay line or area special
// and the neighbour placement of the replay specials. Applied while the level loads, when the level
// manager has found the start to be a replay.
//
//   level.applyRetryHelp = [&] { SkillLevelRetryHelp::Apply(data, level, user); };
struct SkillLevelRetryHelp {
    struct Help {
        // One play3 added and chosen.
        bool colourBomb = false;
        // The replay's line special (bRetrySkill1) and area special (bRetrySkill2).
        bool retryLine = false;
        bool retryArea = false;
        // The replay specials go next to the first one placed (bRetryAdd2Skill).
        bool neighbours = false;
        int moves = 0;
    };

    // The help for a level after `losses` losses ("FB_LevelLose" + level).
    static Help For(int level, int losses);
    // Gives the help for the level being loaded (LevelManager::iLevelIndex): the moves straight onto
    // iNowMove, the boosters as the pre-level presentations will find them.
    static void Apply(DataManager& data, LevelManager& level, UserManager& user);
};

} // namespace sl
