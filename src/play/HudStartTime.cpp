#include "play/HudStartTime.h"

#include "platform/DeviceClock.h"

namespace sl {

std::string HudLocalTimeStamp(const DeviceClock& clock, std::int64_t timestamp) {
    const std::string today = clock.dayStampOf(timestamp);
    // Some second of the last day and a half lies before today's local midnight, whatever the zone.
    std::int64_t before = timestamp - 36 * 3600, onToday = timestamp;
    while (onToday - before > 1) {
        const std::int64_t middle = before + (onToday - before) / 2;
        if (clock.dayStampOf(middle) == today)
            onToday = middle;
        else
            before = middle;
    }
    const std::int64_t seconds = timestamp - onToday;
    auto twoDigits = [](std::int64_t value) {
        return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    };
    return today + twoDigits(seconds / 3600) + twoDigits(seconds / 60 % 60) + twoDigits(seconds % 60);
}

} // namespace sl
