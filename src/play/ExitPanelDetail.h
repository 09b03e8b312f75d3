#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Text;

// The members of the leave confirmation's layout (assets/Panels/ExitPanel.json), bound by child path.
struct ExitPanelDetail {
    Text* Remark_Text = nullptr;
    Text* CostText_Text = nullptr;
    Button* S_Close_Button_Button = nullptr;
    Button* Continue_Button_Button = nullptr;
    Button* Sure_Button_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Remark_Text, "bg_ft/Remark");
        bind(CostText_Text, "bg_ft/Cost/CostText");
        bind(S_Close_Button_Button, "bg_ft/S_Close_Button");
        bind(Continue_Button_Button, "bg_ft/Continue_Button");
        bind(Sure_Button_Button, "bg_ft/Sure_Button");
    }
};

} // namespace sl
