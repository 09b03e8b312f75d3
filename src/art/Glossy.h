#pragma once

#include "art/Canvas.h"
#include "art/DistanceField.h"
#include "art/Palette.h"
#include "art/ShapeOps.h"

namespace sl::art {

// How a sweet, shiny body is drawn.
struct GlossStyle {
    float outline = 2.5f;          // dark edge width in pixels
    float shadow = 0.35f;          // drop-shadow strength, 0 for none
    Vec2 shadowOffset{0.0f, 3.0f}; // where the shadow falls
    float highlight = 0.8f;        // strength of the white gloss on the upper left
    float rim = 0.45f;             // darkening towards the edge (roundness)
    bool sparkle = true;           // a small star glint in the gloss
};

// Draws any outline as a glossy sweet: shadow, dark edge, shaded body, gloss and glint. Used for the
// candies and for everything that should look like them (buttons, icons, pieces).
class Glossy {
  public:
    static void draw(Canvas& canvas, const DistanceField& body, const Tones& tones,
                     const GlossStyle& style = {});
    // The same for any shape (its distances are sampled once first).
    template <class S>
    static void drawShape(Canvas& canvas, const S& shape, const Tones& tones, const GlossStyle& style = {}) {
        draw(canvas, DistanceField(shape), tones, style);
    }
    // A flat fill with a dark edge, for things that are not shiny.
    template <class S>
    static void outlined(Canvas& canvas, const S& shape, const Paint& fill, Color line, float width) {
        canvas.fill(Grown<S>{shape, width}, line);
        canvas.fill(shape, fill);
    }
    // Only the gloss and glint, for bodies shaded some other way.
    static void gloss(Canvas& canvas, const DistanceField& body, float strength, bool sparkle);
};

} // namespace sl::art
