#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;

// The members of the quit confirmation's layout (assets/Panels/GameQuitPanel.json), bound by child path.
struct GameQuitPanelDetail {
    Button* QuitButton_Button = nullptr;
    Button* keepButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(QuitButton_Button, "bg_ft/QuitButton");
        bind(keepButton_Button, "bg_ft/keepButton");
    }
};

} // namespace sl
