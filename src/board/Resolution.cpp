/*
 * Plain arithmetic on the screen's width-to-height ratio, without stored state: one function sets
 * camera and root, the other the downward shift.
 */
#include "board/Resolution.h"

namespace sl {

Resolution::Scale Resolution::setScale(float screenWidth, float screenHeight, int width, int height,
                                       float cameraHalfHeight, bool isEditor) {
    Scale scale;
    scale.cameraHalfHeight = cameraHalfHeight;
    const float ratio = screenHeight > 0 ? screenWidth / screenHeight : 0;
    // A 720 by 1600 screen has ratio 0.45 and would show 12.8 * 0.45 = 5.76 units, so the half
    // height becomes 7.2 / 0.9 = 8.
    if (ratio > 0 && 2 * cameraHalfHeight * ratio < 7.2f) {
        scale.cameraHalfHeight = 7.2f / (2 * ratio);
        scale.fhshipei = 0.2f;
    }
    if (ratio > 0.6093f) {
        scale.cameraHalfHeight = 6;
        scale.fhshipei = 0;
    }
    scale.rootX = static_cast<float>(9 - width) * 0.38f;
    scale.rootY = isEditor ? 1.0f : -static_cast<float>(height) * 0.38f - 1.5f;
    return scale;
}

float Resolution::playAreaDrop(float screenWidth, float screenHeight) {
    const float ratio = screenHeight > 0 ? screenWidth / screenHeight : 0;
    if (ratio < 0.47f)
        return 0.8f;
    if (ratio < 0.564f)
        return 0.5f;
    return 0;
}

} // namespace sl
