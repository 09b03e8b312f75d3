#pragma once

#include "platform/Colour.h"
#include "ui/Text.h"
#include "ui/UICanvas.h"

#include <string>

namespace sl {

// A text label drawn with the game's styled font: face colour and size live on the label itself, the
// rest of the styling (font, outline, spacings) here. It rides on the label's node and dies with it:
//     StyledText& title = canvas.attach<StyledText>(node, *canvas.get<Text>(node));
class StyledText final : public NodeBehaviour {
  public:
    explicit StyledText(Text& text) : text_(text) {}

    Text& text() const { return text_; }

    std::string font;
    Colour outlineColor{0, 0, 0, 255};
    // In the font's units: 0 none, 1 as thick as the glyph strokes.
    float outlineWidth = 0;
    // Extra space between characters and between lines, in pixels.
    float characterSpacing = 0;
    float lineSpacing = 0;

  private:
    Text& text_;
};

} // namespace sl
