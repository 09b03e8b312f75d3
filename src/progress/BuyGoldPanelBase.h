/*
 * Routes the gold shop's button taps to virtual handlers that a derived panel overrides.
 * SetAllMemberValue gives each button a lambda, which holds its element's index by value where the
 * button belongs to a group.
 */
#pragma once

#include "progress/BuyGoldPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The gold shop's layout with its buttons wired to the handlers the dialog overrides.
class BuyGoldPanelBase : public PanelBase<BuyGoldPanelDetail> {
  public:
    void SetAllMemberValue() override {
        // Must come first: the lines below dereference the buttons in detail.
        PanelBase::SetAllMemberValue();
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
        // Tabs are passed counted from 1, the other groups from 0: the third tab calls OnTab(3),
        // the third gift OnGift(2).
        for (std::size_t i = 0; i < detail.Tab_Button.size(); ++i)
            detail.Tab_Button[i]->onClick = [this, i] { OnTab(static_cast<int>(i) + 1); };
        for (std::size_t i = 0; i < detail.Lines.size(); ++i)
            detail.Lines[i].BuyButton->onClick = [this, i] { OnGoldLine(i); };
        for (std::size_t i = 0; i < detail.Gifts.size(); ++i)
            detail.Gifts[i].BuyButton->onClick = [this, i] { OnGift(i); };
        for (std::size_t i = 0; i < detail.Offers.size(); ++i)
            detail.Offers[i].BuyButton->onClick = [this, i] { OnOffer(i); };
        detail.AdsFreeBuy_Button->onClick = [this] { OnAdsFree(); };
        detail.VideoButton_Button->onClick = [this] { OnVideoButton(); };
    }

    // The empty bodies let a tap without an override do nothing.
    virtual void OnS_CloseButton() {}
    virtual void OnTab(int) {}
    virtual void OnGoldLine(std::size_t) {}
    virtual void OnGift(std::size_t) {}
    virtual void OnOffer(std::size_t) {}
    virtual void OnAdsFree() {}
    virtual void OnVideoButton() {}
};

} // namespace sl
