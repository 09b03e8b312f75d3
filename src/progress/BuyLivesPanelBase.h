#pragma once

#include "progress/BuyLivesPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The lives panel's layout with its buttons wired to the handlers the dialog overrides.
class BuyLivesPanelBase : public PanelBase<BuyLivesPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.Retryt_BUtton_Button->onClick = [this] { OnRetryt_BUtton(); };
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
    }

    // The refill button.
    virtual void OnRetryt_BUtton() {}
    virtual void OnS_CloseButton() {}
};

} // namespace sl
