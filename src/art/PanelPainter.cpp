/*
 * Paints panels, buttons, in-level display pieces and switches, each on a fresh canvas and from
 * back to front. draw() matches a name to one of the helpers, passing the size, tones or state
 * that tells related pictures apart. names() lists the same names for PictureLibrary, which
 * registers a drawer for each under "UI/". The list and the branches of draw() therefore have to
 * change together.
 */
#include "art/PanelPainter.h"

#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/IconPainter.h"
#include "art/Polygon.h"
#include "art/Shapes.h"

#include <array>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

// A name listed here without a branch in draw() would be registered and yet give no picture. A
// branch without an entry here could not be reached through PictureLibrary. The order also carries
// over into the library's own list of names.
constexpr std::array kNames{"panel/frame"sv,
                            "panel/inner"sv,
                            "panel/title"sv,
                            "panel/tip"sv,
                            "panel/toast"sv,
                            "panel/mask"sv,
                            "button/green"sv,
                            "button/yellow"sv,
                            "button/red"sv,
                            "button/blue"sv,
                            "button/purple"sv,
                            "button/grey"sv,
                            "hud/top"sv,
                            "hud/bottom"sv,
                            "hud/moves"sv,
                            "hud/score_track"sv,
                            "hud/score_fill"sv,
                            "hud/goal"sv,
                            "hud/booster_slot"sv,
                            "hud/count"sv,
                            "hud/add"sv,
                            "hud/selected"sv,
                            "hud/boss_track"sv,
                            "hud/boss_fill"sv,
                            "hud/meter_track"sv,
                            "hud/meter_fill"sv,
                            "hud/mask_hole"sv,
                            "settings_btn_Sound_on"sv,
                            "settings_btn_Sound_off"sv,
                            "settings_btn_Audio_on"sv,
                            "settings_btn_Audio_off"sv};

// Anything that is not one of the five candy colours gets the grey tones, so "grey" needs no
// branch of its own. draw() rejects unknown words before they get here.
Tones buttonTones(std::string_view colour) {
    if (colour == "green") {
        return Palette::candy(4);
    }
    if (colour == "yellow") {
        return Palette::candy(2);
    }
    if (colour == "red") {
        return Palette::candy(1);
    }
    if (colour == "blue") {
        return Palette::candy(3);
    }
    if (colour == "purple") {
        return Palette::candy(5);
    }
    return Tones{Color::hex(0xA8A4B0), Color::hex(0xE0DCE6), Color::hex(0x6E6A78), Color::hex(0x34303C)};
}

Image frame() {
    Canvas canvas(192, 192);
    Vec2 c = canvas.centre();
    // The outer half size is 92 and the inner one 76, which leaves a pink rim 16 pixels wide
    // between them. The shadow is the same outer shape moved down 4 pixels, and must be drawn
    // before it.
    RoundRect outer{c, 92.0f, 92.0f, 40.0f};
    canvas.fill(Moved<RoundRect>{outer, {0.0f, 4.0f}}, Palette::shadow(), 5.0f);
    Glossy::outlined(canvas, outer,
                     Paint::linear({0, 0}, {0, 192}, Color::hex(0xFF9AC4), Color::hex(0xE0508A)),
                     Color::hex(0x6A1A3E), 3.0f);
    RoundRect inner{c, 76.0f, 76.0f, 28.0f};
    // The panel grown by 3 pixels goes down first. The cream panel then covers all but its edge,
    // which stays as a dark line.
    canvas.fill(Grown<RoundRect>{inner, 3.0f}, Color::hex(0xA03062));
    canvas.fill(inner, Paint::linear({0, 20}, {0, 172}, Color::hex(0xFFF8EE), Color::hex(0xFBE6D2)));
    // Sugar dots on the rim.
    for (int k = 0; k < 12; ++k) {
        float a = static_cast<float>(k) / 12.0f * 2.0f * kPi;
        Vec2 at{c.x + std::cos(a) * 84.0f, c.y + std::sin(a) * 84.0f};
        at = {std::clamp(at.x, 10.0f, 182.0f), std::clamp(at.y, 10.0f, 182.0f)};
        canvas.fill(Circle{at, 3.0f}, colors::white.withAlpha(0.8f));
    }
    return canvas.toImage();
}

Image inner() {
    Canvas canvas(128, 128);
    RoundRect box{canvas.centre(), 60.0f, 60.0f, 22.0f};
    canvas.fill(Grown<RoundRect>{box, 2.0f}, Color::hex(0xD8B89A));
    canvas.fill(box, Paint::linear({0, 0}, {0, 128}, Color::hex(0xF4DCC4), Color::hex(0xFFF4E8)));
    return canvas.toImage();
}

Image title() {
    Canvas canvas(480, 110);
    Tones t = Palette::candy(1);
    // The tails come before the band so that it hides their inner ends: they start 170 pixels from
    // the middle, while the band reaches 190. A side of -1 mirrors the points, which also reverses
    // their winding. The third point, pulled in from 236 to 212, cuts the notch.
    for (float side : {-1.0f, 1.0f}) {
        Polygon tail({{240 + side * 170, 30},
                      {240 + side * 236, 40},
                      {240 + side * 212, 64},
                      {240 + side * 236, 90},
                      {240 + side * 170, 86}});
        // Each tone moves one step darker, with dark used as base and base as light, so the tails
        // seem to lie behind the band.
        Glossy::drawShape(canvas, tail, Tones{t.dark, t.base, t.dark.darker(0.2f), t.outline},
                          GlossStyle{3.0f, 0.3f, {0, 3}, 0.2f, 0.3f, false});
    }
    RoundRect band{{240, 52}, 190, 40, 16};
    Glossy::drawShape(canvas, band, t, GlossStyle{3.0f, 0.35f, {0, 4}, 0.7f, 0.3f, true});
    canvas.fill(Stroke<RoundRect>{RoundRect{{240, 52}, 180, 31, 12}, 2.5f}, colors::white.withAlpha(0.55f));
    return canvas.toImage();
}

Image tip() {
    Canvas canvas(128, 128);
    RoundRect body{{64, 58}, 58, 48, 20};
    // The body ends at y 106 and the pointer starts at y 100. The overlap lets the union be
    // outlined as one shape, with no line between the two.
    auto bubble = unite(body, Polygon({{50, 100}, {64, 124}, {78, 100}}));
    Glossy::outlined(canvas, bubble, Color::hex(0xFFFDF6), Palette::ink(), 3.0f);
    return canvas.toImage();
}

Image toast() {
    Canvas canvas(128, 64);
    RoundRect pill{canvas.centre(), 62, 30, 28};
    canvas.fill(pill, Color::hex(0x201428).withAlpha(0.82f));
    canvas.fill(Stroke<RoundRect>{pill, 2.0f}, colors::white.withAlpha(0.3f));
    return canvas.toImage();
}

Image mask() {
    Canvas canvas(16, 16);
    // One even colour, so the small picture can be stretched to any size. The colour and the 0.62
    // opacity are repeated at the outer edge of maskHole(); keep them equal so that the two darken
    // the screen alike.
    canvas.fill(Everywhere{canvas.area()}, Color::hex(0x0A0612).withAlpha(0.62f));
    return canvas.toImage();
}

Image button(std::string_view colour) {
    Canvas canvas(240, 100);
    Tones t = buttonTones(colour);
    RoundRect face{{120, 46}, 114, 40, 36};
    // The same shape in the outline tone, 6 pixels lower and drawn first, shows below the face as
    // the button's thickness. The face spans y 6 to 86 and this lip reaches 92, inside the 100
    // pixel canvas.
    canvas.fill(Moved<RoundRect>{face, {0, 6}}, t.outline);
    Glossy::drawShape(canvas, face, t, GlossStyle{3.0f, 0.3f, {0, 8}, 0.8f, 0.25f, false});
    canvas.fill(Capsule{{40, 26}, {200, 26}, 7}, colors::white.withAlpha(0.35f), 3.0f);
    return canvas.toImage();
}

// Draws either the empty track or the fill on a canvas of the same size, so that a fill can be
// laid straight over its track. The tones are used for the fill only. With h = 40 the track's half
// height is 18 and the fill's 16, which leaves 2 pixels of track showing all round. The corner
// radius equals the half height, giving round ends.
Image bar(int w, int h, bool fill, Tones t) {
    Canvas canvas(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    RoundRect track{canvas.centre(), fw * 0.5f - 2.0f, fh * 0.5f - 2.0f, fh * 0.5f - 2.0f};
    if (!fill) {
        canvas.fill(Grown<RoundRect>{track, 1.0f}, Palette::ink());
        canvas.fill(track, Paint::linear({0, 0}, {0, fh}, Color::hex(0x2A1E3A), Color::hex(0x4A3A5E)));
        return canvas.toImage();
    }
    RoundRect inside{canvas.centre(), fw * 0.5f - 4.0f, fh * 0.5f - 4.0f, fh * 0.5f - 4.0f};
    canvas.fill(inside, Paint::linear({0, 0}, {0, fh}, t.light, t.base, t.dark));
    canvas.fill(Capsule{{fh * 0.6f, fh * 0.35f}, {fw - fh * 0.6f, fh * 0.35f}, fh * 0.1f},
                colors::white.withAlpha(0.5f));
    // Candy-cane stripes across the fill.
    for (float x = -fh; x < fw + fh; x += fh * 0.9f) {
        canvas.paintOver(Capsule{{x, fh}, {x + fh * 0.7f, 0.0f}, fh * 0.14f}, colors::white, 1.0f, 0.18f);
    }
    return canvas.toImage();
}

// Everything scales with the size except the ring, whose width is in pixels; zero leaves it out.
// Size 150 gives a disc of radius 69 with the ring at radius 57.
Image round(float size, const Tones& t, float ring) {
    int n = static_cast<int>(size);
    Canvas canvas(n, n);
    Vec2 c = canvas.centre();
    Glossy::drawShape(canvas, Circle{c, size * 0.46f}, t,
                      GlossStyle{size * 0.03f, 0.35f, {0, size * 0.03f}, 0.6f, 0.35f, false});
    if (ring > 0.0f) {
        canvas.fill(Stroke<Circle>{Circle{c, size * 0.38f}, ring}, colors::white.withAlpha(0.6f));
    }
    return canvas.toImage();
}

Image shelf(int w, int h, bool top) {
    Canvas canvas(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The body takes 84% of the height. The top shelf sits flush with the upper edge of the
    // picture and the bottom shelf with the lower one, so the spare 16% is on the side facing the
    // board.
    RoundRect body{{fw * 0.5f, top ? fh * 0.42f : fh * 0.58f}, fw * 0.5f, fh * 0.42f, fh * 0.25f};
    canvas.fill(Moved<RoundRect>{body, {0.0f, 5.0f}}, Palette::shadow(), 6.0f);
    Glossy::outlined(canvas, body, Paint::linear({0, 0}, {0, fh}, Color::hex(0x7A3EA8), Color::hex(0x4A1E72)),
                     Color::hex(0x240A3A), 3.0f);
    // A candy-striped rim along the edge facing the board.
    float y = top ? fh * 0.8f : fh * 0.2f;
    canvas.fill(Capsule{{fh * 0.2f, y}, {fw - fh * 0.2f, y}, fh * 0.06f}, colors::white);
    // Slanted red stripes, 34 pixels apart on a shelf 170 high. Each is intersected with the rim's
    // capsule so that its ends don't stick out. That capsule repeats the measures of the white one
    // above, and both must change together.
    for (float x = fh * 0.2f; x < fw - fh * 0.2f; x += fh * 0.2f) {
        canvas.fill(
            Intersection<Capsule, Capsule>{
                Capsule{{x, y + fh * 0.06f}, {x + fh * 0.08f, y - fh * 0.06f}, fh * 0.025f},
                Capsule{{fh * 0.2f, y}, {fw - fh * 0.2f, y}, fh * 0.06f}},
            Palette::candy(1).base);
    }
    return canvas.toImage();
}

// On is a green track with the knob at the right, off a grey track with the knob at the left. The
// two knob positions lie 36 pixels either side of the track's middle at 80. The icon is drawn last
// and takes the knob's position, so it moves with it.
Image toggle(bool on, std::string_view icon) {
    Canvas canvas(160, 80);
    RoundRect track{{80, 40}, 76, 34, 34};
    Tones t =
        on ? Palette::candy(4)
           : Tones{Color::hex(0x9A94A6), Color::hex(0xCAC4D4), Color::hex(0x6A6478), Color::hex(0x342E40)};
    Glossy::drawShape(canvas, track, t, GlossStyle{3.0f, 0.3f, {0, 3}, 0.5f, 0.35f, false});
    Vec2 knob{on ? 116.0f : 44.0f, 40.0f};
    Glossy::drawShape(canvas, Circle{knob, 30},
                      Tones{colors::white, colors::white, Color::hex(0xD8D0E0), Palette::ink()},
                      GlossStyle{2.5f, 0.35f, {0, 3}, 0.5f, 0.3f, false});
    IconPainter::drawIcon(canvas, icon, knob, 44.0f);
    return canvas.toImage();
}

Image maskHole() {
    // A soft spotlight: dark all round, clear in the middle (lifts a booster button above the mask).
    Canvas canvas(160, 160);
    Vec2 c = canvas.centre();
    // The first two stops are both fully transparent, so the picture stays clear out to half the
    // radius, 40 pixels, and then darkens up to 80. The corners lie further out, where the
    // gradient is clamped to its last stop. All three stops share one colour, so only the opacity
    // changes along the way.
    canvas.fill(Everywhere{canvas.area()},
                Paint::radial(c, 80.0f, Color::hex(0x0A0612).withAlpha(0.0f),
                              Color::hex(0x0A0612).withAlpha(0.0f), Color::hex(0x0A0612).withAlpha(0.62f)),
                0.001f);
    return canvas.toImage();
}

} // namespace

std::span<const std::string_view> PanelPainter::names() {
    // The span points into a constant array with static storage, so it stays valid for the whole
    // run.
    return kNames;
}

std::optional<Image> PanelPainter::draw(std::string_view name) {
    if (name == "panel/frame") {
        return frame();
    }
    if (name == "panel/inner") {
        return inner();
    }
    if (name == "panel/title") {
        return title();
    }
    if (name == "panel/tip") {
        return tip();
    }
    if (name == "panel/toast") {
        return toast();
    }
    if (name == "panel/mask") {
        return mask();
    }
    if (name.substr(0, 7) == "button/") {
        std::string_view colour = name.substr(7);
        // Needed because buttonTones() would quietly turn any unknown word into grey:
        // "button/pink" has to give no picture instead of a grey button.
        for (auto known : {"green"sv, "yellow"sv, "red"sv, "blue"sv, "purple"sv, "grey"sv}) {
            if (colour == known) {
                return button(colour);
            }
        }
        return std::nullopt;
    }
    if (name == "hud/top") {
        return shelf(540, 170, true);
    }
    if (name == "hud/bottom") {
        return shelf(540, 150, false);
    }
    if (name == "hud/moves") {
        return round(150.0f, Palette::candy(3), 4.0f);
    }
    // Track and fill share one branch, so their sizes cannot drift apart. The comparison passed to
    // bar() picks which of the two is drawn.
    if (name == "hud/score_track" || name == "hud/score_fill") {
        return bar(320, 40, name == "hud/score_fill", Palette::candy(2));
    }
    if (name == "hud/boss_track" || name == "hud/boss_fill") {
        return bar(360, 40, name == "hud/boss_fill", Palette::candy(1));
    }
    if (name == "hud/meter_track" || name == "hud/meter_fill") {
        return bar(160, 28, name == "hud/meter_fill", Palette::candy(4));
    }
    if (name == "hud/goal") {
        return round(130.0f,
                     Tones{Color::hex(0xFFF6EA), colors::white, Color::hex(0xE8D4C0), Color::hex(0x6A3A22)},
                     0.0f);
    }
    if (name == "hud/booster_slot") {
        return round(120.0f, Palette::candy(5), 3.0f);
    }
    if (name == "hud/count") {
        return round(48.0f, Palette::candy(1), 0.0f);
    }
    if (name == "hud/add" || name == "hud/selected") {
        return IconPainter::icon(name == "hud/add" ? "plus" : "check", 48);
    }
    if (name == "hud/mask_hole") {
        return maskHole();
    }
    if (name == "settings_btn_Sound_on" || name == "settings_btn_Sound_off") {
        return toggle(name == "settings_btn_Sound_on",
                      name == "settings_btn_Sound_on" ? "sound_on" : "sound_off");
    }
    // The "Audio" switch shows the music icons, while the "Sound" switch above shows the sound
    // icons.
    if (name == "settings_btn_Audio_on" || name == "settings_btn_Audio_off") {
        return toggle(name == "settings_btn_Audio_on",
                      name == "settings_btn_Audio_on" ? "music_on" : "music_off");
    }
    return std::nullopt;
}

} // namespace sl::art
