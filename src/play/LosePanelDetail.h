/*
 * Holds typed pointers into the lose panel's node tree, null until Bind fills them from fixed
 * paths. The paths hang from three roots: the main board bg_ft, the mask MskBG with its finger,
 * and RestreBtn with its picture, box and caption. LosePanelBase puts click handlers on the five
 * buttons straight after its base's SetAllMemberValue, so those pointers must be bound by then.
 */
#pragma once

#include "ui/PanelBinder.h"

#include <array>
#include <string>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// The members of the lose panel's layout (assets/Panels/LosePanel.json), bound by path.
struct LosePanelDetail {
    // The five hearts, left to right.
    std::array<Image*, 5> star{};
    Node* loveicon = nullptr;
    Node* LoseLiveObj = nullptr;
    Node* liwuhe = nullptr;
    Text* Title_Text = nullptr;
    Text* LoseText_Text = nullptr;
    Text* RestartTitle_Text = nullptr;
    Text* Score_Text = nullptr;
    Button* Retryt_Button_Button = nullptr;
    Button* Retryt_Button2_Button = nullptr;
    Text* Retryt_Button2Text_Text = nullptr;
    Button* RestreBtn_Button = nullptr;
    Image* RestreImage_Image = nullptr;
    Text* RestreText_Text = nullptr;
    Node* MskBG = nullptr;
    Button* MskBG_Button = nullptr;
    Node* Finger = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        // The index becomes part of the name, so the five entries take star0 to star4; a longer
        // array would look for star5 and on in the layout.
        for (std::size_t i = 0; i < star.size(); ++i)
            bind(star[i], "bg_ft/Hearts/star" + std::to_string(i));
        bind(loveicon, "bg_ft/Hearts/loveicon");
        bind(LoseLiveObj, "bg_ft/Hearts/LoseLiveObj");
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(LoseText_Text, "bg_ft/LoseText");
        bind(RestartTitle_Text, "bg_ft/RestartTitle");
        bind(Score_Text, "bg_ft/Score");
        bind(Retryt_Button_Button, "bg_ft/Retryt_Button");
        bind(Retryt_Button2_Button, "bg_ft/Retryt_Button2");
        bind(Retryt_Button2Text_Text, "bg_ft/Retryt_Button2/Text");
        bind(MskBG, "MskBG");
        // Same path as the line before: one pointer reaches the mask as a node, the other its
        // button.
        bind(MskBG_Button, "MskBG");
        bind(Finger, "MskBG/Finger");
        bind(RestreBtn_Button, "RestreBtn");
        bind(RestreImage_Image, "RestreBtn/RestreImage");
        bind(liwuhe, "RestreBtn/liwuhe");
        bind(RestreText_Text, "RestreBtn/RestreText");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

} // namespace sl
