#pragma once

#include <string>

namespace sl {

// Countdowns as the map and the shop show them, each field two digits with a leading "0".
struct TimeFormat {
    // "mm:ss"; minutes are the whole minutes of the span, so an hour and more still reads right
    // ("61:00"). A span at or below 0 reads "00:00".
    static std::string MinutesSeconds(int seconds);
    // "HH:mm:ss"; hours are the whole hours of the span, so a grant of more than a day does not
    // wrap around to a few hours. A span at or below 0 reads "00:00:00".
    static std::string HoursMinutesSeconds(int seconds);
};

} // namespace sl
