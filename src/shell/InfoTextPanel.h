#pragma once

#include "ui/PanelBase.h"
#include "ui/PanelBinder.h"

namespace sl {

class Button;

// The members of a page of text (the help, privacy policy, terms of service and messages layouts): its title
// and text come from the layout's language keys; only the close button is the dialog's.
struct InfoTextPanelDetail {
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) { bind(S_CloseButton_Button, "bg_ft/S_CloseButton"); }
};

// A page of text opened from the settings panel or the map's drawer (panel types Help, PrivacyPolicy,
// TermsOfService, Message, each with its own layout) that the close button closes. The messages page
// is the inbox: no rule of the game sends a message yet, so it says there are none.
class InfoTextPanel final : public PanelBase<InfoTextPanelDetail> {
  public:
    void SetAllMemberValue() override;
};

} // namespace sl
