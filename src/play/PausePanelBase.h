#pragma once

#include "play/PausePanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The pause panel's layout with its buttons wired to the handlers the dialog overrides. The resume
// button's handler is OnResumeButton: the framework's OnResume is the hook of a panel uncovered.
class PausePanelBase : public PanelBase<PausePanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.S_Muisc_Button2_Button->onClick = [this] { OnS_Muisc_Button2(); };
        detail.S_Sound_Button2_Button->onClick = [this] { OnS_Sound_Button2(); };
        detail.ResumeButton_Button->onClick = [this] { OnResumeButton(); };
        detail.ResetButton_Button->onClick = [this] { OnReset(); };
        detail.QuitButton_Button->onClick = [this] { OnQuit(); };
    }

    virtual void OnS_Muisc_Button2() {}
    virtual void OnS_Sound_Button2() {}
    virtual void OnResumeButton() {}
    virtual void OnReset() {}
    virtual void OnQuit() {}
};

} // namespace sl
