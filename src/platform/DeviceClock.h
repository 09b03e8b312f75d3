#pragma once

#include <cstdint>
#include <string>

namespace sl {

// The device's date and time: timestamps for lives and offers, local day stamps for daily resets.
// The game uses the real one; tests use ManualDeviceClock and set it to the second.
class DeviceClock {
  public:
    virtual ~DeviceClock() = default;

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t now() const = 0;
    // The local date of a timestamp as "yyyyMMdd".
    virtual std::string dayStampOf(std::int64_t timestamp) const = 0;

    std::string dayStamp() const { return dayStampOf(now()); }
};

// The system clock in the machine's own time zone.
class RealDeviceClock final : public DeviceClock {
  public:
    std::int64_t now() const override;
    std::string dayStampOf(std::int64_t timestamp) const override;
};

// A clock that stands still until told otherwise; its local time is UTC plus a fixed offset, so day
// boundaries in tests do not depend on the machine's time zone.
class ManualDeviceClock final : public DeviceClock {
  public:
    explicit ManualDeviceClock(std::int64_t start = 1'767'225'600 /* 2026-01-01 00:00 UTC */,
                               std::int64_t utcOffsetSeconds = 0)
        : now_(start), offset_(utcOffsetSeconds) {}

    std::int64_t now() const override { return now_; }
    std::string dayStampOf(std::int64_t timestamp) const override;

    void set(std::int64_t timestamp) { now_ = timestamp; }
    void advance(std::int64_t seconds) { now_ += seconds; }

  private:
    std::int64_t now_;
    std::int64_t offset_;
};

// "yyyyMMdd" of a civil date.
std::string formatDayStamp(int year, int month, int day);

} // namespace sl
