#pragma once

#include "platform/Geometry.h"

namespace sl {

// The conversions between the three spaces a frame is drawn in and a finger is read in:
//   screen  the game's screen in pixels, origin top left, y down: where Input's finger is. The window
//           letterboxes the 540 × 960 reference screen into itself (see Letterbox), so in the window
//           the screen is always the reference size.
//   canvas  the panels' pixels: the 540 × 960 reference canvas, origin at its centre, y up,
//           letterboxed into the screen.
//   world   board units (0.76 between cells), y up, seen by an orthographic camera that looks at
//           `centre` and shows 2 × halfHeight units from the screen's top to its bottom.
// Plain maths with no backend, so the board's picking headless and the window's drawing agree.
struct Camera {
    static constexpr Vec2 kReferenceSize{540, 960};
    static constexpr float kDefaultHalfHeight = 6;

    Vec2 screenSize = kReferenceSize;
    float halfHeight = kDefaultHalfHeight;
    Vec2 centre{0, 0};

    // Screen pixels per world unit (0 for an empty screen or camera).
    float pixelsPerUnit() const;

    Vec2 worldToScreen(Vec3 world) const;
    // The point on the board's plane (z = 0) under a screen pixel.
    Vec3 screenToWorld(Vec2 screen) const;

    Vec2 canvasToScreen(Vec2 canvas) const;
    Vec2 screenToCanvas(Vec2 screen) const;
    // Screen pixels per canvas pixel.
    float canvasScale() const;

    Vec2 worldToCanvas(Vec3 world) const { return screenToCanvas(worldToScreen(world)); }
    Vec3 canvasToWorld(Vec2 canvas) const { return screenToWorld(canvasToScreen(canvas)); }
};

} // namespace sl
