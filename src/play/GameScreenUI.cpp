/*
 * Scales the node once, at construction: 1080 by 1920 gives 0.5625 and stays unscaled, 3 by 4
 * gives 0.75 and shrinks.
 */
#include "play/GameScreenUI.h"

#include "platform/Node.h"

namespace sl {

GameScreenUI::GameScreenUI(Node& node, Vec2 screenSize) : node_(node) {
    if (isWide(screenSize))
        node_.scale = {kWideScale, kWideScale};
}

bool GameScreenUI::isWide(Vec2 screenSize) {
    return screenSize.y > 0 && screenSize.x / screenSize.y > kWideRatio;
}

} // namespace sl
