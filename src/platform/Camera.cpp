/*
 * Converts points between the world, the screen and the reference canvas. World conversions scale
 * about the screen's centre and flip y; canvas conversions build a Letterbox on each call, so a
 * changed screenSize counts at once. A screen point has no depth, so the way back gives z = 0.
 */
#include "platform/Camera.h"

#include "platform/Letterbox.h"

namespace sl {

float Camera::pixelsPerUnit() const {
    if (halfHeight <= 0 || screenSize.y <= 0)
        return 0;
    return screenSize.y / (2 * halfHeight);
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const float scale = pixelsPerUnit();
    // With the default camera the scale is 960 / 12 = 80, so world (1, 1) lands on pixel (350,
    // 400).
    return {screenSize.x / 2 + (world.x - centre.x) * scale, screenSize.y / 2 - (world.y - centre.y) * scale};
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    const float scale = pixelsPerUnit();
    // Without a scale there is nothing to divide by, so any pixel maps to the camera's centre.
    if (scale <= 0)
        return {centre.x, centre.y, 0};
    return {centre.x + (screen.x - screenSize.x / 2) / scale,
            centre.y - (screen.y - screenSize.y / 2) / scale, 0};
}

Vec2 Camera::canvasToScreen(Vec2 canvas) const {
    return Letterbox(kReferenceSize, screenSize)
        .toArea({kReferenceSize.x / 2 + canvas.x, kReferenceSize.y / 2 - canvas.y});
}

Vec2 Camera::screenToCanvas(Vec2 screen) const {
    const Vec2 topLeft = Letterbox(kReferenceSize, screenSize).toContent(screen);
    return {topLeft.x - kReferenceSize.x / 2, kReferenceSize.y / 2 - topLeft.y};
}

float Camera::canvasScale() const {
    return Letterbox(kReferenceSize, screenSize).scale();
}

} // namespace sl
