/*
 * Maps the panel's members to nodes by their path in the layout. The pointers are null until Bind
 * has run. Icon is bound outside bg_ft, unlike the other parts, so it is not part of that subtree.
 */
#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Image;
class Node;
class Text;

// The members of the booster-unlocked panel's layout (assets/Panels/UnlookPanel.json).
struct UnlookPanelDetail {
    Node* bg_ft = nullptr;
    Text* Title_Text = nullptr;
    Image* Booster_Image = nullptr;
    Image* Icon_Image = nullptr;
    Button* S_ClaimButton_Button = nullptr;
    Text* ClaimText_Text = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(bg_ft, "bg_ft");
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(Booster_Image, "bg_ft/Booster");
        bind(Icon_Image, "Icon");
        bind(S_ClaimButton_Button, "bg_ft/S_ClaimButton");
        bind(ClaimText_Text, "bg_ft/S_ClaimButton/ClaimText");
    }
};

} // namespace sl
