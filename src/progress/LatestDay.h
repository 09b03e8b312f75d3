#pragma once

#include <string>
#include <string_view>

namespace sl {

class DbKeyStore;
class DeviceClock;

// The day a daily feature counts on: today by the device clock, unless the clock now reads a day
// before the latest one the feature was used on; then it is still that latest day. So turning the
// clock back neither claims a day's reward again nor starts a fresh day's counts, while moving on to
// a later day (also by turning the clock forward) starts a new one, as the device's date says.
struct LatestDay {
    // The feature's day: the later of today and the day stored under `key`.
    static std::string Of(const DbKeyStore& db, const DeviceClock& clock, std::string_view key);
    // Remembers `day` under `key` when it is later than the one stored.
    static void Keep(DbKeyStore& db, std::string_view key, const std::string& day);
    // The calendar day before a "yyyyMMdd" stamp; empty for text that is no such stamp.
    static std::string PreviousDay(std::string_view stamp);
    // Whether text is a "yyyyMMdd" stamp of a real date.
    static bool IsDayStamp(std::string_view stamp);
};

} // namespace sl
