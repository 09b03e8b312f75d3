/*
 * Reads the time in whole seconds and turns timestamps into local day stamps. The real clock
 * leaves the time zone to the system, while the manual one adds its fixed offset and works out the
 * date itself. Both finish in formatDayStamp(), so their stamps have the same form.
 */
#include "platform/DeviceClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace sl {

std::string formatDayStamp(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

std::int64_t RealDeviceClock::now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string RealDeviceClock::dayStampOf(std::int64_t timestamp) const {
    std::time_t t = static_cast<std::time_t>(timestamp);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0.
    return formatDayStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string ManualDeviceClock::dayStampOf(std::int64_t timestamp) const {
    using namespace std::chrono;
    // floor rounds down even before 1970, so timestamp 0 with an offset of -3600 falls on the last
    // day of 1969.
    auto days = floor<std::chrono::days>(sys_seconds{seconds{timestamp + offset_}});
    year_month_day date{days};
    return formatDayStamp(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

} // namespace sl
