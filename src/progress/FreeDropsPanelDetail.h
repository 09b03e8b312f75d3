#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Image;
class Text;

// The members of the new-booster notice's layout (assets/Panels/FreeDropsPanel.json), bound by path.
struct FreeDropsPanelDetail {
    Image* Icon_Image = nullptr;
    Text* Count_Text = nullptr;
    Button* OkButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Icon_Image, "bg_ft/Icon");
        bind(Count_Text, "bg_ft/Count");
        bind(OkButton_Button, "bg_ft/OkButton");
    }
};

} // namespace sl
