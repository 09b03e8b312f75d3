#pragma once

#include "platform/DueFrames.h"
#include "platform/FrameTime.h"
#include "platform/SequenceHandle.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sl {

class Sequence;
class SequenceOwner;

// Runs the timed sequences (coroutines returning Sequence) on the game clock. Sequences are resumed
// in the order they were started, in the clock's sequence phase when their wait has run out, or in
// its end-of-frame phase for EndOfFrame. Everything runs on the game thread; a stop or an owner's
// death never resumes a sequence again, and a sequence that is running at that moment ends at its
// next wait.
class SequenceRunner final {
  public:
    explicit SequenceRunner(const FrameTime& time);
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the sequence at once up to its first wait. Prefer SequenceOwner::start.
    SequenceHandle start(SequenceOwner& owner, Sequence sequence);
    bool running(std::uint64_t id) const;
    void stop(std::uint64_t id);
    std::size_t liveCount() const { return live_; }

    // The clock's sequence phase and end-of-frame phase.
    void runDue();
    void runEndOfFrame();
    // Between frames: the first coming frame at which a sequence wakes or polls.
    std::uint64_t nextDueFrame(const DueFrames& due) const;

    // Used by the awaitables of the sequence that is running now.
    void parkWait(std::uint64_t id, double seconds);
    void parkEndOfFrame(std::uint64_t id);
    void parkPoll(std::uint64_t id, double interval, bool (*check)(void*), void* context);
    void parkChild(std::uint64_t id, std::uint64_t child);
    SequenceHandle startChild(std::uint64_t parent, Sequence child);

  private:
    friend class SequenceOwner;

    enum class Park : std::uint8_t { Running, Time, EndOfFrame, Poll, Child };
    struct Slot {
        std::uint64_t id = 0;
        std::coroutine_handle<> frame; // empty once ended
        SequenceOwner* owner = nullptr;
        std::uint64_t wakeFrame = 0;
        double wakeTime = 0;
        double interval = 0;
        bool (*check)(void*) = nullptr;
        void* context = nullptr;
        std::uint64_t child = 0;
        Park park = Park::Running;
        bool running = false;
        bool stopRequested = false;
    };

    void stopOwnedBy(SequenceOwner& owner);
    std::size_t indexOf(std::uint64_t id) const;
    Slot& parking(std::uint64_t id);
    void setPark(Slot& slot, Park park);
    bool due(const Slot& slot) const;
    void resume(std::size_t index);
    void poll(std::size_t index);
    void finish(std::size_t index, bool completed);
    void wakeWaitersOf(std::uint64_t id, bool completed);
    std::uint64_t nextSequencePhaseFrame() const;
    void compact();

    const FrameTime& time_;
    std::vector<Slot> slots_;
    std::uint64_t nextId_ = 1;
    std::size_t live_ = 0;
    std::size_t current_ = static_cast<std::size_t>(-1);
    int depth_ = 0;
    std::size_t endOfFrameWaiters_ = 0;
    std::size_t childWaiters_ = 0;
    bool closing_ = false;
};

} // namespace sl
