#pragma once

namespace sl {

class DbKeyStore;
class DeviceClock;

// What start-up does to the saved state before the first screen, in the order start-up calls it.
struct StartupState {
    // "DB_FirstLoginGetNowTime" gets the current time when it is 0. On the first start
    // ("DB_FirstLogin" 0): the first day is noted, the board boosters' unlock flags (k = 0 … 5) are
    // set to locked and one of each board booster is given. When "DB_FirstLogin1" is 0: the
    // pre-level boosters' flags (k = 9 … 11) are set to locked and one of each is given. No gold.
    // Returns "DB_FirstLogin" as it was read (0 on the very first start, which goes straight into
    // level 1).
    // All of it is one group of writes in the save.
    static int FirstRunGrants(DbKeyStore& db, const DeviceClock& clock);

    // Unlocks (flag 0) every booster whose unlock level is not above the highest passed level.
    static void initOpenSkill(DbKeyStore& db, int iNowPassLevelID);

  private:
    static int grantFirstRun(DbKeyStore& db, const DeviceClock& clock);
};

} // namespace sl
