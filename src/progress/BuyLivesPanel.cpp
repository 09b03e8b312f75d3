/*
 * Puts on screen what BuyLivesLogic decides: opening and refilling each ask logic_ for a result,
 * which is then turned into label texts, a toast, the gold shop or a close. The panel works out no
 * lives or gold itself; it only passes on the outcome.
 */
#include "progress/BuyLivesPanel.h"

#include "data/DataManager.h"
#include "platform/Log.h"
#include "progress/LivesRules.h"
#include "ui/GameController.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

BuyLivesPanel::BuyLivesPanel(DataManager& data, UserManager& user, const DeviceClock& clock)
    : data_(data), logic_(user, data.DB(), clock) {}

void BuyLivesPanel::InitUI() {
    data_.bBuyLivesUI = false;
    const BuyLivesLogic::Opening opening = logic_.InitUI();
    detail.LivesNum_Text->setText(opening.lives);
    detail.Price_Text->setText(std::to_string(LivesRules::RefillPrice));
    if (!opening.toast.empty())
        toast(opening.toast);
    if (opening.closeAtOnce)
        closeSelf();
}

void BuyLivesPanel::LoadStar() {
    detail.LivesNum_Text->setText(logic_.LoadStar());
}

void BuyLivesPanel::OnRetryt_BUtton() {
    // A tap that arrives while another panel covers this one is dropped before the logic can act
    // on it.
    if (!inFront())
        return;
    const BuyLivesLogic::RefillResult result = logic_.OnRetryt_BUtton();
    switch (result.outcome) {
    case BuyLivesLogic::Refill::Refilled:
        LoadStar();
        closeSelf();
        break;
    case BuyLivesLogic::Refill::OpenShop:
        // The panel stays open under the shop, and OnResume decides whether it closes afterwards.
        ui().OpenPanel(UIPanelType::BuyGold);
        break;
    case BuyLivesLogic::Refill::AlreadyFull:
        toast(result.toast);
        closeSelf();
        break;
    }
}

void BuyLivesPanel::OnS_CloseButton() {
    closeSelf();
}

void BuyLivesPanel::OnResume() {
    if (BuyLivesLogic::closesWhenUncovered())
        closeSelf();
}

void BuyLivesPanel::closeSelf() {
    // ClosePanel is not told which panel to close, so it is called only while this one is in
    // front.
    if (inFront())
        ui().ClosePanel(true, false);
}

// The toasts are keyed by their message in the language table.
void BuyLivesPanel::toast(const std::string& key) const {
    if (GameController::Instance)
        GameController::Instance->ShowToast(languageText(key));
    else
        Log::get().warn("BuyLivesPanel: no game controller to show the toast \"{}\"", key);
}

} // namespace sl
