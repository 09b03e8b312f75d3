/*
 * Steps one temporary node through its pictures, giving each an equal share of the duration.
 */
#include "play/HudEffect.h"

#include "platform/Node.h"
#include "ui/UICanvas.h"

#include <algorithm>

namespace sl {

std::string HudEffect::frame(const std::string& name, int index) {
    return "Effect/" + name + "/" + std::to_string(std::clamp(index, 0, kFrames - 1));
}

Sequence HudEffect::play(UICanvas& canvas, Node& parent, std::string name, double seconds, Vec3 at,
                         Vec2 size) {
    Node& effect = canvas.createChild(parent, "Effect_" + name, size);
    effect.position = at;
    effect.sortingOrder = 5;
    // With 8 frames, 0.8 seconds gives 0.1 per picture; a negative duration counts as zero.
    const double step = std::max(seconds, 0.0) / kFrames;
    for (int index = 0; index < kFrames; ++index) {
        effect.picture = frame(name, index);
        co_await Wait{step};
    }
    canvas.destroy(effect);
}

} // namespace sl
