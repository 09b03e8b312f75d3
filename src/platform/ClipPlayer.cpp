/*
 * Plays a timed clip against the runner's clock, raising its events and writing its name and
 * progress to an attached node. play() records the start time and joins the runner, whose update
 * calls advance() until complete() or stop() leaves it. The position is recomputed from the clock
 * and start_, not summed, while nextEvent_ and round_ remember what was already raised. Callbacks
 * can re-enter play(), stop() or the destructor, so generation_ and the destroyed flag tell
 * advance() when to back out.
 */
#include "platform/ClipPlayer.h"

#include "platform/ClipRunner.h"
#include "platform/ClipTable.h"
#include "platform/FrameTime.h"
#include "platform/Log.h"
#include "platform/Node.h"

#include <algorithm>
#include <cmath>

namespace sl {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr double kNearMargin = 1e-3;

// Lets advance() notice that a callback destroyed the player.
struct DestroyedFlag {
    bool destroyed = false;
    bool*& watch;
    explicit DestroyedFlag(bool*& slot) : watch(slot) { watch = &destroyed; }
    ~DestroyedFlag() {
        // Once the player is gone, watch refers to a member that no longer exists, so only a
        // surviving player has its pointer reset.
        if (!destroyed)
            watch = nullptr;
    }
    DestroyedFlag(const DestroyedFlag&) = delete;
    DestroyedFlag& operator=(const DestroyedFlag&) = delete;
};

} // namespace

ClipPlayer::ClipPlayer(ClipRunner& runner, const ClipTable& table, std::string figure)
    : runner_(&runner), table_(table), figure_(std::move(figure)) {}

ClipPlayer::~ClipPlayer() {
    if (destroyed_)
        *destroyed_ = true;
    leaveRunner();
    if (node_)
        node_->clipPlayer_ = nullptr;
}

void ClipPlayer::attach(Node* node) {
    if (node_ == node)
        return;
    if (node_)
        node_->clipPlayer_ = nullptr;
    node_ = node;
    if (!node_)
        return;
    if (node_->clipPlayer_)
        node_->clipPlayer_->node_ = nullptr; // one player shows on a node at a time
    node_->clipPlayer_ = this;
    showOnNode();
}

bool ClipPlayer::play(std::string_view clip, ClipLoop loop, ClipCallbacks callbacks) {
    ++generation_;
    clipName_ = figure_ + "/" + std::string(clip);
    if (!runner_) {
        Log::get().error("clip \"{}\" played after the game clock was gone", clipName_);
        return false;
    }
    clip_ = table_.find(figure_, clip);
    if (!clip_)
        Log::get().error("{}: no clip \"{}\"; it ends at once", table_.fileName(), clipName_);
    loop_ = clip_ && (loop == ClipLoop::Forever || (loop == ClipLoop::AsTable && clip_->loop));
    callbacks_ = std::move(callbacks);
    start_ = runner_->time().time;
    time_ = 0;
    nextEvent_ = 0;
    round_ = 0;
    playing_ = true;
    // A player still in the runner keeps its slot and its place in the order; a second entry would
    // advance it twice per frame.
    if (slot_ == kNone)
        runner_->add(*this);
    showOnNode();
    return clip_ != nullptr;
}

void ClipPlayer::stop() {
    ++generation_;
    playing_ = false;
    callbacks_ = {};
    leaveRunner();
}

double ClipPlayer::progress() const {
    if (!clip_)
        return playing_ ? 0.0 : 1.0;
    return std::clamp(time_ / clip_->length, 0.0, 1.0);
}

void ClipPlayer::advance() {
    DestroyedFlag flag(destroyed_);
    const unsigned generation = generation_;
    const double elapsed = std::max(0.0, runner_->time().time - start_);
    if (!clip_) {
        complete();
        return;
    }
    const double length = clip_->length;
    const auto& events = clip_->events;
    auto fireUpTo = [&](double limit) {
        while (nextEvent_ < events.size() && events[nextEvent_].time <= limit + kTimeEpsilon) {
            // The index moves on before the call, because a callback that plays another clip
            // resets it to 0 and that must stand.
            const ClipEvent& event = events[nextEvent_++];
            // fire() is tested first: after it returns false the player is gone and generation_
            // must not be read.
            if (!fire(event.name, flag.destroyed) || generation != generation_)
                return false;
        }
        return true;
    };

    if (!loop_) {
        if (!fireUpTo(elapsed))
            return;
        if (elapsed + kTimeEpsilon >= length) {
            time_ = length;
            if (node_)
                node_->clipProgress = 1;
            complete();
            return;
        }
        time_ = elapsed;
    } else {
        // With length 1.0 and elapsed 2.3 this is round 2, so rounds 0 and 1 first raise what they
        // have left, then round 2 raises its events up to 0.3.
        const auto round = static_cast<long long>(std::floor((elapsed + kTimeEpsilon) / length));
        while (round_ < round) { // rounds that ended since the last frame raise their remaining events
            if (!fireUpTo(length))
                return;
            ++round_;
            nextEvent_ = 0;
        }
        // The epsilon can open a round slightly early: at 1.9999995 with length 1.0 the round is 2
        // and the difference falls just below 0.
        const double within = std::max(0.0, elapsed - static_cast<double>(round) * length);
        if (!fireUpTo(within))
            return;
        time_ = within;
    }
    if (node_)
        node_->clipProgress = static_cast<float>(progress());
}

bool ClipPlayer::stepsAt(double now) const {
    const double elapsed = std::max(0.0, now - start_);
    const auto& events = clip_->events;
    if (!loop_)
        return (nextEvent_ < events.size() && events[nextEvent_].time <= elapsed + kTimeEpsilon) ||
               elapsed + kTimeEpsilon >= clip_->length;
    const auto round = static_cast<long long>(std::floor((elapsed + kTimeEpsilon) / clip_->length));
    if (round_ < round)
        return true;
    const double within = std::max(0.0, elapsed - static_cast<double>(round) * clip_->length);
    return nextEvent_ < events.size() && events[nextEvent_].time <= within + kTimeEpsilon;
}

std::uint64_t ClipPlayer::nextDueFrame(const DueFrames& due, std::uint64_t soonest) const {
    // A missing clip completes on the coming frame, and a loop no longer than the epsilon can
    // start a round on any frame.
    if (!clip_ || (loop_ && clip_->length <= kTimeEpsilon))
        return due.next();
    const auto& events = clip_->events;
    const double roundStart = start_ + static_cast<double>(round_) * clip_->length;
    // Only where the search begins: start 10, round 2, length 1.5 and an event at 0.5 give 13.5,
    // ahead of the round's end at 14.5.
    double near = roundStart + clip_->length;
    if (nextEvent_ < events.size())
        near = std::min(near, roundStart + events[nextEvent_].time);
    // Not before the soonest found, with a margin for the rounding of the rough time.
    if (soonest != DueFrames::kNever && near - kNearMargin > due.timeAt(soonest))
        return soonest;
    return std::min(soonest, due.first(near, [this](double now) { return stepsAt(now); }));
}

bool ClipPlayer::fire(const std::string& event, bool& destroyed) {
    if (!callbacks_.onEvent)
        return true;
    // Moved out while it runs: it may play another clip (replacing the callbacks) or destroy us.
    auto handler = std::move(callbacks_.onEvent);
    callbacks_.onEvent = nullptr;
    const unsigned generation = generation_;
    handler(event);
    if (destroyed)
        return false;
    // The handler goes back only while the same clip is playing; after play() or stop() it would
    // belong to a clip already dropped.
    if (generation == generation_ && !callbacks_.onEvent)
        callbacks_.onEvent = std::move(handler);
    return true;
}

void ClipPlayer::complete() {
    // All state is settled before the callback runs: the player is out of the runner and
    // callbacks_ is empty, so a play() inside done() keeps its new slot and callbacks.
    ++generation_;
    playing_ = false;
    leaveRunner();
    auto done = std::move(callbacks_.onComplete);
    callbacks_ = {};
    if (done)
        done(); // may destroy this player; nothing follows
}

void ClipPlayer::showOnNode() {
    if (!node_)
        return;
    node_->clip = clipName_;
    node_->clipProgress = static_cast<float>(progress());
}

void ClipPlayer::nodeDestroyed() {
    node_ = nullptr;
    stop();
}

void ClipPlayer::leaveRunner() {
    if (runner_ && slot_ != kNone)
        runner_->remove(*this);
}

} // namespace sl
