/*
 * Sells one pack of the booster chosen in DataManager. InitUI settles which booster that is, and
 * the price, the texts and the purchase all follow from it. A tap on buy either leads to the gold
 * shop, after which OnResume redraws the gold, or pays, reports the purchase and closes the panel.
 */
#include "progress/BuySkillPanel.h"

#include "data/DataManager.h"
#include "platform/AnalyticsSink.h"
#include "progress/UserManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <string>

namespace sl {

BuySkillPanel::~BuySkillPanel() {
    // A newer panel may have registered itself in the meantime, so the pointer is cleared only
    // while it is this panel's own.
    if (panel == this)
        panel = nullptr;
}

int BuySkillPanel::PriceOf(Put_SkillType type) {
    const BoosterInfo* booster = boosterOf(type);
    return booster ? booster->packPrice : 0;
}

void BuySkillPanel::InitUI() {
    panel = this;
    type_ = static_cast<Put_SkillType>(services_.data.OpenBuySkillSwitchIconType);
    const BoosterInfo* booster = boosterOf(type_);
    if (booster == nullptr) {
        // Nothing to sell: the shop was opened without a booster.
        type_ = Put_SkillType::NONE;
        // The labels keep their layout texts, and NONE makes OnBuyButton ignore taps.
        return;
    }
    const std::string number = std::to_string(booster->boosterNumber);
    detail.Icon_Image->setSprite("Img/ShowIcon/boosters_icon_" + number);
    detail.Name_Text->setText(languageText("BeibaiName" + number));
    detail.Remark_Text->setText(languageText("BeibaiRemark" + number));
    detail.Count_Text->setText("x" + std::to_string(kPack));
    detail.Price_Text->setText(std::to_string(PriceOf(type_)));
    showGold();
}

void BuySkillPanel::showGold() {
    detail.GoldNum_Text->setText(std::to_string(services_.user.getGold()));
}

void BuySkillPanel::OnBuyButton() {
    // type_ differs from NONE only once InitUI has found its booster, so the unchecked boosterOf
    // further down is not null.
    if (bought_ || !inFront() || type_ == Put_SkillType::NONE)
        return;
    const int price = PriceOf(type_);
    if (!services_.user.hasGold(price)) {
        ui().OpenPanel(UIPanelType::BuyGold);
        return;
    }
    // Set before paying and not reset, so a second tap while the panel closes cannot pay twice.
    bought_ = true;
    services_.user.buySkill(price, kPack, type_);
    showGold();
    const int number = boosterOf(type_)->boosterNumber;
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ShowProp({number}, {kPack});
    if (services_.onBought)
        services_.onBought(type_);
    services_.analytics.event("Buyprops:Type_" + std::to_string(number) + ":Level_" +
                              std::to_string(services_.data.iSelectNowLv));
    ui().ClosePanel(true, false);
}

void BuySkillPanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

void BuySkillPanel::OnResume() {
    showGold();
}

} // namespace sl
