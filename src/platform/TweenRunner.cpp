/*
 * Plays tweens on nodes. play() turns a tween into a record in running_ and appends its steps to
 * the shared tracks_; update() then sets the nodes to the values for the current time, worked out
 * from each tween's start and not added up frame by frame. A tween that ends is only marked with a
 * null target, so indices hold while callbacks run, and compact() removes it later. Records stay
 * in id order and tracks in record order, which lookup and compaction rely on. Each node's
 * tweenCount_ has to match its records that still have a target.
 */
#include "platform/TweenRunner.h"

#include "platform/Node.h"

#include <algorithm>
#include <cmath>

namespace sl {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// Slack in seconds for the rough times in nextDueFrame(), so that rounding does not rule out a
// tween that is in fact due soonest.
constexpr double kNearMargin = 1e-3;

// Clears the flag when an exception from a callback leaves the scope too; with the flag stuck,
// compact() would return early until another update() cleared it.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

float lerp(float from, float to, double eased) {
    if (eased == 1.0)
        return to; // land exactly on the end value
    return static_cast<float>(from + (to - from) * eased);
}

} // namespace

bool TweenHandle::active() const {
    return runner_ && runner_->active(id_);
}

void TweenHandle::kill(bool complete) const {
    if (runner_)
        runner_->kill(id_, complete);
}

TweenRunner::TweenRunner(const FrameTime& time) : time_(time) {}

TweenRunner::~TweenRunner() {
    // Nodes that outlive the clock must not call back into it.
    for (auto& tween : running_) {
        if (tween.target) {
            tween.target->tweenRunner_ = nullptr;
            tween.target->tweenCount_ = 0;
        }
    }
}

TweenHandle TweenRunner::play(Node& target, Tween tween) {
    // Steps that begin earlier are applied first, so a later step on the same property wins and
    // starts from where the earlier one left the node.
    // Most tweens are built in order already; the check spares stable_sort's scratch allocation.
    const std::span<TweenStep> steps = tween.steps_.all();
    auto earlier = [](const TweenStep& a, const TweenStep& b) { return a.at < b.at; };
    // The sort is stable so that steps with the same start time keep the order they were added in,
    // which decides whose value wins.
    if (!std::is_sorted(steps.begin(), steps.end(), earlier))
        std::stable_sort(steps.begin(), steps.end(), earlier);

    Running& running = running_.emplace_back();
    running.id = nextId_++;
    running.target = &target;
    running.start = time_.time;
    running.delay = tween.delay_;
    running.length = tween.length_;
    running.loops = tween.loops_;
    running.loopMode = tween.loopMode_;
    running.forShow = tween.forShow_;
    running.onComplete = std::move(tween.onComplete_);
    // The steps form one unbroken run in tracks_, found again by its first index and its count.
    running.firstTrack = tracks_.size();
    running.trackCount = steps.size();
    for (const TweenStep& step : steps)
        tracks_.push_back(Track{step});

    target.tweenRunner_ = this;
    ++target.tweenCount_;
    ++live_;
    return TweenHandle(this, running.id);
}

void TweenRunner::kill(Node& target, bool complete) {
    // Pieces taken back into the pool mostly have nothing moving.
    if (target.tweenCount_ == 0)
        return;
    // The size is taken once because a completion callback may play new tweens, even on this node,
    // and those are to survive. Indexing on each turn also holds when the list grows and moves.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (running_[i].target == &target)
            kill(running_[i].id, complete);
    }
}

void TweenRunner::kill(std::uint64_t id, bool complete) {
    const std::size_t index = indexOf(id);
    if (index == kNone)
        return;
    Running& tween = running_[index];
    if (complete) {
        jumpToEnd(tween);
        finish(index);
        return;
    }
    --tween.target->tweenCount_;
    --live_;
    tween.target = nullptr;
    tween.onComplete = nullptr;
}

bool TweenRunner::active(std::uint64_t id) const {
    return indexOf(id) != kNone;
}

void TweenRunner::update() {
    {
        updating_ = true;
        ClearOnExit clear{updating_};
        const std::size_t count = running_.size(); // tweens played from callbacks start next frame
        for (std::size_t i = 0; i < count; ++i) {
            const Running& tween = running_[i];
            // A tween for which waitsForEnd() holds is left alone until endsAt() is true;
            // advance() then takes it straight to its end.
            if (tween.target && (!waitsForEnd(tween) || endsAt(tween, time_.time)))
                advance(i);
        }
    }
    // Stands outside the block above, whose exit clears updating_; inside it compact() would do
    // nothing.
    compact();
}

void TweenRunner::forgetNode(Node& node) {
    for (auto& tween : running_) {
        if (tween.target == &node) {
            // These tweens end without their callbacks, and the null target makes the update loop
            // and the destructor skip them, so the node is not touched through them again.
            tween.target = nullptr;
            tween.onComplete = nullptr;
            --live_;
        }
    }
    node.tweenCount_ = 0;
}

std::size_t TweenRunner::indexOf(std::uint64_t id) const {
    // Ids rise in play order and compaction keeps that order.
    auto found =
        std::lower_bound(running_.begin(), running_.end(), id,
                         [](const Running& tween, std::uint64_t wanted) { return tween.id < wanted; });
    // A record without a target has ended and counts as not found, even while compact() has yet to
    // remove it.
    if (found == running_.end() || found->id != id || !found->target)
        return kNone;
    return static_cast<std::size_t>(found - running_.begin());
}

void TweenRunner::advance(std::size_t index) {
    Running& tween = running_[index];
    double local = time_.time - tween.start - tween.delay;
    if (local + kTimeEpsilon < 0)
        return;
    local = std::max(0.0, local);
    // A tween without length ends at once, even when it loops forever; this also keeps the
    // division by its length below away from zero.
    const bool instant = tween.length <= kTimeEpsilon;
    if (instant || (tween.loops > 0 && local + kTimeEpsilon >= tween.length * tween.loops)) {
        jumpToEnd(tween);
        finish(index);
        return;
    }
    // With a length of 0.5, a local time of 1.2 falls in round 2 and is evaluated at 1.2 - 2 * 0.5
    // = 0.2.
    auto round = static_cast<int>(std::floor((local + kTimeEpsilon) / tween.length));
    if (tween.loops > 0)
        round = std::min(round, tween.loops - 1);
    if (round != tween.round) {
        // Must come before enterRound(): in Continue mode the new round captures its start values
        // from the node as it stands now.
        evaluate(tween, tween.length); // the round just left ends where it should
        enterRound(tween, round);
    }
    evaluate(tween, std::max(0.0, local - round * tween.length));
}

// The same end test as in advance(), without side effects. The two must stay alike, or a waiting
// tween would be advanced at a time when advance() does not end it.
bool TweenRunner::endsAt(const Running& tween, double now) {
    double local = now - tween.start - tween.delay;
    if (local + kTimeEpsilon < 0)
        return false;
    local = std::max(0.0, local);
    return tween.length <= kTimeEpsilon ||
           (tween.loops > 0 && local + kTimeEpsilon >= tween.length * tween.loops);
}

// Tells whether advance() at this time would do more than move values along: end the tween, change
// its round or capture a step. It changes nothing, so it can be asked about times to come, and its
// arithmetic has to follow advance().
bool TweenRunner::stepsAt(const Running& tween, double now) const {
    double local = now - tween.start - tween.delay;
    if (local + kTimeEpsilon < 0)
        return false;
    local = std::max(0.0, local);
    if (tween.length <= kTimeEpsilon ||
        (tween.loops > 0 && local + kTimeEpsilon >= tween.length * tween.loops))
        return true;
    auto round = static_cast<int>(std::floor((local + kTimeEpsilon) / tween.length));
    if (tween.loops > 0)
        round = std::min(round, tween.loops - 1);
    if (round != tween.round)
        return true;
    const double at = std::max(0.0, local - round * tween.length);
    for (std::size_t i = 0; i < tween.trackCount; ++i) {
        const Track& track = tracks_[tween.firstTrack + i];
        if (!track.captured && at + kTimeEpsilon >= track.step.at)
            return true;
    }
    return false;
}

std::uint64_t TweenRunner::nextDueFrame(const DueFrames& due) const {
    std::uint64_t soonest = DueFrames::kNever;
    for (const Running& tween : running_) {
        if (!tween.target)
            continue;
        const double begin = tween.start + tween.delay;
        if (waitsForEnd(tween)) {
            if (tween.length > kTimeEpsilon && tween.loops <= 0)
                continue; // never ends
            const double end = begin + (tween.length <= kTimeEpsilon ? 0 : tween.length * tween.loops);
            if (soonest != DueFrames::kNever && end - kNearMargin > due.timeAt(soonest))
                continue;
            soonest = std::min(soonest, due.first(end, [&](double now) { return endsAt(tween, now); }));
            // No tween can be due before the next frame, so the rest need no look.
            if (soonest == due.next())
                break;
            continue;
        }
        // Where the answer lies, roughly: the next step to begin, round to start or the end.
        double near = tween.length <= kTimeEpsilon ? begin : begin + (tween.round + 1) * tween.length;
        for (std::size_t i = 0; i < tween.trackCount; ++i) {
            const Track& track = tracks_[tween.firstTrack + i];
            // With begin 2, length 0.5 and round 1, a step at 0.2 is expected at 2 + 0.5 + 0.2 =
            // 2.7, ahead of the round's end at 3.
            if (!track.captured)
                near = std::min(near, begin + tween.round * tween.length + track.step.at);
        }
        // Not sooner than the soonest found, with a margin for the rounding of the rough time.
        if (soonest != DueFrames::kNever && near - kNearMargin > due.timeAt(soonest))
            continue;
        soonest = std::min(soonest, due.first(near, [&](double now) { return stepsAt(tween, now); }));
        if (soonest == due.next())
            break;
    }
    return soonest;
}

void TweenRunner::jumpToEnd(Running& tween) {
    // An endless tween has no last round, so it ends with the one it is in.
    const int last = tween.loops > 0 ? tween.loops - 1 : tween.round;
    if (tween.round != last) {
        evaluate(tween, tween.length);
        enterRound(tween, last);
    }
    evaluate(tween, tween.length);
}

void TweenRunner::enterRound(Running& tween, int round) {
    tween.round = round;
    // Restart keeps the captured values, so each round runs over the same range. Continue drops
    // them, so a relative turn by 15 that starts at 0 ends its first round at 15 and its second at
    // 30.
    if (tween.loopMode == LoopMode::Continue) {
        for (auto& track : tracksOf(tween))
            track.captured = false;
    }
}

void TweenRunner::finish(std::size_t index) {
    Running& tween = running_[index];
    // The counts and the target are settled before the callback runs, so the callback finds this
    // tween inactive and killing it again does nothing.
    --tween.target->tweenCount_;
    --live_;
    tween.target = nullptr;
    // Moved out first: the callback may play tweens (growing the list) or destroy nodes.
    auto callback = std::move(tween.onComplete);
    tween.onComplete = nullptr;
    if (callback)
        callback();
}

void TweenRunner::compact() {
    // update() walks the list by index, so records must not move while it runs; a call from inside
    // leaves the work to a later one.
    if (updating_)
        return;
    // Both lists close up in one sweep; the tracks of the tweens kept stay in play order.
    std::size_t kept = 0, keptTracks = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& tween = running_[i];
        if (tween.target == nullptr)
            continue;
        if (tween.firstTrack != keptTracks) {
            // The kept tracks move towards the front, so the ranges may overlap; std::copy allows
            // that when the destination begins before the source.
            const auto from = tracks_.begin() + static_cast<std::ptrdiff_t>(tween.firstTrack);
            std::copy(from, from + static_cast<std::ptrdiff_t>(tween.trackCount),
                      tracks_.begin() + static_cast<std::ptrdiff_t>(keptTracks));
            tween.firstTrack = keptTracks;
        }
        keptTracks += tween.trackCount;
        // Avoids moving a record onto itself, which need not leave its callback intact.
        if (kept != i)
            running_[kept] = std::move(tween);
        ++kept;
    }
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(kept), running_.end());
    tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(keptTracks), tracks_.end());
}

void TweenRunner::evaluate(Running& tween, double at) {
    for (auto& track : tracksOf(tween)) {
        if (at + kTimeEpsilon < track.step.at)
            continue; // not begun yet
        // Start values are read when a step first takes effect, not in play(), so the step goes on
        // from what earlier steps have done to the node.
        if (!track.captured)
            capture(track, *tween.target);
        // A step without duration counts as complete once it begins, which also avoids dividing by
        // zero.
        const double progress = track.step.duration <= kTimeEpsilon
                                    ? 1.0
                                    : std::clamp((at - track.step.at) / track.step.duration, 0.0, 1.0);
        apply(track, progress, *tween.target);
    }
}

void TweenRunner::capture(Track& track, const Node& node) {
    using Property = TweenStep::Property;
    const TweenStep& step = track.step;
    switch (step.property) {
    case Property::Position:
        track.from[0] = node.position.x;
        track.from[1] = node.position.y;
        track.from[2] = node.position.z;
        break;
    case Property::Scale:
    case Property::PunchScale:
        track.from[0] = node.scale.x;
        track.from[1] = node.scale.y;
        track.from[2] = 0;
        break;
    case Property::Rotation:
        track.from[0] = node.rotation;
        break;
    case Property::Alpha:
        track.from[0] = node.alpha;
        break;
    }
    for (int axis = 0; axis < 3; ++axis) {
        // An axis that is not driven ends where it began. On a driven one, a start of 10 and a
        // `to` of 5 end at 15 when relative and at 5 when not. PunchScale is left out because
        // apply() works from its start and `to` alone.
        const bool driven = (step.axes & (1u << axis)) != 0 && step.property != Property::PunchScale;
        if (!driven)
            track.end[axis] = track.from[axis];
        else
            track.end[axis] = step.relative ? track.from[axis] + step.to[axis] : step.to[axis];
    }
    track.captured = true;
}

void TweenRunner::apply(const Track& track, double progress, Node& node) {
    using Property = TweenStep::Property;
    const TweenStep& step = track.step;
    if (step.property == Property::PunchScale) {
        const double swing = punch(progress, step.vibrato, step.elasticity);
        // The punch swings around the captured scale: a start of 1, a `to` of 0.2 and a swing of
        // 0.5 give 1.1.
        node.scale.x = static_cast<float>(track.from[0] + step.to[0] * swing);
        node.scale.y = static_cast<float>(track.from[1] + step.to[1] * swing);
        return;
    }
    const double eased = ease(step.curve, progress);
    auto value = [&](int axis) { return lerp(track.from[axis], track.end[axis], eased); };
    switch (step.property) {
    case Property::Position:
        // Axes the step does not drive are not written, so another tween can move them at the same
        // time.
        if (step.axes & TweenStep::kX)
            node.position.x = value(0);
        if (step.axes & TweenStep::kY)
            node.position.y = value(1);
        if (step.axes & TweenStep::kZ)
            node.position.z = value(2);
        break;
    case Property::Scale:
        if (step.axes & TweenStep::kX)
            node.scale.x = value(0);
        if (step.axes & TweenStep::kY)
            node.scale.y = value(1);
        break;
    case Property::Rotation:
        node.rotation = value(0);
        break;
    case Property::Alpha:
        node.alpha = value(0);
        break;
    // Already handled by the early return above; listed so that the switch names each property.
    case Property::PunchScale:
        break;
    }
}

} // namespace sl
