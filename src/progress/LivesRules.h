#pragma once

namespace sl {

// The numbers of the lives rules. Start-up hands them to DataManager.iLoveMaxAll, LevelManager.ResTime
// and UserManager.iCutLove; the lives code reads them from here.
struct LivesRules {
    // Most lives the refill brings back (rewards may lift the count above it).
    static constexpr int iLoveMaxAll = 5;
    // Seconds of real time per life refilled.
    static constexpr int ResTime = 1800;
    // Lives needed to start a level.
    static constexpr int iCutLove = 1;
    // Gold for filling lives up to the maximum, whatever the number missing.
    static constexpr int RefillPrice = 60;
};

} // namespace sl
