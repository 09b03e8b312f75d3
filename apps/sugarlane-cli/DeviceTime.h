#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace sl {

// The device's date and time a headless command runs at: an instant and the device's time zone as
// its offset from UTC, so "today" is the day the player's own clock would show.
struct DeviceTime {
    std::int64_t timestamp = 0;
    std::int64_t utcOffset = 0;

    // Now, in the machine's time zone.
    static DeviceTime Now();
    // A local date and time in ISO 8601, "2027-03-01T10:00:00" (seconds may be left out): without an
    // offset it is read in the machine's time zone; with one ("Z", "+02:00", "-0500") the device is
    // taken to be in that zone. Nothing for text that is no such date and time.
    static std::optional<DeviceTime> Parse(const std::string& text);
};

// Adds "--now T" to a command; `text` keeps what was given (empty: now).
void addNowOption(CLI::App& command, std::string& text);
// The time asked for with --now, or now.
DeviceTime deviceTimeOf(const std::string& text);

} // namespace sl
