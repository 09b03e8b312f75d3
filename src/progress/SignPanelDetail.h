#pragma once

#include "ui/PanelBinder.h"

#include <array>
#include <string>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// The members of the sign-in panel's layout (assets/Panels/SignPanel.json), bound by child path. The
// calendar SignObl holds the seven day slots "btn1" … "btn7", each a button with its done marker "ok"
// and the marker's inner picture "ok/Image (1)"; days 1 … 6 show one reward ("num", "Image"), day 7
// two of its three ("num1", "Image1", "num2", "Image2").
struct SignPanelDetail {
    struct Slot {
        Button* btn_Button = nullptr;
        Node* ok = nullptr;
        Image* okImage_Image = nullptr;
    };
    struct Reward {
        Text* num_Text = nullptr;
        Image* Image_Image = nullptr;
    };

    Text* title_Text = nullptr;
    Text* ContinueText_Text = nullptr;
    Text* SignIn_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;
    Button* ContinueButton_Button = nullptr;
    Node* SignObl = nullptr;
    std::array<Slot, 7> slots;
    // Days 1 … 6, then day 7's first and second reward.
    std::array<Reward, 8> rewards;

    void Bind(const PanelBinder& bind) {
        bind(title_Text, "bg_ft/TitleBar/title");
        bind(SignIn_Text, "bg_ft/SignIn");
        bind(ContinueText_Text, "bg_ft/ContinueButton/ContinueText");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
        bind(ContinueButton_Button, "bg_ft/ContinueButton");
        bind(SignObl, "bg_ft/SignObl");
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::string slot = "bg_ft/SignObl/btn" + std::to_string(i + 1);
            bind(slots[i].btn_Button, slot);
            bind(slots[i].ok, slot + "/ok");
            bind(slots[i].okImage_Image, slot + "/ok/Image (1)");
            if (i + 1 < slots.size()) {
                bind(rewards[i].num_Text, slot + "/num");
                bind(rewards[i].Image_Image, slot + "/Image");
            } else {
                for (std::size_t k = 0; k < 2; ++k) {
                    bind(rewards[i + k].num_Text, slot + "/num" + std::to_string(k + 1));
                    bind(rewards[i + k].Image_Image, slot + "/Image" + std::to_string(k + 1));
                }
            }
        }
    }
};

} // namespace sl
