#pragma once

#include "play/GameQuitPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The quit confirmation's layout with its buttons wired to the handlers the dialog overrides.
class GameQuitPanelBase : public PanelBase<GameQuitPanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.QuitButton_Button->onClick = [this] { OnQuitButton(); };
        detail.keepButton_Button->onClick = [this] { OnkeepButton(); };
    }

    virtual void OnQuitButton() {}
    virtual void OnkeepButton() {}
};

} // namespace sl
