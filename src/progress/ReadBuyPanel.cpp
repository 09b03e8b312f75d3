/*
 * Shows one daily offer and sells it at most once. InitUI fills the layout from the shared
 * hand-over, and Buy reads the same hand-over again, checks the balance, then charges and grants
 * inside one store transaction. Refreshing the map and closing panels come after that, when the
 * purchase has been stored.
 */
#include "progress/ReadBuyPanel.h"

#include "data/DataManager.h"
#include "platform/Node.h"
#include "progress/BuySkillHandOver.h"
#include "progress/DailyOffers.h"
#include "progress/PayManager.h"
#include "progress/UserManager.h"
#include "ui/GameController.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <string>

namespace sl {

namespace {

// Prices of five digits and more move left to keep clear of the button's edge.
constexpr int kLongPrice = 9999;
constexpr float kLongPriceShift = 30;

} // namespace

ReadBuy::~ReadBuy() {
    // A newer panel may have registered itself in InitUI already; its pointer must survive this
    // one's end.
    if (panel == this)
        panel = nullptr;
}

void ReadBuy::SetAllMemberValue() {
    // The button members start out null, so they have to be bound by the time this call returns.
    PanelBase::SetAllMemberValue();
    detail.BuyButton_Button->onClick = [this] { Buy(); };
    detail.S_CloseButton_Button->onClick = [this] {
        if (inFront())
            ui().ClosePanel(true, false);
    };
}

void ReadBuy::InitUI() {
    panel = this;
    // The hand-over must be set before the panel is set up.
    const BuySkillHandOver& offer = *services_.handOver;
    detail.Name_Text->setText(languageText(offer.BuySkillName));
    detail.Intro_Text->setText(languageText(offer.BuySkillIntro));
    detail.Icon_Image->setSprite("Img/ShowIcon/boosters_icon_" + std::to_string(offer.BuySkillIndex));
    detail.Count_Text->setText("x" + std::to_string(offer.BuySkillCount));
    detail.Price_Text->setText(std::to_string(offer.BuySkillMoney));
    // A true bBuySkillType means a price in the second currency, so the gold icon is hidden.
    detail.GoldIcon->visible = !offer.bBuySkillType;
    if (offer.BuySkillMoney > kLongPrice) {
        // 9999 stays in place and 10000 moves. The shift is relative, so a second run on the same
        // nodes would add another 30.
        detail.Price_Text->node().position.x -= kLongPriceShift;
        detail.GoldIcon->position.x -= kLongPriceShift;
    }
}

bool ReadBuy::Buy() {
    if (bought_ || !inFront() || !services_.handOver)
        return false;
    // A copy, so the price checked is also the price charged.
    const BuySkillHandOver offer = *services_.handOver;
    UserManager& user = services_.user;
    if (offer.bBuySkillType) {
        if (user.GetcnGb() < offer.BuySkillMoney)
            return false;
    } else if (!user.hasGold(offer.BuySkillMoney)) {
        if (GameController::Instance)
            GameController::Instance->ShowToast(languageText("Gold_Less"));
        return false;
    }
    // The price, the offer taken off today's slots and its items: one write of the save.
    DbKeyStore& db = services_.data.DB();
    db.store().transaction([&] {
        if (offer.bBuySkillType) {
            user.UsecnGb(offer.BuySkillMoney);
        } else {
            user.delGold(offer.BuySkillMoney);
            DailyOffers::MarkBought(db, offer.BuySkillId);
        }
        if (services_.pay)
            services_.pay->buyForID(offer.BuySkillIndex, offer.BuySkillCount);
    });
    // Set after the transaction: an exception thrown out of it leaves the offer open to another
    // try.
    bought_ = true;
    if (services_.refreshMap)
        services_.refreshMap();
    // The confirmation leaves, and the shop under it with it.
    ui().ClosePanel(true, false);
    if (ui().Top() && ui().Top()->GetUIPanelType() == UIPanelType::BuyGold)
        ui().ClosePanel(true, false);
    return true;
}

} // namespace sl
