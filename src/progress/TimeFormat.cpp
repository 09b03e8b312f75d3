/*
 * Splits a span of seconds into clock fields by whole division and remainder.
 */
#include "progress/TimeFormat.h"

#include <cstdio>

namespace sl {

std::string TimeFormat::MinutesSeconds(int seconds) {
    if (seconds < 0)
        seconds = 0;
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string TimeFormat::HoursMinutesSeconds(int seconds) {
    if (seconds < 0)
        seconds = 0;
    char text[32];
    // Only the hours are left unreduced: 90061 seconds give 25, 1501 % 60 = 1 and 1, so
    // "25:01:01".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace sl
