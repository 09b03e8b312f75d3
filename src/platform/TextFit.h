#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// How a text keeps to its box, in every language: it is wrapped at the box's width, then set smaller
// step by step down to its least size, and only at the least size broken inside words and, when the
// lines still overflow the box's height, cut short with an ellipsis on the last line that fits.
//
// Lines break at spaces and between Chinese and Japanese characters, never before closing
// punctuation (a French "coups !" keeps its "!") nor after opening punctuation. Line feeds always
// break. Sizes and widths are in pixels of the text as set; the font's measures come from outside,
// so the rule is the same for the renderer and for tests with a made-up font.
class TextFit final {
  public:
    // A text's least size when its node gives none: this share of its size, but not below kLeastSize.
    static constexpr float kLeastShare = 0.6f;
    static constexpr float kLeastSize = 14;
    static constexpr std::string_view kEllipsis = "\u2026";

    struct Font {
        // The width of one line of text set at a pixel size.
        std::function<int(std::string_view line, int pixelSize)> width;
        // The height of one line, and the distance from one line to the next, at a pixel size.
        std::function<int(int pixelSize)> lineHeight;
        std::function<int(int pixelSize)> lineSkip;
    };

    struct Result {
        std::vector<std::string> lines;
        int pixelSize = 0;
        // The lines' extent: the widest line, and the height of them all.
        int width = 0;
        int height = 0;
        // Set smaller than asked, and cut short with the ellipsis.
        bool shrunk = false;
        bool cut = false;

        std::string joined() const;
    };

    // The least size of a text of `size` given `least` (0: the default share).
    static float LeastSize(float size, float least);

    // Fits a text into a box of boxWidth × boxHeight (a width or height of 0 or less: no limit that
    // way), starting at pixelSize and going no lower than leastSize.
    static Result Fit(std::string_view text, int boxWidth, int boxHeight, int pixelSize, int leastSize,
                      const Font& font);

    // The lines of a text wrapped at a width; `breakWords` also breaks a word that is wider than the
    // width by itself. `overflow` tells whether a line is still wider than the width.
    static std::vector<std::string> Wrap(std::string_view text, int width, int pixelSize, const Font& font,
                                         bool breakWords, bool& overflow);
};

} // namespace sl
