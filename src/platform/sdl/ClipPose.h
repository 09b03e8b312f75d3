#pragma once

#include "platform/Geometry.h"

#include <string_view>

namespace sl {

// How a named clip changes the look of the node it plays on at a moment of the clip: a squash on a
// landing, a wobble on a shake, a pulse on a hint, a pop on an opening, a shrink and fade on a
// removal or a closing, a gentle breath while idle. The clip's figure does not matter, only its name
// ("Candy/land" and "Boss/land" land alike); an unknown name leaves the node as it is. The pose
// moves the node with its subtree, as a figure's picture is often a child of the node the clip plays on.
struct ClipPose {
    Vec2 scale{1, 1};
    float rotation = 0; // degrees
    float alpha = 1;
    // Raise as a fraction of one board cell (in the world) or of 96 canvas pixels (on a canvas).
    float lift = 0;

    static ClipPose of(std::string_view clip, float progress);
    bool identity() const { return scale.x == 1 && scale.y == 1 && rotation == 0 && alpha == 1 && lift == 0; }
};

} // namespace sl
