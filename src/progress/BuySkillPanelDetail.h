/*
 * Holds typed pointers to the parts of the booster shop's layout, together with the child paths
 * that locate them. They are null until Bind has run, so texts, the icon and the click handlers
 * can only be set after that.
 */
#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Image;
class Text;

// The members of the booster shop's layout (assets/Panels/BuySkillPanel.json), bound by child path.
struct BuySkillPanelDetail {
    Text* Title_Text = nullptr;
    Text* GoldNum_Text = nullptr;
    Text* Name_Text = nullptr;
    Image* Icon_Image = nullptr;
    Text* Count_Text = nullptr;
    Text* Remark_Text = nullptr;
    Button* BuyButton_Button = nullptr;
    Text* Price_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(GoldNum_Text, "bg_ft/Gold/GoldNum");
        bind(Name_Text, "bg_ft/Name");
        bind(Icon_Image, "bg_ft/Icon");
        bind(Count_Text, "bg_ft/Count");
        bind(Remark_Text, "bg_ft/Remark");
        bind(BuyButton_Button, "bg_ft/BuyButton");
        // The price label sits inside the buy button's node, so renaming that node in the layout
        // breaks both paths.
        bind(Price_Text, "bg_ft/BuyButton/Price");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

} // namespace sl
