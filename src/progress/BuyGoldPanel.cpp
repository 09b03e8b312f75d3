/*
 * Runs the gold shop: fills its pages on opening and turns taps into store purchases, a video or
 * an offer confirmation. InitUI fills everything through the show methods, while OnResume
 * refreshes only the gold and the offers. Store products all pass through buy to the PayManager,
 * which may be null; price labels then use the table's own price. A booster offer travels to its
 * confirmation in the shared BuySkillHandOver record. The video cool-down is drawn by a coroutine,
 * and counting_ keeps a second one from starting.
 */
#include "progress/BuyGoldPanel.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "progress/BuyGoldeUI_Lgold.h"
#include "progress/BuySkillHandOver.h"
#include "progress/TimeFormat.h"
#include "progress/UserManager.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <string>

namespace sl {

namespace {

// Tabs count from 1, so tab 2 is index 1 in Tab_Button and Page.
constexpr int kOpeningTab = 2;
constexpr int kBoostersPerLine = 3;
constexpr const char* kTabOn = "UI/button/yellow";
constexpr const char* kTabOff = "UI/button/grey";

} // namespace

BuyGoldPanel::BuyGoldPanel(Services services) : services_(std::move(services)) {}

BuyGoldPanel::~BuyGoldPanel() {
    // The callback registered in InitUI captures this, so it is replaced by an empty one before
    // the panel is gone.
    if (services_.pay)
        services_.pay->SetVideoReward(kVideoPlace, {});
    if (panel == this)
        panel = nullptr;
}

void BuyGoldPanel::InitUI() {
    panel = this;
    OnTab(kOpeningTab);
    if (services_.pay)
        services_.pay->RequestPrices();
    showGold();
    showGifts();
    showLines();
    showVideoButton();
    if (services_.pay) {
        videos_ = services_.pay->ListenForPlace(indexads, kVideoPlace);
        // The reward is given even when the shop is no longer in front; only the closing depends
        // on that.
        services_.pay->SetVideoReward(kVideoPlace, [this] {
            services_.pay->NextCatalogueReward();
            if (inFront())
                ui().ClosePanel(true, false);
        });
    }
    // Last: a broken offer row stops only the offers' page.
    showOffers();
}

// OnOffer opens another panel from here, so the gold and the offers are read again when the shop
// resumes.
void BuyGoldPanel::OnResume() {
    showGold();
    showOffers();
}

void BuyGoldPanel::OnExit() {
    if (services_.data.ChangeSceneType == EnumSceneType::GameScene && services_.onLeave)
        services_.onLeave();
}

void BuyGoldPanel::showGold() {
    detail.GoldNum_Text->setText(std::to_string(services_.user.getGold()));
}

void BuyGoldPanel::OnTab(int tab) {
    // A number outside 1 to 3 is ignored and the current page stays.
    if (tab < 1 || tab > static_cast<int>(BuyGoldPanelDetail::kTabs))
        return;
    tab_ = tab;
    for (std::size_t i = 0; i < BuyGoldPanelDetail::kTabs; ++i) {
        const bool on = static_cast<int>(i) + 1 == tab;
        detail.Page[i]->visible = on;
        detail.Tab_Button[i]->node().picture = on ? kTabOn : kTabOff;
    }
}

void BuyGoldPanel::showOffers() {
    // Offer i is drawn in row i, and OnOffer uses the same index to find what was tapped, so the
    // list and the rows must be updated together. Rows beyond the last offer are hidden.
    offers_ = DailyOffers::Today(services_.data.DB(), services_.data.dDataBuyDaojuGoogle,
                                 DailyOffers::DayOfMonth(services_.clock.dayStamp()), services_.random);
    for (std::size_t i = 0; i < detail.Offers.size(); ++i) {
        OfferNodes& nodes = detail.Offers[i];
        nodes.offer->visible = i < offers_.size();
        if (i >= offers_.size())
            continue;
        // ByGoogleDaoJu.SetType: the picture, the count and the price (both prices on the first).
        const DailyOffer& offer = offers_[i];
        nodes.Icon->setSprite("Img/ShowIcon/boosters_icon_" + std::to_string(offer.item));
        nodes.Count->setText("x" + std::to_string(offer.count));
        nodes.OldPrice->node().visible = offer.firstOfDay();
        nodes.Strike->visible = offer.firstOfDay();
        nodes.OldPrice->setText(std::to_string(offer.price));
        // An offer in the second currency has neither a gold icon nor a price text; the others
        // show what is really charged, not the table price.
        nodes.GoldIcon->visible = !offer.secondCurrency;
        nodes.Price->setText(offer.secondCurrency ? "" : std::to_string(offer.charged()));
    }
    detail.SoldOut_Text->node().visible = offers_.empty();
}

void BuyGoldPanel::showGifts() {
    for (std::size_t i = 0; i < detail.Gifts.size(); ++i) {
        const std::string key = kGifts[i];
        const DataTable& payGold = services_.data.dDataPayGold;
        // The table price is the fallback given to PriceText, and the whole label when there is no
        // PayManager.
        const std::string fallback = "$" + payGold.get(key, "money");
        detail.Gifts[i].Price->setText(services_.pay ? services_.pay->PriceText(key, fallback) : fallback);
        // Three boosters to a line, so that a line breaks between two of them and not inside one.
        std::string contents;
        // Counts the boosters written, not the columns visited, so a skipped one leaves no gap.
        // The first gets no separator, the second and third two spaces, and the fourth a line
        // break, since 3 % 3 is 0.
        int listed = 0;
        for (const auto& [column, item] :
             {std::pair{"spoon", 1}, {"xipai", 2}, {"brush", 3}, {"dropper", 4}, {"cream", 5}}) {
            const std::string count = payGold.get(key, column);
            if (count.empty() || count == "0")
                continue;
            contents += (listed == 0                      ? ""
                         : listed % kBoostersPerLine == 0 ? "\n"
                                                          : "  ") +
                        languageText("BeibaiName" + std::to_string(item)) + " x" + count;
            ++listed;
        }
        const std::string gold = payGold.get(key, "Gold");
        detail.Gifts[i].Contents->setText(languageText("BeibaiName6") + " x" + gold + "\n" + contents);
    }
}

void BuyGoldPanel::showLines() {
    // InitGoldUI returns the product key of the line it fills. Keeping the key at the line's index
    // makes OnGoldLine buy what that line shows.
    for (std::size_t i = 0; i < detail.Lines.size(); ++i)
        lineProducts_[i] = BuyGoldeUI_Lgold::InitGoldUI(detail.Lines[i], services_.data.dDataBuyGold,
                                                        kLineRows[i], services_.pay);
    const bool adsFreeBought = services_.data.GetDBKey(DbKeys::db_ADHGFree, 0) == 1;
    detail.AdsFree->visible = !adsFreeBought;
    const std::string fallback = "$" + services_.data.dDataPayGold.get(kAdsFree, "money");
    detail.AdsFreePrice_Text->setText(services_.pay ? services_.pay->PriceText(kAdsFree, fallback)
                                                    : fallback);
}

void BuyGoldPanel::showVideoButton() {
    const bool resting = services_.user.GetAdNeedTime() > 0;
    detail.VideoButton_Button->node().visible = !resting;
    detail.Countdown->visible = resting;
    // The flag is set before the start, so a further call during the countdown only updates
    // visibility.
    if (resting && !counting_) {
        counting_ = true;
        sequences().start(countdown());
    }
}

// The free-gold button rests while the free videos cool down, showing the time left each second.
Sequence BuyGoldPanel::countdown() {
    // The loop still runs at 0, so zero is displayed too, and ends once the time is negative. The
    // button's own test is > 0, so it comes back then.
    while (services_.user.GetAdNeedTime() >= 0) {
        detail.CountdownTime_Text->setText(TimeFormat::MinutesSeconds(services_.user.GetAdNeedTime()));
        co_await Wait{1};
    }
    // Cleared before showVideoButton, which could not start a new countdown otherwise.
    counting_ = false;
    showVideoButton();
}

void BuyGoldPanel::buy(const std::string& product) {
    // Taps do nothing while another panel is in front or when there is no PayManager.
    if (!inFront() || !services_.pay)
        return;
    services_.pay->BuyProduct(product);
}

void BuyGoldPanel::OnGoldLine(std::size_t line) {
    if (line < lineProducts_.size())
        buy(lineProducts_[line]);
}

void BuyGoldPanel::OnGift(std::size_t gift) {
    if (gift < kGifts.size())
        buy(kGifts[gift]);
}

void BuyGoldPanel::OnAdsFree() {
    // showLines hides this line when the ads-free flag is 1, so its visibility stands in for that
    // check.
    if (detail.AdsFree->visible)
        buy(kAdsFree);
}

void BuyGoldPanel::OnOffer(std::size_t index) {
    if (!inFront() || index >= offers_.size() || !services_.handOver)
        return;
    // The record is overwritten whole before ReadBuy opens, so no field of an earlier offer
    // remains. Its price is charged(), which takes the first offer's reduction into account.
    const DailyOffer& offer = offers_[index];
    if (services_.playSound)
        services_.playSound("button");
    *services_.handOver = BuySkillHandOver{.BuySkillId = offer.row,
                                           .BuySkillIndex = offer.item,
                                           .BuySkillCount = offer.count,
                                           .BuySkillMoney = offer.charged(),
                                           .bBuySkillType = offer.secondCurrency,
                                           .BuySkillName = offer.name,
                                           .BuySkillIntro = offer.intro};
    ui().OpenPanel(UIPanelType::ReadBuy);
}

void BuyGoldPanel::OnVideoButton() {
    // The cool-down is tested again because the button's visibility dates from the last
    // showVideoButton call.
    if (!inFront() || !services_.pay || services_.user.GetAdNeedTime() > 0)
        return;
    if (!services_.pay->IsVideoReady())
        return;
    indexads = 1;
    services_.pay->PlayVideo(kVideoPlace);
}

void BuyGoldPanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

} // namespace sl
