#pragma once

#include "progress/ChallengePanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The daily-task panel's layout with its buttons wired to the handlers the dialog overrides: each
// entry's claim (Btn1) and replace (Btn2) button, by entry 0 … 2.
class ChallengePanelBase : public PanelBase<ChallengePanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
        for (std::size_t i = 0; i < detail.objs.size(); ++i) {
            detail.objs[i].Btn1_Button->onClick = [this, i] { OnBtn1(i); };
            detail.objs[i].Btn2_Button->onClick = [this, i] { OnBtn2(i); };
        }
    }

    virtual void OnS_CloseButton() {}
    virtual void OnBtn1(std::size_t entry) { (void)entry; }
    virtual void OnBtn2(std::size_t entry) { (void)entry; }
};

} // namespace sl
