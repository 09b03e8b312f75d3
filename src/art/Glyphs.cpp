/*
 * Turns text and single digits into sets of round-ended strokes that callers can fill as one
 * shape; nothing is drawn here. Text is handled byte by byte: digits go to the seven-segment
 * builder with a box of their own, and other characters are looked up in a table of polylines on a
 * 4 by 6 grid whose y grows downwards. A matching polyline is scaled, moved into place and split
 * into capsules. The finished set then acts as a shape, giving the distance to its nearest capsule
 * and a box around them all.
 */
#include "art/Glyphs.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sl::art {

namespace {

struct Letter {
    char ch;
    std::vector<std::vector<Vec2>> paths;
};

// Built once, on the first call, and shared afterwards. A path needs at least one point, because
// text() reads path[0] without a check.
const std::vector<Letter>& alphabet() {
    static const std::vector<Letter> letters = [] {
        // The first point is repeated at the end because text() does not close paths itself. Q
        // reuses this loop and adds a tail.
        auto O = std::vector<Vec2>{{1, 0}, {3, 0},    {4, 1.2f}, {4, 4.8f}, {3, 6},
                                   {1, 6}, {0, 4.8f}, {0, 1.2f}, {1, 0}};
        auto P = std::vector<Vec2>{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.2f}, {3, 3.2f}, {0, 3.2f}};
        auto C = std::vector<Vec2>{{4, 1}, {3, 0}, {1, 0}, {0, 1.2f}, {0, 4.8f}, {1, 6}, {3, 6}, {4, 5}};
        return std::vector<Letter>{
            {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.8f, 3.9f}, {3.2f, 3.9f}}}},
            {'B',
             {{{0, 3},
               {0, 0},
               {2.6f, 0},
               {3.6f, 0.9f},
               {3.6f, 2.1f},
               {2.6f, 3},
               {0, 3},
               {0, 6},
               {2.8f, 6},
               {4, 5},
               {4, 4},
               {2.8f, 3}}}},
            {'C', {C}},
            {'D', {{{0, 0}, {0, 6}, {2.5f, 6}, {4, 4.5f}, {4, 1.5f}, {2.5f, 0}, {0, 0}}}},
            {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
            {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
            {'G',
             {{{4, 1},
               {3, 0},
               {1, 0},
               {0, 1.2f},
               {0, 4.8f},
               {1, 6},
               {3, 6},
               {4, 5},
               {4, 3.2f},
               {2.2f, 3.2f}}}},
            {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
            {'I', {{{2, 0}, {2, 6}}, {{0.8f, 0}, {3.2f, 0}}, {{0.8f, 6}, {3.2f, 6}}}},
            {'J', {{{4, 0}, {4, 4.8f}, {3, 6}, {1, 6}, {0, 4.8f}}}},
            {'K', {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.6f}}, {{1.4f, 2.7f}, {4, 6}}}},
            {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
            {'M', {{{0, 6}, {0, 0}, {2, 3.5f}, {4, 0}, {4, 6}}}},
            {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
            {'O', {O}},
            {'P', {P}},
            {'Q', {O, {{2.6f, 4.4f}, {4.2f, 6.2f}}}},
            {'R', {P, {{2, 3.2f}, {4, 6}}}},
            {'S',
             {{{4, 1},
               {3, 0},
               {1, 0},
               {0, 1},
               {0, 2},
               {1, 3},
               {3, 3},
               {4, 4},
               {4, 5},
               {3, 6},
               {1, 6},
               {0, 5}}}},
            {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
            {'U', {{{0, 0}, {0, 4.8f}, {1, 6}, {3, 6}, {4, 4.8f}, {4, 0}}}},
            {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
            {'W', {{{0, 0}, {1, 6}, {2, 2.5f}, {3, 6}, {4, 0}}}},
            {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
            {'Y', {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}},
            {'Z', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
            {'!', {{{2, 0}, {2, 4}}, {{2, 5.8f}, {2, 5.8f}}}},
            {'?', {{{0.4f, 1.2f}, {1.4f, 0}, {3, 0}, {4, 1}, {4, 2}, {2, 3.4f}, {2, 4.2f}}, {{2, 5.8f}}}},
            {'+', {{{2, 1.5f}, {2, 4.5f}}, {{0.5f, 3}, {3.5f, 3}}}},
            {'x', {{{0.8f, 1.8f}, {3.2f, 4.2f}}, {{3.2f, 1.8f}, {0.8f, 4.2f}}}},
            {'%', {{{0.5f, 6}, {3.5f, 0}}, {{0.8f, 0.8f}, {0.8f, 0.8f}}, {{3.2f, 5.2f}, {3.2f, 5.2f}}}},
        };
    }();
    return letters;
}

// Segments of a seven-segment digit as (from, to) in a unit box: a top, b top right, c bottom right,
// d bottom, e bottom left, f top left, g middle.
constexpr std::array<unsigned, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

} // namespace

// The smallest capsule distance is the distance to their union. With no strokes the result stays
// at 1e6, far away from everything.
float Strokes::operator()(Vec2 p) const {
    float best = 1e6f;
    for (const Capsule& c : lines) {
        best = std::min(best, c(p));
    }
    return best;
}

Box Strokes::box() const {
    if (lines.empty()) {
        return {};
    }
    // Starting from the first capsule keeps the default box out of the union, which it might
    // otherwise stretch.
    Box b = lines.front().box();
    for (const Capsule& c : lines) {
        b = b.united(c.box());
    }
    return b;
}

float Glyphs::textWidth(std::string_view text, float unit) {
    if (text.empty()) {
        return 0.0f;
    }
    // A character takes 4 units plus a gap of 1.6, and the gap after the last one is taken off:
    // three characters at unit 2 give (16.8 - 1.6) * 2 = 30.4.
    return (static_cast<float>(text.size()) * 5.6f - 1.6f) * unit;
}

Strokes Glyphs::text(std::string_view text, Vec2 origin, float unit, float weight) {
    Strokes out;
    float x = origin.x;
    for (char raw : text) {
        // The cast is needed because isdigit and toupper are undefined for negative char values
        // other than EOF.
        if (std::isdigit(static_cast<unsigned char>(raw)) != 0) {
            Strokes d = digit(raw - '0', {x, origin.y, x + 4 * unit, origin.y + 6 * unit}, weight);
            out.lines.insert(out.lines.end(), d.lines.begin(), d.lines.end());
        } else {
            // The table holds a small 'x' sign as well as the capital 'X', so a lower-case x must
            // skip toupper or it would turn into the letter.
            char ch = raw == 'x' || raw == '%'
                          ? raw
                          : static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
            // A character without an entry, such as a space, adds no strokes, but x still moves on
            // below. The result stays as wide as textWidth() counts.
            for (const Letter& letter : alphabet()) {
                if (letter.ch != ch) {
                    continue;
                }
                for (const auto& path : letter.paths) {
                    auto place = [&](Vec2 v) { return Vec2{x + v.x * unit, origin.y + v.y * unit}; };
                    // A one-point path is a dot.
                    out.lines.push_back(
                        {place(path[0]), place(path[path.size() > 1 ? 1 : 0]), weight * 0.5f});
                    // The capsule above covers points 0 and 1, so a path of n points (n > 1) gives
                    // n - 1 capsules. Neighbours share an end point and their round ends close the
                    // joint.
                    for (std::size_t i = 2; i < path.size(); ++i) {
                        out.lines.push_back({place(path[i - 1]), place(path[i]), weight * 0.5f});
                    }
                }
            }
        }
        x += 5.6f * unit;
    }
    return out;
}

Strokes Glyphs::digit(int d, Box area, float weight) {
    Strokes out;
    if (d < 0 || d > 9) {
        return out;
    }
    float h = weight * 0.5f;
    // The centre lines are pulled in by half the weight, so upright strokes would just touch the
    // box edges; the lean then shifts them a little sideways.
    float x0 = area.x0 + h, x1 = area.x1 - h, y0 = area.y0 + h, y1 = area.y1 - h, ym = (y0 + y1) * 0.5f;
    // A slight forward lean reads as lively.
    float lean = (x1 - x0) * 0.12f;
    auto at = [&](float x, float y) {
        // t runs from 0 at the bottom to 1 at the top, so the top moves right by half the lean and
        // the bottom moves left by as much. The 1e-3 floor avoids a division by zero when the box
        // is no taller than the stroke.
        float t = (y1 - y) / std::max(y1 - y0, 1e-3f);
        return Vec2{x + lean * t - lean * 0.5f, y};
    };
    if (d == 1) {
        // A lone right-hand bar reads as a letter I set off to the side: the one stands in the middle
        // of its box with a flag at the top.
        const float xm = (x0 + x1) * 0.5f + (x1 - x0) * 0.1f;
        out.lines.push_back({at(xm, y0), at(xm, y1), h});
        out.lines.push_back({at(xm, y0), at(xm - (x1 - x0) * 0.4f, y0 + (y1 - y0) * 0.22f), h});
        return out;
    }
    // The order must match the bits of kSegments: entry k is drawn when bit k is set.
    const std::array<std::pair<Vec2, Vec2>, 7> seg{{{at(x0, y0), at(x1, y0)},
                                                    {at(x1, y0), at(x1, ym)},
                                                    {at(x1, ym), at(x1, y1)},
                                                    {at(x0, y1), at(x1, y1)},
                                                    {at(x0, ym), at(x0, y1)},
                                                    {at(x0, y0), at(x0, ym)},
                                                    {at(x0, ym), at(x1, ym)}}};
    for (std::size_t k = 0; k < 7; ++k) {
        // Digit 4 has the mask 0x66, bits 1, 2, 5 and 6: both right bars, the top left bar and the
        // middle.
        if ((kSegments[static_cast<std::size_t>(d)] >> k) & 1U) {
            out.lines.push_back({seg[k].first, seg[k].second, h});
        }
    }
    return out;
}

} // namespace sl::art
