/*
 * Plays a queue of finger events into Input, one for each feedFrame call. Queueing calls only
 * append and move at_, so position() runs ahead of what Input has seen until the queue drains.
 * With a clock, onInputPhase drives the feed; without one, clock_ is null and the owner calls
 * feedFrame.
 */
#include "platform/headless/ScriptedFinger.h"

#include "platform/GameClock.h"
#include "platform/Input.h"

namespace sl {

ScriptedFinger::ScriptedFinger(GameClock& clock, Input& input) : clock_(&clock), input_(input) {
    // Between its events the finger only clears edges nobody reads after their own frame.
    clock_->setInput([this] { onInputPhase(); },
                     [this](const DueFrames& due) { return idle() ? DueFrames::kNever : due.next(); });
}

ScriptedFinger::ScriptedFinger(Input& input) : clock_(nullptr), input_(input) {}

ScriptedFinger::~ScriptedFinger() {
    // The callbacks capture this, so the clock must drop them before the finger is gone.
    if (clock_)
        clock_->setInput(nullptr);
}

void ScriptedFinger::press(Vec2 at) {
    events_.push_back({Kind::Press, at});
    at_ = at;
}

void ScriptedFinger::move(Vec2 to) {
    events_.push_back({Kind::Move, to});
    at_ = to;
}

void ScriptedFinger::release() {
    events_.push_back({Kind::Release, at_});
}

void ScriptedFinger::hold(int frames) {
    for (int i = 0; i < frames; ++i)
        events_.push_back({Kind::Hold, at_});
}

void ScriptedFinger::drag(Vec2 from, Vec2 to, int steps, int holdFrames) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on `to`: x from 0 to 40 in 4 steps gives 10,
        // 20, 30, 40. With steps at 0 there is no move.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    hold(holdFrames);
    release();
}

void ScriptedFinger::onInputPhase() {
    input_.beginFrame();
    feedFrame();
}

void ScriptedFinger::feedFrame() {
    if (events_.empty())
        return;
    const Event event = events_.front();
    events_.pop_front();
    switch (event.kind) {
    case Kind::Press:
        input_.fingerDown(event.at.x, event.at.y);
        ++presses_;
        break;
    case Kind::Move:
        input_.fingerMove(event.at.x, event.at.y);
        break;
    case Kind::Release:
        input_.fingerUp(event.at.x, event.at.y);
        break;
    case Kind::Hold:
        break;
    }
}

} // namespace sl
