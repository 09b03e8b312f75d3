#pragma once

#include "platform/SequenceHandle.h"
#include "platform/SequenceRunner.h"

#include <coroutine>
#include <cstdint>
#include <string_view>
#include <utility>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace sl {

// What a timed sequence can wait for.
//
// Wait{s}: until the first later frame whose game time is at least now + s (s <= 0: the next frame).
// NextFrame{}: the next frame's sequence phase.
// EndOfFrame{}: later in this frame, after the tweens and before drawing; awaited during the
//   end-of-frame phase or drawing, the next frame's.
// PollUntil{interval, predicate}: continues at once when the predicate already holds; otherwise asks
//   it again every `interval` seconds (in the sequence phase, as a Wait would) and continues on the
//   first check that holds. The predicate is called without resuming the sequence.
// A SequenceHandle, or a Sequence (started on the spot for the same owner): until that sequence has
//   ended. When it runs to its end (or an error ends it) the waiter continues at once; when it is
//   stopped, or its owner dies, the waiter continues at the next sequence phase, not inside the code
//   that stopped it.
struct Wait {
    double seconds = 0;
};
struct NextFrame {};
struct EndOfFrame {};
template <class Predicate>
struct PollUntil {
    double interval = 0.1;
    Predicate predicate;
};
template <class Predicate>
PollUntil(double, Predicate) -> PollUntil<Predicate>;

// The error line of a sequence that threw starts with these words (tests watch the log for them).
inline constexpr std::string_view kSequenceThrew = "sequence threw";

namespace sequence_detail {

// Where a sequence was written, for the error line of one that threw; empty where the standard
// library cannot tell.
#if defined(__cpp_lib_source_location)
using SourcePlace = std::source_location;
#else
struct SourcePlace {
    static constexpr SourcePlace current() noexcept { return {}; }
    constexpr const char* function_name() const noexcept { return ""; }
    constexpr const char* file_name() const noexcept { return ""; }
    constexpr unsigned line() const noexcept { return 0; }
};
#endif

struct TimeAwaiter {
    SequenceRunner* runner;
    std::uint64_t id;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { runner->parkWait(id, seconds); }
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    SequenceRunner* runner;
    std::uint64_t id;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { runner->parkEndOfFrame(id); }
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    SequenceRunner* runner;
    std::uint64_t id;
    std::uint64_t child;
    bool await_ready() const { return child == 0 || child == id || !runner->running(child); }
    void await_suspend(std::coroutine_handle<>) const { runner->parkChild(id, child); }
    void await_resume() const noexcept {}
};

template <class Predicate>
struct PollAwaiter {
    SequenceRunner* runner;
    std::uint64_t id;
    double interval;
    Predicate predicate;
    bool await_ready() { return static_cast<bool>(predicate()); }
    void await_suspend(std::coroutine_handle<>) { runner->parkPoll(id, interval, &check, this); }
    void await_resume() const noexcept {}
    static bool check(void* self) { return static_cast<bool>(static_cast<PollAwaiter*>(self)->predicate()); }
};

} // namespace sequence_detail

// The return type of a timed sequence:
//
//   Sequence ReadyGoPanel::closeLater() {
//       co_await Wait{iCloseTime};
//       ...
//   }
//   sequences_.start(closeLater());
//
// A coroutine's parameters are copied into it, but the objects behind references and `this` are not:
// start sequences through the owner of what they touch. Do not write sequences as capturing lambdas
// (the lambda object, and its captures, die before the sequence runs on).
class Sequence final {
  public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    // A sequence never started is destroyed without running.
    ~Sequence();

  private:
    friend class SequenceRunner;
    explicit Sequence(Frame frame) : frame_(frame) {}
    Frame release() { return std::exchange(frame_, {}); }

    Frame frame_;
};

struct Sequence::promise_type {
    SequenceRunner* runner = nullptr;
    std::uint64_t id = 0;
    sequence_detail::SourcePlace origin;

    // Every coroutine builds its promise through here (no other constructor takes its arguments), so
    // the default argument names the coroutine itself.
    explicit promise_type(sequence_detail::SourcePlace at = sequence_detail::SourcePlace::current()) noexcept
        : origin(at) {}

    Sequence get_return_object() noexcept { return Sequence(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // An error ends the sequence; it is logged, the game goes on.
    void unhandled_exception() const noexcept;
    // Logs the exception being handled as the end of this sequence; `during` says what threw when
    // it was not the sequence's own code (its poll).
    void logError(std::string_view during) const noexcept;

    sequence_detail::TimeAwaiter await_transform(Wait wait) const noexcept {
        return {runner, id, wait.seconds};
    }
    sequence_detail::TimeAwaiter await_transform(NextFrame) const noexcept { return {runner, id, 0.0}; }
    sequence_detail::EndOfFrameAwaiter await_transform(EndOfFrame) const noexcept { return {runner, id}; }
    template <class Predicate>
    sequence_detail::PollAwaiter<Predicate> await_transform(PollUntil<Predicate> poll) const {
        return {runner, id, poll.interval, std::move(poll.predicate)};
    }
    sequence_detail::ChildAwaiter await_transform(SequenceHandle child) const noexcept {
        return {runner, id, child.id()};
    }
    sequence_detail::ChildAwaiter await_transform(Sequence&& child) const {
        return {runner, id, runner->startChild(id, std::move(child)).id()};
    }
};

} // namespace sl
