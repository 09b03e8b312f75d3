#pragma once

#include "progress/LotteryPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The prize wheel's layout with its buttons wired to the handlers the dialog overrides.
class LotteryPanelBase : public PanelBase<LotteryPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.Stop_Button->onClick = [this] { OnStop_Button(); };
        detail.ViewAd_Button->onClick = [this] { OnViewAd_Button(); };
        detail.pay_Button->onClick = [this] { Onpay_Button(); };
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
    }

    virtual void OnStop_Button() {}
    virtual void OnViewAd_Button() {}
    virtual void Onpay_Button() {}
    virtual void OnS_CloseButton() {}
};

} // namespace sl
