#pragma once

#include "progress/RateUsPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The rate prompt's layout with its two buttons wired to the handlers the dialog overrides.
class RateUsPanelBase : public PanelBase<RateUsPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.RateButton_Button->onClick = [this] { OnRateButton(); };
        detail.LaterButton_Button->onClick = [this] { OnLaterButton(); };
    }

    virtual void OnRateButton() {}
    virtual void OnLaterButton() {}
};

} // namespace sl
