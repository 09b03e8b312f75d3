/*
 * Shows a booster's picture and count, taken from the static fields when InitUI runs, and lets
 * both buttons close the notice.
 */
#include "progress/FreeDropsPanel.h"

#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <string>

namespace sl {

void FreeDropsPanel::SetAllMemberValue() {
    PanelBase::SetAllMemberValue();
    const auto close = [this] {
        // A press does nothing unless this notice is the front panel.
        if (inFront())
            ui().ClosePanel(true, false);
    };
    detail.OkButton_Button->onClick = close;
    detail.S_CloseButton_Button->onClick = close;
}

void FreeDropsPanel::InitUI() {
    detail.Icon_Image->setSprite("Img/ShowIcon/boosters_icon_" + std::to_string(FreeDropsID));
    detail.Count_Text->setText("X" + std::to_string(FreeDropsCount));
}

} // namespace sl
