#pragma once

#include "play/LoseBuyStepPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The continue offer's layout with its buttons wired to the handlers the dialog overrides.
class LoseBuyStepPanelBase : public PanelBase<LoseBuyStepPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.Pay_Btn_Button->onClick = [this] { OnBuy_Button(); };
        detail.FreeBtn_Button->onClick = [this] { OnFreeBtn(); };
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
    }

    // Pay gold for the moves.
    virtual void OnBuy_Button() {}
    // Watch a video for the moves.
    virtual void OnFreeBtn() {}
    // Decline.
    virtual void OnS_CloseButton() {}
};

} // namespace sl
