#pragma once

#include "play/ExitPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The leave confirmation's layout with its buttons wired to the handlers the dialog overrides.
class ExitPanelBase : public PanelBase<ExitPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.S_Close_Button_Button->onClick = [this] { OnS_Close_Button(); };
        detail.Continue_Button_Button->onClick = [this] { OnContinue_Button(); };
        detail.Sure_Button_Button->onClick = [this] { OnSure_Button(); };
    }

    virtual void OnS_Close_Button() {}
    virtual void OnContinue_Button() {}
    virtual void OnSure_Button() {}
};

} // namespace sl
