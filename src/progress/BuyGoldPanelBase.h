#pragma once

#include "progress/BuyGoldPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The gold shop's layout with its buttons wired to the handlers the dialog overrides.
class BuyGoldPanelBase : public PanelBase<BuyGoldPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
    }

    virtual void OnS_CloseButton() {}
};

} // namespace sl
