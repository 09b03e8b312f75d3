#include "art/AppIconPainter.h"

#include "art/CandyPainter.h"
#include "art/Canvas.h"
#include "art/Color.h"
#include "art/Paint.h"
#include "art/Shapes.h"

namespace sl::art {

Image AppIconPainter::icon(int size) {
    Canvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Vec2 c = canvas.centre();
    // The loading screen's pink, lighter towards the bottom, on a tile that leaves a launcher's margin.
    canvas.fill(
        RoundRect{c, s * 0.46f, s * 0.46f, s * 0.2f},
        Paint::linear({0.0f, s * 0.04f}, {0.0f, s * 0.96f}, Color::hex(0xFF8FC4), Color::hex(0xFFE3C8)));
    CandyPainter::drawCandy(canvas, 3, {c.x + s * 0.13f, c.y - s * 0.13f}, s * 0.22f);
    CandyPainter::drawCandy(canvas, 1, {c.x - s * 0.08f, c.y + s * 0.09f}, s * 0.25f);
    return canvas.toImage();
}

} // namespace sl::art
