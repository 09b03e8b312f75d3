/*
 * Wires the page's close button, which acts only while the page is in front.
 */
#include "shell/InfoTextPanel.h"

#include "ui/Button.h"
#include "ui/UI.h"

namespace sl {

void InfoTextPanel::SetAllMemberValue() {
    PanelBase::SetAllMemberValue();
    detail.S_CloseButton_Button->onClick = [this] {
        if (inFront())
            ui().ClosePanel(true, false);
    };
}

} // namespace sl
