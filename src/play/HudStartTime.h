#pragma once

#include <cstdint>
#include <string>

namespace sl {

class DeviceClock;

// The local date and time of a timestamp as "yyyyMMddHHmmss" (the level's start time in the save).
// The device clock only tells local dates, so the local time of day is found as the distance from
// the last local midnight: the first second whose local date is already today's.
std::string HudLocalTimeStamp(const DeviceClock& clock, std::int64_t timestamp);

} // namespace sl
