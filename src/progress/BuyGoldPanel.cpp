/*
 * Writes the gold held into its label at set-up and closes the panel only while it is in front.
 */
#include "progress/BuyGoldPanel.h"

#include "progress/UserManager.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <string>

namespace sl {

void BuyGoldPanel::InitUI() {
    detail.GoldNum_Text->setText(std::to_string(user_.getGold()));
}

void BuyGoldPanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

} // namespace sl
