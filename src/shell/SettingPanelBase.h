/*
 * Routes the clicks of nine buttons to virtual methods, so a dialog deriving from it works with
 * overrides and not with layout members.
 */
#pragma once

#include "shell/SettingPanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The settings panel's layout with its buttons wired to the handlers the dialog overrides.
class SettingPanelBase : public PanelBase<SettingPanelDetail> {
  public:
    void SetAllMemberValue() override {
        // Has to come first: it binds `detail`, whose pointers start out null, and each line below
        // dereferences one of them.
        PanelBase::SetAllMemberValue();
        // The lambda holds only `this`; the virtual call is resolved at the click, so it reaches
        // the most derived override.
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
        detail.MusicButton_Button->onClick = [this] { OnMusicButton(); };
        detail.SoundButton_Button->onClick = [this] { OnSoundButton(); };
        detail.PushToggle_Button->onClick = [this] { OnPushToggle(); };
        detail.LanguageButton_Button->onClick = [this] { OnLanguageButton(); };
        detail.HelpButton_Button->onClick = [this] { OnHelpButton(); };
        detail.PrivacyButton_Button->onClick = [this] { OnPrivacyButton(); };
        detail.TermsButton_Button->onClick = [this] { OnTermsButton(); };
        detail.SupportButton_Button->onClick = [this] { OnSupportButton(); };
    }

    // The empty bodies let a dialog override just the buttons it serves.
    virtual void OnS_CloseButton() {}
    virtual void OnMusicButton() {}
    virtual void OnSoundButton() {}
    virtual void OnPushToggle() {}
    virtual void OnLanguageButton() {}
    virtual void OnHelpButton() {}
    virtual void OnPrivacyButton() {}
    virtual void OnTermsButton() {}
    virtual void OnSupportButton() {}
};

} // namespace sl
