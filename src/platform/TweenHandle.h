#pragma once

#include <cstdint>

namespace sl {

class TweenRunner;

// Refers to one playing tween; stays valid (and simply inactive) after the tween ends or its node dies.
class TweenHandle {
  public:
    TweenHandle() = default;

    bool active() const;
    // Ends the tween; with `complete` it first jumps to its end and calls its completion callback.
    void kill(bool complete = false) const;
    std::uint64_t id() const { return id_; }

  private:
    friend class TweenRunner;
    TweenHandle(TweenRunner* runner, std::uint64_t id) : runner_(runner), id_(id) {}

    TweenRunner* runner_ = nullptr;
    std::uint64_t id_ = 0;
};

} // namespace sl
