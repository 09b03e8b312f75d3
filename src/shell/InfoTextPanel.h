#pragma once

#include "ui/PanelBase.h"
#include "ui/PanelBinder.h"

namespace sl {

class Button;

// The members of a page of text (the help, privacy policy and terms of service layouts): its title
// and text come from the layout's language keys; only the close button is the dialog's.
struct InfoTextPanelDetail {
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) { bind(S_CloseButton_Button, "bg_ft/S_CloseButton"); }
};

// A page of text opened from the settings panel (panel types Help, PrivacyPolicy, TermsOfService,
// each with its own layout) that the close button closes.
class InfoTextPanel final : public PanelBase<InfoTextPanelDetail> {
  public:
    void SetAllMemberValue() override;
};

} // namespace sl
