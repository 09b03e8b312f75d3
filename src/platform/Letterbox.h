#pragma once

#include "platform/Geometry.h"

namespace sl {

// A picture of fixed proportions fitted into a larger or differently shaped area at the largest
// scale that fits, centred, with bars on the two free sides. The window fits the game's reference
// screen this way, and the reference screen fits the panels' canvas the same way, so a point maps
// the same in both directions everywhere.
class Letterbox final {
  public:
    Letterbox(Vec2 content, Vec2 area);

    // Area units per content unit (0 when either size is empty).
    float scale() const { return scale_; }
    // Where the content's top-left corner lies in the area.
    Vec2 offset() const { return offset_; }
    // The content's size inside the area.
    Vec2 fitted() const { return {content_.x * scale_, content_.y * scale_}; }

    // Area point (origin top left) to content point (origin top left) and back. With an empty area
    // every point maps to the content's origin.
    Vec2 toContent(Vec2 area) const;
    Vec2 toArea(Vec2 content) const;
    // Whether an area point falls on the content rather than on a bar.
    bool contains(Vec2 area) const;

  private:
    Vec2 content_;
    float scale_ = 0;
    Vec2 offset_;
};

} // namespace sl
