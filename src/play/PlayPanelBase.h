#pragma once

#include "play/PlayPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The level panel's layout with its buttons wired to the handlers the dialog overrides; the three
// booster buttons are wired by their SkillPlayBtn.
class PlayPanelBase : public PanelBase<PlayPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.StartButton_Button->onClick = [this] { OnStartButton(); };
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
    }

    virtual void OnStartButton() {}
    virtual void OnS_CloseButton() {}
};

} // namespace sl
