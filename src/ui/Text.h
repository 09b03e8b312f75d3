#pragma once

#include "platform/Colour.h"
#include "platform/Node.h"

#include <string>

namespace sl {

// A text label on a canvas node. `key` is the language key the layout gave it (empty for texts the
// code fills in); the shown text is the node's, drawn inside the node's rectangle.
class Text final {
  public:
    explicit Text(Node& node) : node_(node) {}

    Node& node() const { return node_; }
    const std::string& text() const { return node_.text; }
    void setText(std::string text) { node_.text = std::move(text); }
    float fontSize() const { return node_.textSize; }
    void setFontSize(float size) { node_.textSize = size; }
    // A text keeps to its rectangle: wrapped, then set smaller down to this size (0: a share of its
    // size, see TextFit), and only then cut short with an ellipsis.
    float leastFontSize() const { return node_.textLeastSize; }
    void setLeastFontSize(float size) { node_.textLeastSize = size; }
    Colour color() const { return node_.textColour; }
    void setColor(Colour colour) { node_.textColour = colour; }

    std::string key;

  private:
    Node& node_;
};

} // namespace sl
