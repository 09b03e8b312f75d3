/*
 * Works with days as "yyyyMMdd" text and keeps the latest one used under a caller's key. Of reads
 * the day to count on without saving it; Keep is the call that stores it, so a caller needs both
 * for a clock turned back to have no effect. The checks and the step to the previous day go
 * through dateOf, which accepts real calendar dates alone.
 */
#include "progress/LatestDay.h"

#include "data/DbKeyStore.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"

#include <chrono>
#include <optional>

namespace sl {

namespace {

std::optional<std::chrono::year_month_day> dateOf(std::string_view stamp) {
    if (stamp.size() != 8)
        return std::nullopt;
    int digits[8];
    for (std::size_t i = 0; i < 8; ++i) {
        if (stamp[i] < '0' || stamp[i] > '9')
            return std::nullopt;
        digits[i] = stamp[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const unsigned month = static_cast<unsigned>(digits[4] * 10 + digits[5]);
    const unsigned day = static_cast<unsigned>(digits[6] * 10 + digits[7]);
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    // Digits alone are not enough: "20230229" and "20241301" pass the loop above but are no dates.
    if (!date.ok())
        return std::nullopt;
    return date;
}

} // namespace

bool LatestDay::IsDayStamp(std::string_view stamp) {
    return dateOf(stamp).has_value();
}

std::string LatestDay::Of(const DbKeyStore& db, const DeviceClock& clock, std::string_view key) {
    std::string today = clock.dayStamp();
    const std::string latest = db.GetDBKey(key, "");
    if (latest.empty())
        return today;
    if (!IsDayStamp(latest)) {
        // A save edited by hand: the date the clock gives is all there is to go by.
        Log::get().warn("\"{}\" holds \"{}\", which is no day stamp; today is taken", key, latest);
        return today;
    }
    // Same-length digit strings of dates compare as the dates do.
    return latest > today ? latest : today;
}

void LatestDay::Keep(DbKeyStore& db, std::string_view key, const std::string& day) {
    const std::string latest = db.GetDBKey(key, "");
    // An empty or unreadable stored value is replaced by whatever day is given; a valid one is
    // never moved back.
    if (!IsDayStamp(latest) || day > latest)
        db.SaveDBKey(key, std::string_view(day));
}

std::string LatestDay::PreviousDay(std::string_view stamp) {
    const auto date = dateOf(stamp);
    if (!date)
        return {};
    // Going through sys_days makes the step cross months and years: "20240301" gives "20240229".
    const std::chrono::year_month_day before{std::chrono::sys_days{*date} - std::chrono::days{1}};
    return formatDayStamp(int(before.year()), int(unsigned(before.month())), int(unsigned(before.day())));
}

} // namespace sl
