/*
 * Hit-tests a canvas point by taking it into the node's own space and comparing it with half the
 * size.
 */
#include "ui/RectTransform.h"

#include "platform/Node.h"

#include <cmath>

namespace sl {

bool RectTransform::contains(Vec2 canvasPoint) const {
    if (sizeDelta.x <= 0 || sizeDelta.y <= 0)
        return false;
    const Vec3 local = node_.worldToLocal({canvasPoint.x, canvasPoint.y, 0});
    return std::abs(local.x) <= sizeDelta.x / 2 && std::abs(local.y) <= sizeDelta.y / 2;
}

} // namespace sl
