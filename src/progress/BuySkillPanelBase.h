#pragma once

#include "progress/BuySkillPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The booster shop's layout with its buttons wired to the handlers the dialog overrides.
class BuySkillPanelBase : public PanelBase<BuySkillPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.BuyButton_Button->onClick = [this] { OnBuyButton(); };
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
    }

    virtual void OnBuyButton() {}
    virtual void OnS_CloseButton() {}
};

} // namespace sl
