#pragma once

#include "ui/Button.h"
#include "ui/PanelBase.h"
#include "ui/PanelBinder.h"

#include <functional>
#include <memory>

namespace sl {

class DataManager;
class Image;
class PayManager;
class Text;
class UserManager;
struct BuySkillHandOver;

// The members of the offer confirmation's layout (assets/Panels/ReadBuyPanel.json).
struct ReadBuyDetail {
    Text* Name_Text = nullptr;
    Image* Icon_Image = nullptr;
    Text* Count_Text = nullptr;
    Text* Intro_Text = nullptr;
    Button* BuyButton_Button = nullptr;
    Node* GoldIcon = nullptr;
    Text* Price_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Name_Text, "bg_ft/Name");
        bind(Icon_Image, "bg_ft/Icon");
        bind(Count_Text, "bg_ft/Count");
        bind(Intro_Text, "bg_ft/Intro");
        bind(BuyButton_Button, "bg_ft/BuyButton");
        bind(GoldIcon, "bg_ft/BuyButton/GoldIcon");
        bind(Price_Text, "bg_ft/BuyButton/Price");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

// The confirmation of a daily offer (panel type ReadBuy), over the gold shop. Buy pays the offer's
// price in gold (or the second currency), takes the offer off today's slots and grants its items,
// all in one write, then closes itself and the shop. With too little gold it says so.
class ReadBuy final : public PanelBase<ReadBuyDetail> {
  public:
    static inline ReadBuy* panel = nullptr;

    struct Services {
        DataManager& data;
        UserManager& user;
        PayManager* pay = nullptr;
        std::shared_ptr<BuySkillHandOver> handOver;
        // The map redraws its counters.
        std::function<void()> refreshMap;
    };

    explicit ReadBuy(Services services) : services_(std::move(services)) {}
    ~ReadBuy() override;

    void SetAllMemberValue() override;
    void InitUI() override;
    // ReadBuy.Buy: true when the offer was bought.
    bool Buy();
    bool Bought() const { return bought_; }

  private:
    Services services_;
    bool bought_ = false;
};

} // namespace sl
