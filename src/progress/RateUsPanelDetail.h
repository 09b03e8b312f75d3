#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Text;

// The members of the rate prompt's layout (assets/Panels/RateUsPanel.json): its title and line, the
// rate button and the later button.
struct RateUsPanelDetail {
    Text* title_Text = nullptr;
    Text* Tip_Text = nullptr;
    Button* RateButton_Button = nullptr;
    Button* LaterButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(title_Text, "bg_ft/TitleBar/title");
        bind(Tip_Text, "bg_ft/Tip");
        bind(RateButton_Button, "bg_ft/RateButton");
        bind(LaterButton_Button, "bg_ft/LaterButton");
    }
};

} // namespace sl
