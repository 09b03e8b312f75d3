/*
 * Gives the offer's code typed pointers into its layout. Bind looks up every member by its path,
 * so a node renamed or moved in the layout needs its path changed here too. Until Bind has run the
 * pointers are null, and the struct never deletes what they point to.
 */
#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Image;
class Node;
class Text;

// The members of the continue offer's layout (assets/Panels/LoseBuyStepPanel.json), bound by path.
struct LoseBuyStepPanelDetail {
    Button* Pay_Btn_Button = nullptr;
    Text* tIgold_Text = nullptr;
    Node* GoldObj = nullptr;
    Text* GoldText_Text = nullptr;
    Text* CloseTime_Text = nullptr;
    Node* Lose1 = nullptr;
    Text* Lose1Text1_Text = nullptr;
    Image* Lose1Image_Image = nullptr;
    Node* Lose2 = nullptr;
    Text* Lose2Text1_Text = nullptr;
    Node* FreeBtn = nullptr;
    Button* FreeBtn_Button = nullptr;
    Text* freetext_Text = nullptr;
    Text* Guli_Text = nullptr;
    Text* BuyTitle2_Text = nullptr;
    Text* BuyTitle3_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Pay_Btn_Button, "bg_ft/Pay_Btn");
        bind(tIgold_Text, "bg_ft/Pay_Btn/tIgold");
        bind(GoldObj, "GoldObj");
        bind(GoldText_Text, "GoldObj/GoldText");
        bind(CloseTime_Text, "bg_ft/Clock/CloseTime");
        bind(Lose1, "bg_ft/Lose1");
        bind(Lose1Text1_Text, "bg_ft/Lose1/Lose1Text1");
        bind(Lose1Image_Image, "bg_ft/Lose1/Lose1Image");
        bind(Lose2, "bg_ft/Lose2");
        bind(Lose2Text1_Text, "bg_ft/Lose2/Lose2Text1");
        bind(FreeBtn, "bg_ft/FreeBtn");
        // Same path as FreeBtn: the node is what gets shown or hidden, while the Button takes the
        // clicks and the interactable state.
        bind(FreeBtn_Button, "bg_ft/FreeBtn");
        bind(freetext_Text, "bg_ft/FreeBtn/freetext");
        bind(Guli_Text, "bg_ft/Guli");
        bind(BuyTitle2_Text, "bg_ft/BuyTitle2");
        bind(BuyTitle3_Text, "bg_ft/Lose1/BuyTitle3");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

} // namespace sl
