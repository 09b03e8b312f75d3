#pragma once

#include "platform/DueFrames.h"
#include "platform/FrameTime.h"
#include "platform/Tween.h"
#include "platform/TweenHandle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace sl {

class Node;

// Plays tweens on nodes during the clock's animation phase. Timing follows game time exactly like a
// wait: a tween of d seconds played at game time t ends on the first frame whose time reaches t + d,
// identically in the window and headless, so game logic may rely on completion. Tweens update in the
// order they were played; a tween played during the animation phase first moves in the next frame.
// A node's tweens end silently when the node is destroyed.
class TweenRunner final {
  public:
    explicit TweenRunner(const FrameTime& time);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    TweenHandle play(Node& target, Tween tween);
    // Ends every tween of a node, optionally jumping each to its end with its callback.
    void kill(Node& target, bool complete = false);
    void kill(std::uint64_t id, bool complete = false);
    bool active(std::uint64_t id) const;
    std::size_t activeCount() const { return live_; }

    // The animation phase; the clock calls this once per frame.
    void update();
    // Between frames: the first coming frame at which a tween begins a step, starts a round or ends.
    // In the frames before it every tween only moves along its steps.
    std::uint64_t nextDueFrame(const DueFrames& due) const;
    // The frames to come are not drawn (the headless clock skipping idle frames): tweens played for
    // show are brought to their end on time but not moved in between.
    void setUndrawn(bool undrawn) { undrawn_ = undrawn; }

  private:
    friend class Node;

    struct Track {
        TweenStep step;
        float from[3] = {0, 0, 0};
        float end[3] = {0, 0, 0};
        bool captured = false;
    };
    struct Running {
        // Provided, so a record added to the list starts from the values below instead of being
        // cleared byte by byte first.
        Running() {}

        std::uint64_t id = 0;
        Node* target = nullptr; // nullptr once ended
        double start = 0;
        double delay = 0;
        double length = 0;
        int loops = 1;
        LoopMode loopMode = LoopMode::Restart;
        bool forShow = false;
        int round = 0;
        // Its steps in tracks_, in the order they apply.
        std::size_t firstTrack = 0;
        std::size_t trackCount = 0;
        std::function<void()> onComplete;
    };

    void forgetNode(Node& node);
    std::size_t indexOf(std::uint64_t id) const;
    void advance(std::size_t index);
    // advance() at game time `now` would begin a step, start a round or end the tween.
    bool stepsAt(const Running& tween, double now) const;
    // advance() at game time `now` would end the tween.
    static bool endsAt(const Running& tween, double now);
    // The tween is left alone in undrawn frames until it ends.
    bool waitsForEnd(const Running& tween) const { return undrawn_ && tween.forShow; }
    void jumpToEnd(Running& tween);
    void enterRound(Running& tween, int round);
    void finish(std::size_t index);
    void compact();
    void evaluate(Running& tween, double at);
    std::span<Track> tracksOf(const Running& tween) {
        return {tracks_.data() + tween.firstTrack, tween.trackCount};
    }
    static void capture(Track& track, const Node& node);
    static void apply(const Track& track, double progress, Node& node);

    const FrameTime& time_;
    std::vector<Running> running_;
    // The tracks of every tween in running_, in the same order: a tween's own are one run, so playing
    // a tween allocates nothing once the list has grown to the board's usual number of tweens.
    std::vector<Track> tracks_;
    std::uint64_t nextId_ = 1;
    std::size_t live_ = 0;
    bool updating_ = false;
    bool undrawn_ = false;
};

} // namespace sl
