#pragma once

#include "play/UnlookPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The booster-unlocked panel's layout with its claim button wired to the handler.
class UnlookPanelBase : public PanelBase<UnlookPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.S_ClaimButton_Button->onClick = [this] { OnS_ClaimButton(); };
    }

    virtual void OnS_ClaimButton() {}
};

} // namespace sl
