#pragma once

#include "shell/SelectLanguagePanelDetail.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"

namespace sl {

// The language panel's layout with its toggles and close button wired to the dialog's handlers.
class SelectLanguagePanelBase : public PanelBase<SelectLanguagePanelDetail> {
  public:
    void SetAllMemberValue() override {
        PanelBase::SetAllMemberValue();
        detail.S_CloseButton_Button->onClick = [this] { OnS_CloseButton(); };
        for (LanguageType type : allLanguageTypes())
            detail.Toggle_Button.at(static_cast<std::size_t>(type))->onClick = [this, type] {
                OnToggle(type);
            };
    }

    virtual void OnS_CloseButton() {}
    // A language's toggle was tapped.
    virtual void OnToggle(LanguageType type) { (void)type; }
};

} // namespace sl
