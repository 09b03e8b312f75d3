/*
 * Wraps UTF-8 text into lines and fits them to a box. Fit() calls Wrap() at one size after another
 * with words kept whole, and once more with words broken when no size was enough. Wrap() splits
 * the text at line feeds; each paragraph is decoded into characters, cut into pieces at the break
 * opportunities and packed into lines, each taking as many pieces as it can hold. Widths are
 * measured without the spaces at a line's end, and the finished lines are stored without them too.
 */
#include "platform/TextFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sl {

namespace {

// One character of a text and the bytes it takes.
struct Character {
    char32_t code = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<Character> characters(std::string_view utf8) {
    std::vector<Character> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow, and 0x3F >> extra masks off its length bits.
        // For E3 80 80, extra is 2 and the mask 0x0F, which leaves 3; two shifts by 6 then make it
        // U+3000.
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        std::size_t end = i + 1;
        // A sequence cut off by the end of the text stops there, so a character's range stays
        // inside the text.
        for (int k = 0; k < extra && end < utf8.size(); ++k, ++end)
            code = (code << 6) | (static_cast<unsigned char>(utf8[end]) & 0x3F);
        out.push_back({code, i, end});
        i = end;
    }
    return out;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Chinese and Japanese writing, which breaks between any two characters. Korean breaks at spaces.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool isClosing(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!?.,;:)]}%\u2026\u2019\u201D\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u30FC"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isOpening(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Whether a line may start at character i of a paragraph.
bool mayBreakBefore(const std::vector<Character>& chars, std::size_t i) {
    // Looks at the character before, so i must be at least 1; pieces() starts its loop there.
    const char32_t before = chars[i - 1].code, here = chars[i].code;
    // A space before closing punctuation holds on to the word before it too.
    if (isSpace(here) || isClosing(here) || isOpening(before))
        return false;
    return isSpace(before) || breaksAnywhere(before) || breaksAnywhere(here);
}

std::string_view trimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // The ideographic space is three bytes.
    while (text.size() >= 3 && text.substr(text.size() - 3) == "\u3000")
        text.remove_suffix(3);
    return text;
}

int lineHeightOf(const TextFit::Font& font, std::size_t lines, int pixelSize) {
    if (lines == 0)
        return 0;
    // The last line needs its height but no skip after it: with a height of 20 and a skip of 24,
    // three lines take 20 + 2 * 24 = 68.
    return font.lineHeight(pixelSize) + static_cast<int>(lines - 1) * font.lineSkip(pixelSize);
}

// The paragraph's pieces: from one break opportunity to the next, each with the spaces after it.
std::vector<std::string_view> pieces(std::string_view paragraph) {
    const std::vector<Character> chars = characters(paragraph);
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // No break falls before a space, so spaces stay at the end of the piece before them: "coups !
    // ok" gives "coups ! " and "ok". An empty paragraph gives no pieces.
    for (std::size_t i = 1; i < chars.size(); ++i) {
        if (mayBreakBefore(chars, i)) {
            out.push_back(paragraph.substr(start, chars[i].begin - start));
            start = chars[i].begin;
        }
    }
    if (start < paragraph.size())
        out.push_back(paragraph.substr(start));
    return out;
}

// Breaks a piece wider than the width by itself between its characters; the last part is returned
// to go on with.
std::string breakPiece(std::string_view piece, int width, int pixelSize, const TextFit::Font& font,
                       std::vector<std::string>& lines) {
    std::string line;
    for (const Character& c : characters(piece)) {
        const std::string_view code = piece.substr(c.begin, c.end - c.begin);
        std::string longer = line + std::string(code);
        // The first character of a line is taken whatever its width. Without the check for an
        // empty line, a width smaller than one character would add an empty line here.
        if (!line.empty() && font.width(trimEnd(longer), pixelSize) > width) {
            lines.emplace_back(trimEnd(line));
            line = std::string(code);
        } else {
            line = std::move(longer);
        }
    }
    return line;
}

void wrapParagraph(std::string_view paragraph, int width, int pixelSize, const TextFit::Font& font,
                   bool breakWords, std::vector<std::string>& lines, bool& overflow) {
    std::string line;
    for (std::string_view piece : pieces(paragraph)) {
        std::string longer = line + std::string(piece);
        // Only the part up to the last visible character has to fit, so a space after a word never
        // pushes that word to the next line.
        if (width <= 0 || font.width(trimEnd(longer), pixelSize) <= width) {
            line = std::move(longer);
            continue;
        }
        if (!line.empty()) {
            lines.emplace_back(trimEnd(line));
            line.clear();
        }
        if (font.width(trimEnd(piece), pixelSize) <= width) {
            line = std::string(piece);
        } else if (breakWords) {
            line = breakPiece(piece, width, pixelSize, font, lines);
            overflow = overflow || font.width(trimEnd(line), pixelSize) > width;
        } else {
            // The piece stays whole on a line of its own, and the flag makes Fit() go on to the
            // next smaller size.
            overflow = true;
            line = std::string(piece);
        }
    }
    // Runs for an empty paragraph as well, which keeps blank lines: "a\n\nb" gives three lines.
    lines.emplace_back(trimEnd(line));
}

// The line with its end taken back until it and the ellipsis fit the width.
std::string ellipsized(std::string line, int width, int pixelSize, const TextFit::Font& font) {
    for (;;) {
        std::string shown = std::string(trimEnd(line)) + std::string(TextFit::kEllipsis);
        if (line.empty() || width <= 0 || font.width(shown, pixelSize) <= width)
            return shown;
        // Removes one whole character, so no UTF-8 sequence is split. The line is not empty here,
        // because an empty one has returned above with the ellipsis alone, even where that is
        // wider than the width.
        line.erase(characters(line).back().begin);
    }
}

TextFit::Result result(std::vector<std::string> lines, int pixelSize, const TextFit::Font& font) {
    TextFit::Result out;
    for (const std::string& line : lines)
        out.width = std::max(out.width, line.empty() ? 0 : font.width(line, pixelSize));
    out.height = lineHeightOf(font, lines.size(), pixelSize);
    out.lines = std::move(lines);
    out.pixelSize = pixelSize;
    return out;
}

} // namespace

std::string TextFit::Result::joined() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\n" : "") + lines[i];
    return out;
}

float TextFit::LeastSize(float size, float least) {
    if (least > 0)
        return std::min(least, size);
    // A size of 40 gives max(14, 24) = 24 and a size of 20 gives max(14, 12) = 14; the outer min
    // keeps a text of size 10 at 10 instead of enlarging it.
    return std::min(size, std::max(kLeastSize, size * kLeastShare));
}

std::vector<std::string> TextFit::Wrap(std::string_view text, int width, int pixelSize, const Font& font,
                                       bool breakWords, bool& overflow) {
    std::vector<std::string> lines;
    overflow = false;
    for (std::size_t start = 0;;) {
        const std::size_t feed = text.find('\n', start);
        wrapParagraph(
            text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start), width,
            pixelSize, font, breakWords, lines, overflow);
        if (feed == std::string_view::npos)
            return lines;
        // After a line feed at the very end, start equals the text's size; substr accepts that,
        // and the text gets a last, empty line.
        start = feed + 1;
    }
}

TextFit::Result TextFit::Fit(std::string_view text, int boxWidth, int boxHeight, int pixelSize, int leastSize,
                             const Font& font) {
    // std::clamp needs a lower bound no greater than the upper one, hence the inner max. A
    // leastSize above pixelSize comes down to it, so with a pixelSize of 1 or more the loop below
    // tries at least the size asked for.
    leastSize = std::clamp(leastSize, 1, std::max(pixelSize, 1));
    auto fitsHeight = [&](std::size_t lines, int size) {
        return boxHeight <= 0 || lineHeightOf(font, lines, size) <= boxHeight;
    };
    for (int size = pixelSize; size >= leastSize; --size) {
        bool overflow = false;
        std::vector<std::string> lines = Wrap(text, boxWidth, size, font, false, overflow);
        if (!overflow && fitsHeight(lines.size(), size)) {
            Result out = result(std::move(lines), size, font);
            out.shrunk = size < pixelSize;
            return out;
        }
    }
    bool overflow = false;
    std::vector<std::string> lines = Wrap(text, boxWidth, leastSize, font, true, overflow);
    bool cut = false;
    if (!fitsHeight(lines.size(), leastSize)) {
        // One line is kept even in a box too low for it. With a height of 20, a skip of 24 and a
        // box of 50, two lines take 44 and three take 68, so two are kept.
        std::size_t keep = 1;
        while (fitsHeight(keep + 1, leastSize))
            ++keep;
        lines.resize(keep);
        lines.back() = ellipsized(lines.back(), boxWidth, leastSize, font);
        cut = true;
    }
    Result out = result(std::move(lines), leastSize, font);
    out.shrunk = leastSize < pixelSize;
    out.cut = cut;
    return out;
}

} // namespace sl
