#pragma once

#include "play/LosePanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The lose panel's layout with its buttons wired to the handlers the dialog overrides.
class LosePanelBase : public PanelBase<LosePanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.Retryt_Button_Button->onClick = [this] { OnRetryt_Button(); };
        detail.Retryt_Button2_Button->onClick = [this] { OnRetryt_Button2(); };
        detail.RestreBtn_Button->onClick = [this] { OnRestreBtn(); };
        detail.MskBG_Button->onClick = [this] { OnMskBG(); };
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
    }

    // The two restart buttons (one alone, one beside the free-booster button).
    virtual void OnRetryt_Button() {}
    virtual void OnRetryt_Button2() {}
    // The free-booster replay.
    virtual void OnRestreBtn() {}
    // A tap on the dimming mask of the first loss.
    virtual void OnMskBG() {}
    // Leave to the map.
    virtual void OnS_CloseButton() {}
};

} // namespace sl
