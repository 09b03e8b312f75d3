/*
 * Turns the --now text into an instant and an offset from UTC. Parse has two paths: with a zone in
 * the text it does the arithmetic itself, without one it asks the C library for the machine's zone
 * at that date. The option's validator and deviceTimeOf both go through Parse, so the text is
 * checked while the command line is read and parsed again when the command runs.
 */
#include "DeviceTime.h"

#include "platform/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <regex>

namespace sl {

namespace {

std::int64_t localOffsetAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local.tm_gmtoff;
}

} // namespace

DeviceTime DeviceTime::Now() {
    const std::int64_t now = RealDeviceClock().now();
    return {now, localOffsetAt(static_cast<std::time_t>(now))};
}

std::optional<DeviceTime> DeviceTime::Parse(const std::string& text) {
    static const std::regex iso(
        R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2}))?(Z|([+-])(\d{2}):?(\d{2}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, iso))
        return std::nullopt;
    // Groups left out of the text count as 0, which covers missing seconds and the hours and
    // minutes of "Z".
    auto number = [&m](int i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
    using namespace std::chrono;
    const year_month_day date{year{number(1)}, month{static_cast<unsigned>(number(2))},
                              day{static_cast<unsigned>(number(3))}};
    const int hour = number(4), minute = number(5), second = number(6);
    // The pattern checks only the digits; ok() refuses days the calendar lacks, such as
    // 2027-02-29.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Seconds since 1970 as if the written time were UTC; the offset is taken off below.
    const std::int64_t civil =
        sys_days{date}.time_since_epoch().count() * 86'400LL + hour * 3600 + minute * 60 + second;
    if (m[7].matched) {
        const int offsetHours = number(9), offsetMinutes = number(10);
        if (offsetHours > 14 || offsetMinutes > 59)
            return std::nullopt;
        const std::int64_t sign = m[8].matched && m[8].str() == "-" ? -1 : 1;
        const std::int64_t offset = sign * (offsetHours * 3600 + offsetMinutes * 60);
        // "10:00:00+02:00" has offset 7200 and becomes 08:00 UTC; with "-0500" the offset is
        // -18000, so taking it off adds five hours.
        return DeviceTime{civil - offset, offset};
    }
    // The machine's zone: its offset at that local time (daylight saving included).
    std::tm local{};
    local.tm_year = number(1) - 1900;
    local.tm_mon = number(2) - 1;
    local.tm_mday = number(3);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out for itself whether daylight saving applies.
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1))
        return std::nullopt;
    return DeviceTime{static_cast<std::int64_t>(when), localOffsetAt(when)};
}

void addNowOption(CLI::App& command, std::string& text) {
    command
        .add_option("--now", text,
                    "The device's local date and time, ISO 8601 (2027-03-01T10:00:00, an offset such as "
                    "+02:00 allowed); default now")
        ->check(CLI::Validator(
            [](const std::string& value) {
                return DeviceTime::Parse(value)
                           ? std::string()
                           : "\"" + value + "\" is no date and time like 2027-03-01T10:00:00";
            },
            "DATETIME"));
}

DeviceTime deviceTimeOf(const std::string& text) {
    if (text.empty())
        return DeviceTime::Now();
    // Relies on the validator of addNowOption having accepted the text; text that does not parse
    // must not get here.
    return *DeviceTime::Parse(text);
}

} // namespace sl
