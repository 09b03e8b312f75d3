#pragma once

#include "progress/SignPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The sign-in panel's layout with its buttons wired to the handlers the dialog overrides: a tap on
// a day slot tries to claim that day.
class SignPanelBase : public PanelBase<SignPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
        detail.ContinueButton_Button->onClick = [this] { OnContinue_Button(); };
        for (std::size_t i = 0; i < detail.slots.size(); ++i)
            detail.slots[i].btn_Button->onClick = [this, day = static_cast<int>(i) + 1] {
                OnDay_Button(day);
            };
    }

    virtual void OnS_CloseButton() {}
    virtual void OnContinue_Button() {}
    virtual void OnDay_Button(int iDay) { (void)iDay; }
};

} // namespace sl
