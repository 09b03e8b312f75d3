#pragma once

#include "platform/DueFrames.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace sl {

class ClipRunner;
class ClipTable;
class Node;
struct Clip;

// Whether a clip loops: as the table says, or forced either way.
enum class ClipLoop { AsTable, Once, Forever };

struct ClipCallbacks {
    // A named event of the clip has been reached.
    std::function<void(const std::string& event)> onEvent;
    // A clip playing once has reached its end (never for a looping clip, nor after stop()).
    std::function<void()> onComplete;
};

// Plays one figure's clips by name on the game clock, alone or shown on a node (the node gets the
// clip's name and progress for the renderer). An event at time e fires on the first frame at least e
// seconds after play(), like a wait, so "when the animation raises use" happens at the same moment in
// the window and headless; completion follows on the frame that reaches the clip's length. Callbacks
// may destroy the player or its node, or play the next clip. A destroyed node stops the player silently.
class ClipPlayer final {
  public:
    ClipPlayer(ClipRunner& runner, const ClipTable& table, std::string figure);
    ~ClipPlayer();
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    // The node that shows the clips (nullptr for none).
    void attach(Node* node);
    Node* node() const { return node_; }

    // Starts a clip of this figure from its beginning, replacing any clip playing. A name the table does
    // not know is logged and ends at once (its completion still follows on the next frame), so nothing
    // waits forever on a missing animation; it returns false then.
    bool play(std::string_view clip, ClipLoop loop = ClipLoop::AsTable, ClipCallbacks callbacks = {});
    // Ends the clip without its completion callback; the node keeps the frame it shows.
    void stop();

    bool playing() const { return playing_; }
    const Clip* clip() const { return clip_; }
    const std::string& clipName() const { return clipName_; }
    const std::string& figure() const { return figure_; }
    // Seconds into the clip (within the current round for a looping clip), and that as 0..1.
    double time() const { return time_; }
    double progress() const;

  private:
    friend class ClipRunner;
    friend class Node;

    void advance();
    // Between frames: the first coming frame at which advance() raises an event, starts a round or
    // ends the clip.
    // `soonest` is the soonest frame found so far (kept when this player is not due before it).
    std::uint64_t nextDueFrame(const DueFrames& due, std::uint64_t soonest) const;
    bool stepsAt(double now) const;
    bool fire(const std::string& event, bool& destroyed);
    void complete();
    void showOnNode();
    void nodeDestroyed();
    void leaveRunner();

    ClipRunner* runner_;
    const ClipTable& table_;
    std::string figure_;
    Node* node_ = nullptr;
    const Clip* clip_ = nullptr;
    std::string clipName_;
    ClipCallbacks callbacks_;
    bool loop_ = false;
    bool playing_ = false;
    double start_ = 0;
    double time_ = 0;
    std::size_t nextEvent_ = 0;
    long long round_ = 0;
    unsigned generation_ = 0;
    std::size_t slot_ = static_cast<std::size_t>(-1);
    bool* destroyed_ = nullptr;
};

} // namespace sl
