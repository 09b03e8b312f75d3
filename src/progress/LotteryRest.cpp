/*
 * Keeps a single stored end time for the lottery button's rest. Start writes it from the device
 * clock, SecondsLeft compares it with that clock on every call, and Countdown only formats what
 * SecondsLeft returns.
 */
#include "progress/LotteryRest.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "progress/TimeFormat.h"

#include <algorithm>
#include <climits>

namespace sl {

namespace {

int timestamp(const DeviceClock& clock) {
    return static_cast<int>(std::clamp<std::int64_t>(clock.now(), 0, INT_MAX));
}

} // namespace

LotteryRest::LotteryRest(DbKeyStore& db, const DeviceClock& clock) : db_(db), clock_(clock) {}

void LotteryRest::Start(int spinsBefore) {
    const int now = timestamp(clock_);
    // Start at 1000 after no spin stores 1120; after two or more it stores 0, which SecondsLeft
    // reads as no rest.
    const int next = spinsBefore == 0 ? now + kAfterFirstSpin : spinsBefore == 1 ? now + kAfterSecondSpin : 0;
    db_.SaveDBKey(DbKeys::DB_Lottey_NextTime, next);
}

int LotteryRest::SecondsLeft() {
    const int next = db_.GetDBKey(DbKeys::DB_Lottey_NextTime, 0);
    if (next <= 0)
        return 0;
    const int now = timestamp(clock_);
    const long long left = static_cast<long long>(next) - now;
    if (left <= 0)
        return 0;
    // Stored 1000 with the clock at 400 leaves 600, so 700 is stored and 300 returned.
    if (left > kAfterSecondSpin) {
        db_.SaveDBKey(DbKeys::DB_Lottey_NextTime, now + kAfterSecondSpin);
        return kAfterSecondSpin;
    }
    return static_cast<int>(left);
}

std::string LotteryRest::Countdown() {
    const int left = SecondsLeft();
    return left > 0 ? TimeFormat::MinutesSeconds(left) : std::string();
}

} // namespace sl
