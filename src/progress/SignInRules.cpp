/*
 * Keeps the sign-in streak in the save: a claimed mark and a paid mark per day, and the count of
 * days claimed in the cycle. InitData repairs the count as it reads it, and Claim moves it on. The
 * red dot follows the claimed mark, while the map's offer follows the paid one.
 */
#include "progress/SignInRules.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "progress/LatestDay.h"
#include "progress/SignDays.h"

#include <algorithm>

namespace sl {

// Both are held by reference and must outlive this object.
SignInRules::SignInRules(DbKeyStore& db, const DeviceClock& clock) : db_(db), clock_(clock) {}

std::string SignInRules::Today() const {
    return LatestDay::Of(db_, clock_, DbKeys::DB_GGQianDaoLastDay);
}

bool SignInRules::claimedOn(const std::string& day) const {
    return db_.GetDBKey(DbKeys::DB_GGQianDaoBooL(day), 0) == 1;
}

SignInRules::Streak SignInRules::InitData() {
    Streak streak;
    streak.day = Today();
    streak.claimed = claimedOn(streak.day);
    if (!streak.claimed && !claimedOn(LatestDay::PreviousDay(streak.day)))
        db_.SaveDBKey(DbKeys::DB_GGQianDaoCount, 0);
    const int stored = db_.GetDBKey(DbKeys::DB_GGQianDaoCount, 0);
    streak.stored = std::clamp(stored, 0, SignDays::kDays - 1);
    if (streak.stored != stored)
        db_.SaveDBKey(DbKeys::DB_GGQianDaoCount, streak.stored);
    // A stored 0 on a claimed day means day 7 was just claimed, so 6 is shown; after day 3 both
    // values are 3.
    streak.shown = streak.stored == 0 && streak.claimed ? SignDays::kDays - 1 : streak.stored;
    return streak;
}

void SignInRules::Claim(const std::string& day, int iDay) {
    db_.SaveDBKey(DbKeys::DB_GGQianDaoBooL(day), 1);
    LatestDay::Keep(db_, DbKeys::DB_GGQianDaoLastDay, day);
    // Day 3 stores 3, which makes day 4 next.
    db_.SaveDBKey(DbKeys::DB_GGQianDaoCount, iDay == SignDays::kDays ? 0 : iDay);
}

void SignInRules::MarkPaid(const std::string& day) {
    db_.SaveDBKey(DbKeys::DB_Sgin_(day), 1);
}

bool SignInRules::ShouldOpenToday(bool isSignTan, int iNowPassLevelID) const {
    return isSignTan && iNowPassLevelID > kOfferedPastLevel &&
           db_.GetDBKey(DbKeys::DB_Sgin_(Today()), 0) == 0;
}

bool SignInRules::RedDotShown() const {
    return !claimedOn(Today());
}

} // namespace sl
