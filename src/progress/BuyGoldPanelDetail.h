#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Text;

// The members of the gold shop's layout (assets/Panels/BuyGoldPanel.json), bound by child path.
struct BuyGoldPanelDetail {
    Text* Title_Text = nullptr;
    Text* GoldNum_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(GoldNum_Text, "bg_ft/GoldNum");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

} // namespace sl
