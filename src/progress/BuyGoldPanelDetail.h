#pragma once

#include "ui/PanelBinder.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// Binds the children of one numbered element of the layout ("bg_ft/Page2/Line3"): "" is the element
// itself, other paths are below it.
class BindBelow final {
  public:
    BindBelow(const PanelBinder& bind, std::string at) : bind_(bind), at_(std::move(at)) {}
    template <class Member>
    void operator()(Member*& member, std::string_view child) const {
        bind_(member, child.empty() ? at_ : at_ + "/" + std::string(child));
    }

  private:
    const PanelBinder& bind_;
    std::string at_;
};

// Each element of `all` bound below `prefix` + its number, counted from 1.
template <class Nodes, std::size_t N>
void bindNumbered(const PanelBinder& bind, std::array<Nodes, N>& all, const std::string& prefix) {
    for (std::size_t i = 0; i < N; ++i)
        all[i].Bind(BindBelow(bind, prefix + std::to_string(i + 1)));
}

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

    void Bind(const BindBelow& bind) {
        bind(line, "");
        bind(Icon, "Icon");
        bind(Amount, "Amount");
        bind(Bonus, "Bonus");
        bind(LivesIcon, "LivesIcon");
        bind(Lives, "Lives");
        bind(Sale, "Sale");
        bind(BuyButton, "BuyButton");
        bind(Price, "BuyButton/Price");
    }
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

    void Bind(const BindBelow& bind) {
        bind(offer, "");
        bind(Icon, "Icon");
        bind(Count, "Count");
        bind(OldPrice, "OldPrice");
        bind(Strike, "Strike");
        bind(BuyButton, "BuyButton");
        bind(GoldIcon, "BuyButton/GoldIcon");
        bind(Price, "BuyButton/Price");
    }
};

// One gift bundle of the shop.
struct GiftNodes {
    Text* Contents = nullptr;
    Button* BuyButton = nullptr;
    Text* Price = nullptr;

    void Bind(const BindBelow& bind) {
        bind(Contents, "Contents");
        bind(BuyButton, "BuyButton");
        bind(Price, "BuyButton/Price");
    }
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
        bindNumbered(bind, Lines, "bg_ft/Page2/Line");
        bind(AdsFree, "bg_ft/Page2/AdsFree");
        bind(AdsFreeBuy_Button, "bg_ft/Page2/AdsFree/BuyButton");
        bind(AdsFreePrice_Text, "bg_ft/Page2/AdsFree/BuyButton/Price");
        bind(VideoButton_Button, "bg_ft/Page2/VideoButton");
        bind(Countdown, "bg_ft/Page2/Countdown");
        bind(CountdownTime_Text, "bg_ft/Page2/Countdown/Time");
        bindNumbered(bind, Gifts, "bg_ft/Page1/Gift");
        bindNumbered(bind, Offers, "bg_ft/Page3/Offer");
        bind(SoldOut_Text, "bg_ft/Page3/SoldOut");
    }
};

} // namespace sl
