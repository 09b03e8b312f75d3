/*
 * Paints a round badge for a known icon name and puts a subject from one of the other painters on
 * it. The name's position in kIcons picks the badge colour, and the name itself picks the subject.
 * Some subjects are drawn straight into the canvas; others arrive as an Image, which place()
 * scales and centres.
 */
#include "art/ChallengePainter.h"

#include "art/BoosterPainter.h"
#include "art/CandyPainter.h"
#include "art/Canvas.h"
#include "art/Glossy.h"
#include "art/GroundPainter.h"
#include "art/IcePainter.h"
#include "art/IconPainter.h"
#include "art/Shapes.h"
#include "art/SpecialPainter.h"
#include "art/TopPainter.h"
#include "art/TreatPainter.h"

#include <array>
#include <functional>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

// The order matters: inserting a name shifts the badge colour of those after it. A new name also
// needs a branch in draw().
constexpr std::array kIcons{"task_pass"sv,   "task_pass3"sv,     "task_start"sv,     "task_usegb"sv,
                            "task_killlv"sv, "task_killhong"sv,  "task_killhuang"sv, "task_killqkl"sv,
                            "task_killbg"sv, "task_killxg"sv,    "task_killtz"sv,    "task_skill"sv,
                            "task_usecai"sv, "task_createcai"sv, "task_useskill"sv};

// Fits the longer side to `size` and keeps the proportions: a 96 × 96 picture at size 74.4 is
// scaled by 0.775.
void place(Canvas& canvas, const Image& image, float size) {
    float scale = size / static_cast<float>(std::max(image.width(), image.height()));
    Vec2 c = canvas.centre();
    canvas.draw(image, c.x - static_cast<float>(image.width()) * scale * 0.5f,
                c.y - static_cast<float>(image.height()) * scale * 0.5f, scale);
}

} // namespace

std::span<const std::string_view> ChallengePainter::icons() {
    return kIcons;
}

std::optional<Image> ChallengePainter::draw(std::string_view icon) {
    std::size_t index = 0;
    while (index < kIcons.size() && kIcons[index] != icon) {
        ++index;
    }
    if (index == kIcons.size()) {
        return std::nullopt;
    }
    Canvas canvas(kSize, kSize);
    Vec2 c = canvas.centre();
    const float s = static_cast<float>(kSize);
    // A round badge in a colour of its own, the task's subject on it.
    Tones back = Palette::candy(static_cast<int>(index) % 6 + 1);
    // A paler set made from the candy's light and dark tones, so subjects in full colour stand
    // out.
    back = Tones{back.light.lighter(0.4f), colors::white, back.light, back.dark};
    Glossy::drawShape(canvas, Circle{c, s * 0.46f}, back,
                      GlossStyle{s * 0.03f, 0.3f, {0, s * 0.025f}, 0.4f, 0.3f, false});
    const float inner = s * 0.62f;
    if (icon == "task_pass") {
        IconPainter::drawIcon(canvas, "check", c, inner);
    } else if (icon == "task_pass3") {
        // The stars sit 28.8 pixels apart but are 38.4 in size, so their squares overlap and later
        // ones are painted over earlier ones. The middle one is raised.
        for (int k = 0; k < 3; ++k) {
            IconPainter::drawIcon(
                canvas, "star",
                {c.x + static_cast<float>(k - 1) * s * 0.24f, c.y + (k == 1 ? -s * 0.06f : s * 0.04f)},
                s * 0.32f);
        }
    } else if (icon == "task_start") {
        IconPainter::drawIcon(canvas, "star", c, inner);
    } else if (icon == "task_usegb") {
        BoosterPainter::drawItem(canvas, "coins", c, inner);
    } else if (icon == "task_killlv" || icon == "task_killhong" || icon == "task_killhuang") {
        int colour = icon == "task_killlv" ? 4 : icon == "task_killhong" ? 1 : 2;
        // drawCandy() takes a half size, unlike drawItem() and drawIcon(), hence the factor below
        // one half.
        CandyPainter::drawCandy(canvas, colour, c, inner * 0.42f);
    } else if (icon == "task_killqkl") {
        place(canvas, TreatPainter::candyBar(0, 96), inner);
    } else if (icon == "task_killbg") {
        place(canvas, GroundPainter::cookie(1, 96), inner);
    } else if (icon == "task_killxg") {
        place(canvas, *IcePainter::draw("ICE1"), inner);
    } else if (icon == "task_killtz") {
        place(canvas, TopPainter::flea(false, 96), inner);
    } else if (icon == "task_skill") {
        place(canvas, SpecialPainter::draw(3, 3, 96), inner);
    } else if (icon == "task_usecai") {
        place(canvas, SpecialPainter::draw(0, 17, 96), inner);
    } else if (icon == "task_createcai") {
        // Drawn smaller to leave room for the plus, which comes last so that it lies on top.
        place(canvas, SpecialPainter::draw(0, 17, 96), inner * 0.85f);
        IconPainter::drawIcon(canvas, "plus", {c.x + s * 0.24f, c.y + s * 0.24f}, s * 0.32f);
    } else {
        // Reached by "task_useskill", and by any name added to kIcons without a branch of its own.
        BoosterPainter::drawItem(canvas, "spoon", c, inner);
    }
    return canvas.toImage();
}

} // namespace sl::art
