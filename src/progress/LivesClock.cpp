#include "progress/LivesClock.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "progress/LivesRules.h"
#include "progress/UserManager.h"

namespace sl {

namespace {

// Stores a value only when it changes: the map recomputes every second, and each write is a durable
// transaction.
void keep(DbKeyStore& db, std::string_view key, int value) {
    if (db.GetDBKey(key, 0) != value || !db.store().hasKey(key))
        db.SaveDBKey(key, value);
}

} // namespace

LivesClock::LivesClock(DbKeyStore& db, const DeviceClock& clock, UserManager& user)
    : db_(db), clock_(clock), user_(user) {}

void LivesClock::CalcTime() {
    constexpr int maxLives = LivesRules::iLoveMaxAll;
    constexpr long long interval = LivesRules::ResTime;

    const int lives = db_.GetDBKey(DbKeys::DB_LoveCount, 0);
    if (lives >= maxLives) {
        iRtime = 0;
        keep(db_, DbKeys::DB_FullLoveTime, 0);
        return;
    }
    long long full = db_.GetDBKey(DbKeys::DB_FullLoveTime, 0);
    const long long now = clock_.now();
    if (full < now) {
        iRtime = 0;
        keep(db_, DbKeys::DB_LoveCount, maxLives);
        keep(db_, DbKeys::DB_FullLoveTime, 0);
        return;
    }
    // A clock set back can put the full time further ahead than every life missing; it is brought
    // back to the longest real wait, so the count never goes below 0.
    if (full - now > maxLives * interval) {
        full = now + maxLives * interval;
        db_.SaveDBKey(DbKeys::DB_FullLoveTime, static_cast<int>(full));
    }
    long long rest = full - now;
    int missing = 1;
    while (rest > interval) {
        rest -= interval;
        ++missing;
    }
    keep(db_, DbKeys::DB_LoveCount, maxLives - missing);
    iRtime = static_cast<int>(rest);
}

bool LivesClock::canStartLevel() {
    return user_.getPower() >= user_.iCutLove || user_.getLoveInfinite() > 0;
}

} // namespace sl
