#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class Node;
class Random;
class TweenRunner;

// How one burst of particles looks and moves. Lengths are in the parent's units.
struct Burst {
    // The particles' pictures, taken in turn.
    std::vector<std::string> pictures;
    int count = 8;
    // How far a particle flies out, at most (each draws between half and all of it).
    float reach = 0.6f;
    // Its scale as it leaves; it shrinks to a third by the end.
    float size = 0.4f;
    double life = 0.5;
    // How far it sinks (negative: rises) in the last part of its life, as sweets thrown in the air do.
    float fall = 0;
    // Turning over its life, at most, either way (degrees).
    float spin = 180;
    // Directions limited to a fan around straight up (degrees either side); 180 throws all round.
    float fan = 180;
    int sortingOrder = 300;
};

// Bursts of small pictures thrown from a point, moved, turned, shrunk and faded by tweens, each
// particle removed at its end. The directions and lengths come from the presentation source, so
// effects never shift the game's rules, and they run on game time like every tween: the same in the
// window and headless.
class Particles final {
  public:
    // At most `most` particles fly at once; a burst beyond that throws only what is left.
    Particles(TweenRunner& tweens, Random& presentation, std::size_t most = 200);
    ~Particles();
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;

    void burst(Node& parent, Vec3 at, const Burst& burst);
    // Particles still flying (one whose parent went first is no longer counted).
    std::size_t live() const { return *live_; }

  private:
    TweenRunner& tweens_;
    Random& presentation_;
    std::size_t most_;
    // Shared with the particles' completion callbacks, which may outlive this object.
    std::shared_ptr<std::size_t> live_;
};

} // namespace sl
