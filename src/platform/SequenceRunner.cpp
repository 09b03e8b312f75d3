/*
 * Keeps each started sequence in a slot, in start order, and resumes it when its wait is over. An
 * awaitable parks its sequence by writing the wake condition into the slot; runDue() and
 * runEndOfFrame() scan the slots, and finish() destroys a frame and wakes the sequences awaiting
 * it. Ended slots stay as empty entries until compact(), so indexes hold while sequences start and
 * stop one another. References into slots_ do not: a start may grow the vector.
 */
#include "platform/SequenceRunner.h"

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <algorithm>
#include <limits>

namespace sl {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// Earlier than any game time, so a wait with this wake time depends on the frame number alone.
constexpr double kAnyTime = -std::numeric_limits<double>::infinity();

} // namespace

bool SequenceHandle::running() const {
    return runner_ && runner_->running(id_);
}

void SequenceHandle::stop() const {
    if (runner_)
        runner_->stop(id_);
}

SequenceRunner::SequenceRunner(const FrameTime& time) : time_(time) {}

SequenceRunner::~SequenceRunner() {
    // Raised first, so that destructors of a frame's locals can neither wake waiters nor start new
    // sequences during the teardown.
    closing_ = true;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].frame)
            finish(i, false);
    }
}

SequenceHandle SequenceRunner::start(SequenceOwner& owner, Sequence sequence) {
    auto frame = sequence.release();
    if (!frame)
        return {};
    if (closing_) {
        // release() has already taken the frame from the Sequence, so nothing else would destroy
        // it.
        frame.destroy();
        return {};
    }
    const std::uint64_t id = nextId_++;
    // The awaitables copy these two fields, so they must be set before the first resume.
    frame.promise().runner = this;
    frame.promise().id = id;
    Slot slot;
    slot.id = id;
    slot.frame = frame;
    slot.owner = &owner;
    slots_.push_back(slot);
    ++owner.live_;
    ++live_;
    resume(slots_.size() - 1);
    return SequenceHandle(this, id);
}

SequenceHandle SequenceRunner::startChild(std::uint64_t parent, Sequence child) {
    const std::size_t index = indexOf(parent);
    if (index == kNone || !slots_[index].owner || slots_[index].stopRequested)
        return {}; // the parent is ending; its child never starts
    return start(*slots_[index].owner, std::move(child));
}

bool SequenceRunner::running(std::uint64_t id) const {
    return indexOf(id) != kNone;
}

void SequenceRunner::stop(std::uint64_t id) {
    const std::size_t index = indexOf(id);
    if (index == kNone)
        return;
    // A frame cannot be destroyed while its code is on the stack, which includes an outer sequence
    // stopped by one it has just started.
    if (slots_[index].running) {
        slots_[index].stopRequested = true; // destroyed when it next suspends
        return;
    }
    finish(index, false);
}

void SequenceRunner::stopOwnedBy(SequenceOwner& owner) {
    // The size is read on each pass, so a sequence that a destructor starts for this owner
    // meanwhile is ended too.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.frame || slot.owner != &owner)
            continue;
        if (slot.running) {
            slot.stopRequested = true;
            slot.owner = nullptr; // the owner is going away; nothing may start in its name
            // finish() will find no owner on this slot and skip the count, so it is taken off
            // here.
            --owner.live_;
            continue;
        }
        finish(i, false);
    }
}

void SequenceRunner::runDue() {
    // Sequences started or resumed in this loop park for frame + 1 at the earliest, so even
    // Wait{0} runs once per phase.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.frame || slot.running || !due(slot))
            continue;
        if (slot.park == Park::Time)
            resume(i);
        else if (slot.park == Park::Poll)
            poll(i);
    }
    compact();
}

void SequenceRunner::runEndOfFrame() {
    if (endOfFrameWaiters_ > 0) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const Slot& slot = slots_[i];
            if (slot.frame && !slot.running && slot.park == Park::EndOfFrame && slot.wakeFrame <= time_.frame)
                resume(i);
        }
    }
    compact();
}

std::uint64_t SequenceRunner::nextDueFrame(const DueFrames& due) const {
    std::uint64_t soonest = DueFrames::kNever;
    for (const Slot& slot : slots_) {
        if (!slot.frame || slot.running)
            continue;
        if (slot.park == Park::EndOfFrame)
            return due.next();
        if (slot.park != Park::Time && slot.park != Park::Poll)
            continue; // a waiter on another sequence wakes when that one ends
        // The result is never earlier than wakeFrame, so this slot cannot improve on soonest and
        // the search by time is skipped.
        if (slot.wakeFrame > due.next() && slot.wakeFrame >= soonest)
            continue;
        // The frame and the time must both be reached, as due() reads them.
        std::uint64_t frame = std::max(slot.wakeFrame, due.next());
        if (slot.wakeTime > kAnyTime) {
            const double wake = slot.wakeTime;
            frame =
                std::max(frame, due.first(wake, [wake](double now) { return now + kTimeEpsilon >= wake; }));
        }
        soonest = std::min(soonest, frame);
        if (soonest == due.next())
            break;
    }
    return soonest;
}

void SequenceRunner::parkWait(std::uint64_t id, double seconds) {
    Slot& slot = parking(id);
    slot.wakeFrame = time_.frame + 1;
    // At time 2.0 in frame 10, Wait{0.5} gives wakeFrame 11 and wakeTime 2.5; Wait{0} leaves only
    // the frame to reach.
    slot.wakeTime = seconds > 0 ? time_.time + seconds : kAnyTime;
    setPark(slot, Park::Time);
}

void SequenceRunner::parkEndOfFrame(std::uint64_t id) {
    Slot& slot = parking(id);
    const bool thisFrame = time_.phase != FramePhase::Between && time_.phase < FramePhase::EndOfFrame;
    slot.wakeFrame = thisFrame ? time_.frame : time_.frame + 1;
    setPark(slot, Park::EndOfFrame);
}

void SequenceRunner::parkPoll(std::uint64_t id, double interval, bool (*check)(void*), void* context) {
    Slot& slot = parking(id);
    slot.interval = interval;
    slot.check = check;
    // Points to the PollAwaiter inside the suspended frame, so it is good only while the sequence
    // stays at this wait.
    slot.context = context;
    slot.wakeFrame = time_.frame + 1;
    slot.wakeTime = interval > 0 ? time_.time + interval : kAnyTime;
    setPark(slot, Park::Poll);
}

// The child must still be running, as ChildAwaiter::await_ready() has checked; a waiter on an
// ended id would never be woken.
void SequenceRunner::parkChild(std::uint64_t id, std::uint64_t child) {
    Slot& slot = parking(id);
    slot.child = child;
    setPark(slot, Park::Child);
}

std::size_t SequenceRunner::indexOf(std::uint64_t id) const {
    // Ids rise in start order and compaction keeps that order.
    auto found = std::lower_bound(slots_.begin(), slots_.end(), id,
                                  [](const Slot& slot, std::uint64_t wanted) { return slot.id < wanted; });
    // An ended slot keeps its id until compact(), so an empty frame also counts as not found.
    if (found == slots_.end() || found->id != id || !found->frame)
        return kNone;
    return static_cast<std::size_t>(found - slots_.begin());
}

SequenceRunner::Slot& SequenceRunner::parking(std::uint64_t id) {
    // The awaiting sequence is the one running innermost.
    if (current_ != kNone && slots_[current_].id == id)
        return slots_[current_];
    return slots_[indexOf(id)];
}

// The one place where park changes, which keeps both counters equal to the slots in those states;
// the scans for waiters are skipped when they read zero.
void SequenceRunner::setPark(Slot& slot, Park park) {
    if (slot.park == Park::EndOfFrame)
        --endOfFrameWaiters_;
    else if (slot.park == Park::Child)
        --childWaiters_;
    slot.park = park;
    if (park == Park::EndOfFrame)
        ++endOfFrameWaiters_;
    else if (park == Park::Child)
        ++childWaiters_;
}

bool SequenceRunner::due(const Slot& slot) const {
    if (slot.park != Park::Time && slot.park != Park::Poll)
        return false;
    return time_.frame >= slot.wakeFrame && time_.time + kTimeEpsilon >= slot.wakeTime;
}

void SequenceRunner::resume(std::size_t index) {
    // Slots are only compacted between frames' phases, never while a sequence runs, so the index
    // stays good across the resume even when the sequence starts others.
    const auto frame = slots_[index].frame;
    setPark(slots_[index], Park::Running);
    slots_[index].running = true;
    // Resumes nest when a sequence starts another or its end wakes a waiter, so the outer index is
    // put back afterwards.
    const std::size_t outer = current_;
    current_ = index;
    ++depth_;
    frame.resume();
    --depth_;
    current_ = outer;
    // Looked up after the resume, since sequences started meanwhile may have moved the vector's
    // storage.
    Slot& slot = slots_[index];
    slot.running = false;
    // Tested before stopRequested: a sequence that reached its end counts as completed even when a
    // stop was asked for on the way.
    if (frame.done())
        finish(index, true);
    else if (slot.stopRequested)
        finish(index, false);
}

void SequenceRunner::poll(std::size_t index) {
    // Counted as running while the predicate runs, so a stop from inside it waits until it returns
    // (the predicate lives in the sequence's frame).
    slots_[index].running = true;
    bool ready = false;
    bool failed = false;
    try {
        ready = slots_[index].check(slots_[index].context);
    } catch (...) {
        // The slot's handle has no promise type, so a typed one is rebuilt from the address. This
        // stays inside the catch because logError() rethrows.
        Sequence::Frame::from_address(slots_[index].frame.address()).promise().logError(" in its poll");
        failed = true;
    }
    Slot& slot = slots_[index];
    slot.running = false;
    if (failed || slot.stopRequested) {
        finish(index, false);
        return;
    }
    if (ready) {
        resume(index);
        return;
    }
    slot.wakeFrame = time_.frame + 1;
    // Counted from this check, not from the planned one: an interval of 0.1 checked at 5.03 is
    // next due at 5.13.
    slot.wakeTime = slot.interval > 0 ? time_.time + slot.interval : kAnyTime;
}

void SequenceRunner::finish(std::size_t index, bool completed) {
    Slot& slot = slots_[index];
    const auto frame = slot.frame;
    const std::uint64_t id = slot.id;
    if (slot.owner)
        --slot.owner->live_;
    setPark(slot, Park::Running);
    // Emptied before destroy(), so that a destructor stopping this same id finds nothing and the
    // frame is not destroyed twice. After destroy() the slot reference may dangle, hence the
    // copies of frame and id.
    slot.frame = {};
    slot.owner = nullptr;
    --live_;
    // The frame's locals are destroyed here; their destructors may stop or start other sequences.
    frame.destroy();
    wakeWaitersOf(id, completed);
}

void SequenceRunner::wakeWaitersOf(std::uint64_t id, bool completed) {
    if (childWaiters_ == 0 || closing_)
        return;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& waiter = slots_[i];
        if (!waiter.frame || waiter.park != Park::Child || waiter.child != id)
            continue;
        if (completed) {
            // The resumed sequence may start others and leave the waiter reference dangling, so
            // nothing touches it afterwards.
            resume(i);
            continue;
        }
        // A stop can come from anywhere (a destructor, a tween callback); the waiter goes on at the
        // next sequence phase rather than inside that code.
        waiter.wakeFrame = nextSequencePhaseFrame();
        waiter.wakeTime = kAnyTime;
        setPark(waiter, Park::Time);
    }
}

std::uint64_t SequenceRunner::nextSequencePhaseFrame() const {
    // A stop during Input or Hooks of frame 20 wakes the waiter in frame 20; in a later phase, or
    // between frames, it wakes in frame 21.
    const bool beforeThisFramesPhase = time_.phase == FramePhase::Input || time_.phase == FramePhase::Hooks;
    return beforeThisFramesPhase ? time_.frame : time_.frame + 1;
}

void SequenceRunner::compact() {
    // Erasing shifts the slots, and each resume() on the stack still holds an index into them.
    if (depth_ > 0)
        return;
    std::erase_if(slots_, [](const Slot& slot) { return !slot.frame; });
}

} // namespace sl
