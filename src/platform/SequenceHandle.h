#pragma once

#include <cstdint>

namespace sl {

class SequenceRunner;

// Refers to one started sequence; stays valid (and simply not running) after the sequence has ended.
// A sequence can await another's handle (`co_await handle;`) to continue once it has ended.
class SequenceHandle {
  public:
    SequenceHandle() = default;

    bool running() const;
    // Ends the sequence without resuming it again. A sequence stopping itself ends at its next wait.
    void stop() const;
    std::uint64_t id() const { return id_; }

  private:
    friend class SequenceRunner;
    SequenceHandle(SequenceRunner* runner, std::uint64_t id) : runner_(runner), id_(id) {}

    SequenceRunner* runner_ = nullptr;
    std::uint64_t id_ = 0;
};

} // namespace sl
