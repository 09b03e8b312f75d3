#pragma once

#include "progress/FreeDropsPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The new-booster notice's layout with its button wired to the handler the dialog overrides.
class FreeDropsPanelBase : public PanelBase<FreeDropsPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.OkButton_Button->onClick = [this] { OnOkButton(); };
    }

    virtual void OnOkButton() {}
};

} // namespace sl
