#pragma once

#include "play/HintPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The level hint's layout with its button wired to the handler the dialog overrides.
class HintPanelBase : public PanelBase<HintPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.OKButton_Button->onClick = [this] { OnOKButton(); };
    }

    virtual void OnOKButton() {}
};

} // namespace sl
