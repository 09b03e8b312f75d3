#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace sl {

// The network time query sent at start-up. No rule reads its answer; it is kept for the log.
class TimeQuery {
  public:
    using Answer = std::function<void(std::optional<std::int64_t> serverTime)>;
    virtual ~TimeQuery() = default;
    virtual void request(Answer answer) = 0;
};

} // namespace sl
