/*
 * Fixes one scale and offset at construction, which the mappings in both directions then share.
 */
#include "platform/Letterbox.h"

#include <algorithm>

namespace sl {

Letterbox::Letterbox(Vec2 content, Vec2 area) : content_(content) {
    if (content.x <= 0 || content.y <= 0 || area.x <= 0 || area.y <= 0)
        return;
    // The smaller ratio wins: content 100×200 in an area of 300×400 gives min(3, 2) = 2, a fitted
    // size of 200×400 and an offset of (50, 0).
    scale_ = std::min(area.x / content.x, area.y / content.y);
    offset_ = {(area.x - content.x * scale_) / 2, (area.y - content.y * scale_) / 2};
}

Vec2 Letterbox::toContent(Vec2 area) const {
    if (scale_ <= 0)
        return {};
    return {(area.x - offset_.x) / scale_, (area.y - offset_.y) / scale_};
}

Vec2 Letterbox::toArea(Vec2 content) const {
    return {content.x * scale_ + offset_.x, content.y * scale_ + offset_.y};
}

bool Letterbox::contains(Vec2 area) const {
    const Vec2 at = toContent(area);
    return scale_ > 0 && at.x >= 0 && at.y >= 0 && at.x <= content_.x && at.y <= content_.y;
}

} // namespace sl
