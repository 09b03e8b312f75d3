#pragma once

#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/headless/ScriptedFinger.h"
#include "ui/BasePanel.h"
#include "ui/GameController.h"
#include "ui/UICanvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sl::test {

// A node of a panel by its path below the panel; a test failure when there is none.
inline Node& panelChild(const BasePanel& panel, const std::string& path) {
    Node* found = panel.node().find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

// A press and release where the node is shown now, as a player's finger would, and the frames until
// the finger is up and the release has been read.
inline void tapNode(ScriptedFinger& finger, GameClock& frames, const Node& node) {
    const Vec3 at = node.worldPosition();
    finger.press({at.x + UICanvas::kReferenceSize.x / 2, UICanvas::kReferenceSize.y / 2 - at.y});
    finger.release();
    while (!finger.idle())
        frames.advanceFrame();
    frames.advanceFrame();
}

// The texts of the toasts the game controller shows now, oldest first.
inline std::vector<std::string> toastTexts(GameController& controller) {
    std::vector<std::string> shown;
    for (const auto& toast : controller.messageCanvas().root().children())
        shown.push_back(toast->find("SM/SMText")->text);
    return shown;
}

} // namespace sl::test
