#pragma once

#include "ui/PanelBinder.h"

#include <array>
#include <string>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// The members of the prize wheel's layout (assets/Panels/LotteryPanel.json), bound by child path.
// The wheel ZhuanpanObj carries the eight slot pictures "R1" … "R8" and their counts "Text1" …
// "Text8", so they turn with it; the pointer ZhizhengObj stands above it.
struct LotteryPanelDetail {
    // The line that offers the video spin.
    Text* Title3_Text = nullptr;
    Node* ZhuanpanObj = nullptr;
    Node* ZhizhengObj = nullptr;
    Node* zhizhentop = nullptr;
    std::array<Image*, 8> R_Image{};
    std::array<Text*, 8> Text_Text{};
    Button* Stop_Button = nullptr;
    Image* Stop_Image = nullptr;
    Button* ViewAd_Button = nullptr;
    Button* pay_Button = nullptr;
    Text* Price_Text = nullptr;
    Button* Free_Button = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Title3_Text, "bg_ft/Title3");
        bind(ZhuanpanObj, "bg_ft/ZhuanpanObj");
        bind(ZhizhengObj, "bg_ft/ZhizhengObj");
        bind(zhizhentop, "bg_ft/zhizhentop");
        for (std::size_t i = 0; i < R_Image.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            bind(R_Image[i], "bg_ft/ZhuanpanObj/R" + n);
            bind(Text_Text[i], "bg_ft/ZhuanpanObj/Text" + n);
        }
        bind(Stop_Button, "bg_ft/Stop");
        bind(Stop_Image, "bg_ft/Stop");
        bind(ViewAd_Button, "bg_ft/ViewAd");
        bind(pay_Button, "bg_ft/pay");
        bind(Price_Text, "bg_ft/pay/Price");
        bind(Free_Button, "bg_ft/Free");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

} // namespace sl
