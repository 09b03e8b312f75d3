/*
 * Holds typed pointers to the parts of the lives panel's layout and the child path each one is
 * found by. The pointers start null and are filled through Bind, so code that writes a label or
 * wires a button has to run after it.
 */
#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Image;
class Text;

// The members of the lives panel's layout (assets/Panels/BuyLivesPanel.json), bound by child path.
struct BuyLivesPanelDetail {
    Text* Title_Text = nullptr;
    Text* Title2_Text = nullptr;
    Text* LivesNum_Text = nullptr;
    Button* Retryt_BUtton_Button = nullptr;
    Image* Retryt_BUtton_Image = nullptr;
    Text* freeText_Text = nullptr;
    Text* Price_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(Title2_Text, "bg_ft/Title2");
        bind(LivesNum_Text, "bg_ft/LivesNum");
        bind(Retryt_BUtton_Button, "bg_ft/Retryt_BUtton");
        // Same path as the button above: one node is bound twice, once as Button and once as
        // Image.
        bind(Retryt_BUtton_Image, "bg_ft/Retryt_BUtton");
        bind(freeText_Text, "bg_ft/Retryt_BUtton/freeText");
        bind(Price_Text, "bg_ft/Retryt_BUtton/Price");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

} // namespace sl
