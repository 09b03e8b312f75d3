/*
 * Makes the outline for a colour type as a distance field and paints the matching detail over a
 * drawn body. body() looks in a shared map and calls makeBody() only when the entry is empty,
 * while detail() works from the field its caller passes in. Both switches treat a colour type
 * outside 2 to 6 as the round candy, and a shape changed in one needs its detail checked in the
 * other.
 */
#include "art/CandyShape.h"

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/ShapeOps.h"
#include "art/Shapes.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace sl::art {

namespace {

// Rounds a polygon's corners by shrinking it and growing the distance back.
DistanceField rounded(const Polygon& p, float by) {
    return DistanceField(Grown<Polygon>{p, by});
}

Polygon shrunk(const Polygon& p, Vec2 c, float scale) {
    return p.scaled(c, scale, scale);
}

} // namespace

// The lock is held while a field is built, so two threads asking for the same outline cannot both
// build it. Each field sits behind its own pointer and no entry is removed, which keeps returned
// references valid as the map grows.
const DistanceField& CandyShape::body(int colourType, Vec2 c, float r) {
    static std::mutex guard;
    static std::map<std::array<int, 4>, std::unique_ptr<DistanceField>> made;
    // Positions and sizes are keyed in sixteenths of a pixel: 38.4 and 38.39 both give 614, so
    // they share whichever field was made first.
    auto q = [](float v) { return static_cast<int>(std::lround(v * 16.0f)); };
    std::array<int, 4> key{colourType, q(c.x), q(c.y), q(r)};
    std::lock_guard<std::mutex> lock(guard);
    // Indexing inserts an empty slot for a new key. If building throws, the slot stays empty and
    // the next call tries again.
    auto& slot = made[key];
    if (!slot) {
        slot = std::make_unique<DistanceField>(makeBody(colourType, c, r));
    }
    return *slot;
}

DistanceField CandyShape::makeBody(int colourType, Vec2 c, float r) {
    switch (colourType) {
    case 2: {
        Polygon star = Polygon::star(5, {c.x, c.y + r * 0.08f}, r * 1.08f, r * 0.54f);
        return rounded(shrunk(star, {c.x, c.y + r * 0.08f}, 0.9f), r * 0.09f);
    }
    case 3: {
        Polygon diamond({{c.x, c.y - r * 1.02f},
                         {c.x + r * 0.8f, c.y - r * 0.1f},
                         {c.x, c.y + r * 1.02f},
                         {c.x - r * 0.8f, c.y - r * 0.1f}});
        // Shrinking before growing keeps the size nearly unchanged: the top corner goes from 1.02
        // r to 0.918 r, then out by 0.1 r to 1.018 r.
        return rounded(shrunk(diamond, c, 0.9f), r * 0.1f);
    }
    case 4:
        return DistanceField(Polygon::leaf(c, r * 2.3f, r * 1.2f, -kPi / 4.0f));
    case 5:
        return DistanceField(Polygon::heart({c.x, c.y + r * 0.02f}, r * 1.02f));
    case 6:
        return DistanceField(Polygon::superellipse(c, r * 0.9f, r * 0.9f, 5.0f));
    default:
        return DistanceField(Circle{c, r * 0.94f});
    }
}

void CandyShape::detail(Canvas& canvas, const DistanceField& body, int colourType, Vec2 c, float r) {
    Tones t = Palette::candy(colourType);
    auto inside = Grown<Ref<DistanceField>>{ref(body), -r * 0.1f};
    switch (colourType) {
    case 2: {
        // Repeats the 0.08 r downward shift from makeBody(), so the inner star stays centred in
        // the outer one.
        Polygon inner = Polygon::star(5, {c.x, c.y + r * 0.08f}, r * 0.6f, r * 0.3f);
        canvas.paintOver(Grown<Polygon>{inner, r * 0.05f}, t.light, 1.5f, 0.45f);
        break;
    }
    case 3: {
        // Gem facets: lines from the table to the corners.
        Vec2 top{c.x, c.y - r * 0.9f}, bottom{c.x, c.y + r * 0.9f};
        Vec2 left{c.x - r * 0.7f, c.y - r * 0.09f}, right{c.x + r * 0.7f, c.y - r * 0.09f};
        Polygon table(
            {{c.x - r * 0.3f, c.y - r * 0.25f}, {c.x + r * 0.3f, c.y - r * 0.25f}, {c.x, c.y + r * 0.35f}});
        canvas.paintOver(table, t.light, 1.0f, 0.35f);
        for (Vec2 end : {top, bottom, left, right}) {
            canvas.paintOver(Capsule{{c.x, c.y - r * 0.05f}, end, r * 0.025f}, t.light, 1.0f, 0.5f);
        }
        break;
    }
    case 4: {
        // A vein down the leaf and three pairs of side veins.
        Vec2 dir = normalized(Vec2{1.0f, -1.0f});
        // A quarter turn of the vein's direction, used to send side veins to both sides.
        Vec2 side = Vec2{dir.y, -dir.x};
        canvas.paintOver(Capsule{c - dir * (r * 0.8f), c + dir * (r * 0.8f), r * 0.035f}, t.dark, 1.0f,
                         0.55f);
        // The pairs start 0.35 r behind the centre, at it and 0.35 r ahead. Each side vein runs
        // 0.32 r forward, so the last ends at 0.67 r, short of the main vein's 0.8 r.
        for (int i = -1; i <= 1; ++i) {
            Vec2 at = c + dir * (r * 0.35f * static_cast<float>(i));
            for (float s : {1.0f, -1.0f}) {
                Vec2 end = at + (side * (s * 0.55f) + dir * 0.8f) * (r * 0.4f);
                canvas.paintOver(Capsule{at, end, r * 0.025f}, t.dark, 1.0f, 0.4f);
            }
        }
        break;
    }
    case 5: {
        // Two soft lobes of light, cheaper than a second heart and just as readable.
        canvas.paintOver(Ellipse{{c.x - r * 0.36f, c.y - r * 0.22f}, r * 0.22f, r * 0.3f}, t.light, 3.0f,
                         0.3f);
        canvas.paintOver(Ellipse{{c.x + r * 0.36f, c.y - r * 0.22f}, r * 0.22f, r * 0.3f}, t.light, 3.0f,
                         0.2f);
        break;
    }
    case 6: {
        // A bevelled caramel cube.
        auto face = RoundRect{c, r * 0.52f, r * 0.52f, r * 0.16f};
        canvas.paintOver(Stroke<RoundRect>{face, r * 0.06f}, t.light, 1.0f, 0.55f);
        canvas.paintOver(face, t.light, 1.0f, 0.15f);
        break;
    }
    // The second arc is the first turned by about half a circle: -0.4 + 3.14 = 2.74 and 1.6 + 3.14
    // = 4.74.
    default: {
        // Two swirls like a boiled sweet.
        canvas.paintOver(
            Intersection<Arc, decltype(inside)>{Arc{c, r * 0.55f, -0.4f, 1.6f, r * 0.05f}, inside}, t.light,
            1.0f, 0.4f);
        canvas.paintOver(
            Intersection<Arc, decltype(inside)>{Arc{c, r * 0.55f, 2.74f, 4.74f, r * 0.05f}, inside}, t.light,
            1.0f, 0.4f);
        break;
    }
    }
}

} // namespace sl::art
