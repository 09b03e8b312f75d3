#pragma once

#include "ui/PanelBinder.h"

#include <array>
#include <string>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// One gold-pack line of the shop (BuyGoldeUI_Lgold).
struct GoldLineNodes {
    Node* line = nullptr;
    Image* Icon = nullptr;
    Text* Amount = nullptr;
    Text* Bonus = nullptr;
    Node* LivesIcon = nullptr;
    Text* Lives = nullptr;
    Node* Sale = nullptr;
    Button* BuyButton = nullptr;
    Text* Price = nullptr;
};

// One daily booster offer of the shop (ByGoogleDaoJu).
struct OfferNodes {
    Node* offer = nullptr;
    Image* Icon = nullptr;
    Text* Count = nullptr;
    Text* OldPrice = nullptr;
    Node* Strike = nullptr;
    Button* BuyButton = nullptr;
    Node* GoldIcon = nullptr;
    Text* Price = nullptr;
};

// One gift bundle of the shop.
struct GiftNodes {
    Text* Contents = nullptr;
    Button* BuyButton = nullptr;
    Text* Price = nullptr;
};

// The members of the gold shop's layout (assets/Panels/BuyGoldPanel.json), bound by child path:
// three tabs over three pages (1 gift bundles, 2 gold packs, the ads-free line and the free-gold
// video, 3 the daily booster offers).
struct BuyGoldPanelDetail {
    static constexpr std::size_t kTabs = 3;
    static constexpr std::size_t kLines = 6;
    static constexpr std::size_t kGifts = 3;
    static constexpr std::size_t kOffers = 6;

    Text* Title_Text = nullptr;
    Text* GoldNum_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;
    std::array<Button*, kTabs> Tab_Button{};
    std::array<Node*, kTabs> Page{};
    std::array<GoldLineNodes, kLines> Lines{};
    Node* AdsFree = nullptr;
    Button* AdsFreeBuy_Button = nullptr;
    Text* AdsFreePrice_Text = nullptr;
    Button* VideoButton_Button = nullptr;
    Node* Countdown = nullptr;
    Text* CountdownTime_Text = nullptr;
    std::array<GiftNodes, kGifts> Gifts{};
    std::array<OfferNodes, kOffers> Offers{};
    Text* SoldOut_Text = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(GoldNum_Text, "bg_ft/Gold/GoldNum");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
        for (std::size_t i = 0; i < kTabs; ++i) {
            const std::string n = std::to_string(i + 1);
            bind(Tab_Button[i], "bg_ft/Tab" + n);
            bind(Page[i], "bg_ft/Page" + n);
        }
        for (std::size_t i = 0; i < kLines; ++i) {
            const std::string at = "bg_ft/Page2/Line" + std::to_string(i + 1);
            GoldLineNodes& line = Lines[i];
            bind(line.line, at);
            bind(line.Icon, at + "/Icon");
            bind(line.Amount, at + "/Amount");
            bind(line.Bonus, at + "/Bonus");
            bind(line.LivesIcon, at + "/LivesIcon");
            bind(line.Lives, at + "/Lives");
            bind(line.Sale, at + "/Sale");
            bind(line.BuyButton, at + "/BuyButton");
            bind(line.Price, at + "/BuyButton/Price");
        }
        bind(AdsFree, "bg_ft/Page2/AdsFree");
        bind(AdsFreeBuy_Button, "bg_ft/Page2/AdsFree/BuyButton");
        bind(AdsFreePrice_Text, "bg_ft/Page2/AdsFree/BuyButton/Price");
        bind(VideoButton_Button, "bg_ft/Page2/VideoButton");
        bind(Countdown, "bg_ft/Page2/Countdown");
        bind(CountdownTime_Text, "bg_ft/Page2/Countdown/Time");
        for (std::size_t i = 0; i < kGifts; ++i) {
            const std::string at = "bg_ft/Page1/Gift" + std::to_string(i + 1);
            bind(Gifts[i].Contents, at + "/Contents");
            bind(Gifts[i].BuyButton, at + "/BuyButton");
            bind(Gifts[i].Price, at + "/BuyButton/Price");
        }
        for (std::size_t i = 0; i < kOffers; ++i) {
            const std::string at = "bg_ft/Page3/Offer" + std::to_string(i + 1);
            OfferNodes& offer = Offers[i];
            bind(offer.offer, at);
            bind(offer.Icon, at + "/Icon");
            bind(offer.Count, at + "/Count");
            bind(offer.OldPrice, at + "/OldPrice");
            bind(offer.Strike, at + "/Strike");
            bind(offer.BuyButton, at + "/BuyButton");
            bind(offer.GoldIcon, at + "/BuyButton/GoldIcon");
            bind(offer.Price, at + "/BuyButton/Price");
        }
        bind(SoldOut_Text, "bg_ft/Page3/SoldOut");
    }
};

} // namespace sl
