/*
 * Draws animal faces from a table in which each row sets the colours, ears, snout and markings of
 * one animal. face() paints a row back to front: ears, head, spots, eye patches, eyes and cheeks,
 * snout, then a frown for two of them; later parts cover earlier ones, so the order shapes the
 * result. Positions and sizes are fractions of the picture side, measured from a face centre a
 * little below the middle. draw() searches the same table that names() is built from, so every
 * listed name can be drawn.
 */
#include "art/CharacterPainter.h"

#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

#include <array>

namespace sl::art {

namespace {

// A new ear or snout kind needs a case in the matching switch in face(); without one, that part is
// simply not drawn.
enum class Ears { Round, Pointed, Floppy, Big, None, Horns, Tufts };
enum class Snout { Muzzle, Beak, Trunk, Long, Small };

// The name does more than identify a row: face() tests for "panda", "tiger", "cow" and "wolf", so
// renaming one of these also changes how it looks.
struct Look {
    std::string_view name;
    std::uint32_t fur, light, dark;
    Ears ears;
    Snout snout;
    bool spots;
    bool mask; // eye patches (panda) or a face mask (penguin, owl)
};

// The count must match the rows. Too many rows fail to compile, but too few leave blank looks at
// the end, which names() would then list.
constexpr std::array<Look, 13> kLooks{{
    {"cow", 0xFFFFFF, 0xFFFFFF, 0xC8C0C8, Ears::Horns, Snout::Muzzle, true, false},
    {"dog", 0xD8A060, 0xF4D4A8, 0x94602A, Ears::Floppy, Snout::Muzzle, false, false},
    {"elephant", 0xA8B4C8, 0xDCE4F0, 0x6A7690, Ears::Big, Snout::Trunk, false, false},
    {"leopard", 0xF4C050, 0xFFE8A8, 0xB88420, Ears::Round, Snout::Small, true, false},
    {"penguin", 0x2A3448, 0x5A6A88, 0x141A26, Ears::None, Snout::Beak, false, true},
    {"hippo", 0xB8A0C8, 0xE4D4F0, 0x7A628A, Ears::Round, Snout::Muzzle, false, false},
    {"eagle", 0x8A5A34, 0xC08A5A, 0x4A2A12, Ears::Tufts, Snout::Beak, false, true},
    {"crocodile", 0x5AB048, 0xA4E08A, 0x2E6A22, Ears::None, Snout::Long, true, false},
    {"owl", 0xA07A58, 0xD8B890, 0x5E4028, Ears::Tufts, Snout::Beak, false, true},
    {"sloth", 0xB09A80, 0xE0D0BC, 0x6E5A44, Ears::None, Snout::Small, false, true},
    {"wolf", 0x8A92A4, 0xD0D6E0, 0x4A5264, Ears::Pointed, Snout::Long, false, false},
    {"tiger", 0xF08A2A, 0xFFD4A0, 0xA04A0A, Ears::Round, Snout::Muzzle, true, false},
    {"panda", 0xFFFFFF, 0xFFFFFF, 0xC8C4CC, Ears::Round, Snout::Small, false, true},
}};

// Filled at compile time into static storage, so the span returned by names() stays valid for the
// whole run.
constexpr auto kNames = [] {
    std::array<std::string_view, kLooks.size()> names{};
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        names[i] = kLooks[i].name;
    }
    return names;
}();

// The shared style for ears and snouts. Its lengths scale with the picture, and the head uses a
// slightly heavier style of its own.
GlossStyle soft(float s) {
    return GlossStyle{s * 0.02f, 0.3f, {0, s * 0.02f}, 0.4f, 0.35f, false};
}

// A triangular ear on either side of the head: inner corner, tip and outer corner of the right-hand ear
// as distances right of and above the face centre, in picture sizes (mirrored on the left).
void pointedEars(Canvas& canvas, Vec2 c, float s, std::array<Vec2, 3> corners, float round,
                 const Tones& tones) {
    // Only x is multiplied by `side`, which mirrors the ear. Heights are subtracted because y
    // grows downwards.
    for (float side : {-1.0f, 1.0f}) {
        Polygon ear({{c.x + side * s * corners[0].x, c.y - s * corners[0].y},
                     {c.x + side * s * corners[1].x, c.y - s * corners[1].y},
                     {c.x + side * s * corners[2].x, c.y - s * corners[2].y}});
        Glossy::drawShape(canvas, Grown<Polygon>{ear, s * round}, tones, soft(s));
    }
}

Image face(const Look& look) {
    const float s = static_cast<float>(CharacterPainter::kSize);
    Canvas canvas(CharacterPainter::kSize, CharacterPainter::kSize);
    // Placing the centre at 0.54 s leaves room for ears: the head's half height is 0.31 s, so its
    // top lies 0.23 s below the picture's edge.
    Vec2 c{s * 0.5f, s * 0.54f};
    Tones fur{Color::hex(look.fur), Color::hex(look.light), Color::hex(look.dark), Palette::ink()};
    // Fur and dark tones swapped, so that floppy ears and tufts stand out against a head painted
    // in the fur colour.
    Tones dark{Color::hex(look.dark), Color::hex(look.fur), Color::hex(look.dark).darker(0.3f),
               Palette::ink()};
    bool panda = look.name == "panda";
    // White fur would give the panda white ears, so it gets its own dark set. Only the round ears
    // use these tones.
    Tones earTones =
        panda ? Tones{Color::hex(0x2A2A30), Color::hex(0x5A5A64), Color::hex(0x141418), Palette::ink()} : fur;
    switch (look.ears) {
    case Ears::Round:
        for (float side : {-1.0f, 1.0f}) {
            Glossy::drawShape(canvas, Circle{{c.x + side * s * 0.3f, c.y - s * 0.3f}, s * 0.13f}, earTones,
                              soft(s));
        }
        break;
    case Ears::Pointed:
        // The tip is 0.5 s above a centre at 0.54 s, and rounding adds 0.02 s. That leaves about
        // 0.02 s to the top edge, so a taller ear would be cut off.
        pointedEars(canvas, c, s, {{{0.12f, 0.3f}, {0.32f, 0.5f}, {0.36f, 0.18f}}}, 0.02f, fur);
        break;
    case Ears::Floppy:
        for (float side : {-1.0f, 1.0f}) {
            // The angle changes sign with `side`, so the two ears lean as mirror images.
            Glossy::drawShape(
                canvas,
                Turned<Ellipse>{Ellipse{{c.x + side * s * 0.34f, c.y - s * 0.06f}, s * 0.09f, s * 0.2f},
                                {c.x + side * s * 0.34f, c.y - s * 0.06f},
                                side * 0.3f},
                dark, soft(s));
        }
        break;
    case Ears::Big:
        for (float side : {-1.0f, 1.0f}) {
            Glossy::drawShape(canvas,
                              Ellipse{{c.x + side * s * 0.36f, c.y - s * 0.04f}, s * 0.16f, s * 0.24f}, fur,
                              soft(s));
        }
        break;
    case Ears::Horns:
        for (float side : {-1.0f, 1.0f}) {
            // At 0.2 s from the middle the head's edge is about 0.25 s up, while the horn's axis
            // starts at 0.28 s. The horn's 0.045 s radius closes that gap, so a much thinner horn
            // would float free.
            canvas.fill(Capsule{{c.x + side * s * 0.2f, c.y - s * 0.28f},
                                {c.x + side * s * 0.34f, c.y - s * 0.44f},
                                s * 0.045f},
                        Color::hex(0xF0E0B0));
            Glossy::drawShape(canvas, Ellipse{{c.x + side * s * 0.38f, c.y - s * 0.2f}, s * 0.12f, s * 0.06f},
                              fur, soft(s));
        }
        break;
    case Ears::Tufts:
        pointedEars(canvas, c, s, {{{0.1f, 0.3f}, {0.3f, 0.46f}, {0.3f, 0.22f}}}, 0.015f, dark);
        break;
    case Ears::None:
        break;
    }
    // Painted after the ears to cover their inner ends, which makes them look attached.
    Glossy::drawShape(canvas, Ellipse{c, s * 0.34f, s * 0.31f}, fur,
                      GlossStyle{s * 0.025f, 0.35f, {0, s * 0.025f}, 0.5f, 0.35f, false});
    if (look.spots) {
        const std::array<Vec2, 5> at{
            {{-0.2f, -0.15f}, {0.22f, -0.1f}, {-0.05f, -0.24f}, {0.24f, 0.12f}, {-0.26f, 0.1f}}};
        for (Vec2 d : at) {
            // Offsets are fractions of the picture side. The marks below use paintOver(), so one
            // near the edge cannot spill onto the transparent background.
            Vec2 p = c + d * s;
            // The tiger gets short, slightly rising stripes in place of oval spots.
            if (look.name == "tiger") {
                canvas.paintOver(
                    Capsule{{p.x - s * 0.04f, p.y}, {p.x + s * 0.04f, p.y - s * 0.02f}, s * 0.018f},
                    Palette::ink(), 1.0f, 0.85f);
            } else {
                // The cow's dark tone is a pale grey that would hardly show on white fur, so its
                // spots use ink.
                canvas.paintOver(Ellipse{p, s * 0.05f, s * 0.04f},
                                 look.name == "cow" ? Palette::ink() : Color::hex(look.dark), 1.0f, 0.9f);
            }
        }
    }
    if (look.mask) {
        for (float side : {-1.0f, 1.0f}) {
            // The panda's light tone is white like its fur, so a patch in that tone would vanish.
            Color patch = panda ? Color::hex(0x2A2A30) : Color::hex(look.light);
            canvas.fill(
                Turned<Ellipse>{Ellipse{{c.x + side * s * 0.13f, c.y - s * 0.04f}, s * 0.1f, s * 0.12f},
                                {c.x + side * s * 0.13f, c.y - s * 0.04f},
                                side * -0.4f},
                patch);
        }
    }
    // Each eye is white, then pupil, then glint, and must follow the patches, which would
    // otherwise hide it. Pupils shift outwards with `side`, but the glint moves left in both eyes,
    // as if lit from one direction.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye{c.x + side * s * 0.13f, c.y - s * 0.05f};
        canvas.fill(Circle{eye, s * 0.06f}, colors::white);
        canvas.fill(Circle{{eye.x + side * s * 0.01f, eye.y + s * 0.01f}, s * 0.035f}, Palette::ink());
        canvas.fill(Circle{{eye.x - s * 0.01f, eye.y - s * 0.012f}, s * 0.012f}, colors::white);
        // The wide feather blurs this cheek spot into a soft blush.
        canvas.fill(Circle{{c.x + side * s * 0.24f, c.y + s * 0.1f}, s * 0.04f},
                    Color::hex(0xFF8AAA).withAlpha(0.55f), 3.0f);
    }
    switch (look.snout) {
    case Snout::Muzzle:
        Glossy::drawShape(canvas, Ellipse{{c.x, c.y + s * 0.13f}, s * 0.15f, s * 0.1f},
                          Tones{Color::hex(look.light), colors::white, Color::hex(look.fur), Palette::ink()},
                          soft(s));
        // The nose goes on after the muzzle, which would cover it.
        canvas.fill(Ellipse{{c.x, c.y + s * 0.09f}, s * 0.05f, s * 0.03f}, Palette::ink());
        break;
    case Snout::Beak: {
        Polygon beak(
            {{c.x - s * 0.06f, c.y + s * 0.05f}, {c.x + s * 0.06f, c.y + s * 0.05f}, {c.x, c.y + s * 0.17f}});
        Glossy::drawShape(canvas, Grown<Polygon>{beak, s * 0.015f}, Palette::candy(6), soft(s));
        break;
    }
    case Snout::Trunk:
        // fill() adds no outline, so a wider ink capsule goes underneath; the fur one leaves a rim
        // of 0.015 s showing.
        canvas.fill(Capsule{{c.x, c.y + s * 0.05f}, {c.x + s * 0.02f, c.y + s * 0.3f}, s * 0.06f},
                    Palette::ink());
        canvas.fill(Capsule{{c.x, c.y + s * 0.05f}, {c.x + s * 0.02f, c.y + s * 0.3f}, s * 0.045f},
                    Color::hex(look.fur));
        break;
    case Snout::Long:
        Glossy::drawShape(canvas, RoundRect{{c.x, c.y + s * 0.15f}, s * 0.14f, s * 0.1f, s * 0.06f}, fur,
                          soft(s));
        canvas.fill(Ellipse{{c.x, c.y + s * 0.1f}, s * 0.045f, s * 0.025f}, Palette::ink());
        canvas.fill(Capsule{{c.x - s * 0.1f, c.y + s * 0.2f}, {c.x + s * 0.1f, c.y + s * 0.2f}, s * 0.01f},
                    Palette::ink());
        break;
    case Snout::Small:
        canvas.fill(Ellipse{{c.x, c.y + s * 0.08f}, s * 0.035f, s * 0.025f}, Palette::ink());
        // Both ends stop 0.4 radians short of a half circle, which keeps the mouth symmetrical.
        canvas.fill(Arc{{c.x, c.y + s * 0.1f}, s * 0.05f, 0.4f, kPi - 0.4f, s * 0.01f}, Palette::ink());
        break;
    }
    if (look.name == "wolf" || look.name == "tiger") {
        // Bosses frown.
        for (float side : {-1.0f, 1.0f}) {
            // The inner end is 0.13 s up and the outer end 0.16 s, so the brows slope down towards
            // the nose; swapping the heights would lose the frown. Their lower side just clears
            // the eyes, whose tops are at 0.11 s.
            canvas.fill(Capsule{{c.x + side * s * 0.07f, c.y - s * 0.13f},
                                {c.x + side * s * 0.2f, c.y - s * 0.16f},
                                s * 0.015f},
                        Palette::ink());
        }
    }
    return canvas.toImage();
}

} // namespace

std::span<const std::string_view> CharacterPainter::names() {
    return kNames;
}

// Needs an exact name and gives no picture for an unknown one. Nothing is kept, so each successful
// call paints the face anew.
std::optional<Image> CharacterPainter::draw(std::string_view name) {
    for (const Look& look : kLooks) {
        if (look.name == name) {
            return face(look);
        }
    }
    return std::nullopt;
}

} // namespace sl::art
