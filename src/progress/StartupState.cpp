/*
 * Hands out the first-run gifts and later opens the boosters whose level the player has reached.
 * Each of the two gift groups is guarded by its own saved mark, so a repeated start gives nothing
 * twice. A booster flag of 1 means locked and 0 open. The unlock pass writes only 0, so it belongs
 * after the grants, which would otherwise lock an earned booster again.
 */
#include "progress/StartupState.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "progress/Boosters.h"

namespace sl {

int StartupState::FirstRunGrants(DbKeyStore& db, const DeviceClock& clock) {
    // Each grant is saved with the mark that it was given, so a start cut short neither loses the
    // grants nor gives them twice.
    int firstLogin = 0;
    db.store().transaction([&] { firstLogin = grantFirstRun(db, clock); });
    return firstLogin;
}

int StartupState::grantFirstRun(DbKeyStore& db, const DeviceClock& clock) {
    if (db.GetDBKey(DbKeys::DB_FirstLoginGetNowTime, 0) == 0)
        db.SaveDBKey(DbKeys::DB_FirstLoginGetNowTime, static_cast<int>(clock.now()));

    // Read before the mark is set below, so the caller still gets 0 on the very first start.
    const int firstLogin = db.GetDBKey(DbKeys::DB_FirstLogin, 0);
    if (firstLogin == 0) {
        db.SaveDBKey(DbKeys::DB_FirstLoginTime, clock.dayStamp());
        db.SaveDBKey(DbKeys::DB_FirstLogin, 1);
        for (int k = 0; k <= 5; ++k)
            db.SaveDBKey(DbKeys::DB_SkillOpen_(k), 1);
        for (std::string_view key : {DbKeys::skill_spoon, DbKeys::skill_dropper, DbKeys::skill_brush,
                                     DbKeys::skill_xipai, DbKeys::skill_cream})
            db.AddDBKey(key, 1);
    }
    // Tested apart from the first mark, so a save that already has that one still receives this
    // group once.
    if (db.GetDBKey(DbKeys::DB_FirstLogin1, 0) == 0) {
        db.SaveDBKey(DbKeys::DB_FirstLogin1, 1);
        for (int k = 9; k <= 11; ++k)
            db.SaveDBKey(DbKeys::DB_SkillOpen_(k), 1);
        for (std::string_view key : {DbKeys::skill_play1, DbKeys::skill_play2, DbKeys::skill_play3})
            db.AddDBKey(key, 1);
    }
    return firstLogin;
}

void StartupState::initOpenSkill(DbKeyStore& db, int iNowPassLevelID) {
    for (const BoosterInfo& booster : kBoosters)
        if (booster.unlockLevel <= iNowPassLevelID)
            db.SaveDBKey(DbKeys::DB_SkillOpen_(booster.unlockFlag), 0);
}

} // namespace sl
