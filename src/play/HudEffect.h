#pragma once

#include "platform/Geometry.h"
#include "platform/Sequence.h"

#include <string>

namespace sl {

class Node;
class UICanvas;

// A particle of the in-game display: the effect's frames ("Effect/<name>/0" …) played over
// `seconds` on a node of its own under `parent`, which is removed at the end. Start it through the
// owner of the parent (the display), so it never outlives what it is drawn on.
struct HudEffect {
    // Frames the art library draws for each effect.
    static constexpr int kFrames = 8;

    static std::string frame(const std::string& name, int index);
    static Sequence play(UICanvas& canvas, Node& parent, std::string name, double seconds, Vec3 at,
                         Vec2 size);
};

} // namespace sl
