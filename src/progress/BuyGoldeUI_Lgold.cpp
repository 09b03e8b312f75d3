/*
 * Fills one gold-pack line from its table row and returns the product key for buying it. The row's
 * remark selects the amount, bonus and lives texts from a fixed table.
 */
#include "progress/BuyGoldeUI_Lgold.h"

#include "data/DataTable.h"
#include "platform/Node.h"
#include "progress/BuyGoldPanelDetail.h"
#include "progress/PayManager.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sl {

namespace {

struct RemarkRow {
    const char* remark;
    BuyGoldeUI_Lgold::Remark shown;
};
// In each row the amount and the bonus add up to the remark, as in 600 + 60 = 660.
const std::array<RemarkRow, 6> kRemarks{{
    {"100", {"100", "0", "0H"}},
    {"330", {"300", "30", "0H"}},
    {"660", {"600", "60", "0.5H"}},
    {"1320", {"1200", "120", "1H"}},
    {"4400", {"4000", "400", "2H"}},
    {"8800", {"8000", "800", "5H"}},
}};

} // namespace

BuyGoldeUI_Lgold::Remark BuyGoldeUI_Lgold::RemarkOf(const std::string& remark) {
    for (const RemarkRow& row : kRemarks)
        if (remark == row.remark)
            return row.shown;
    // An unknown remark shows 0 and +0, and its empty lives text leaves the label unchanged.
    return {"0", "0", ""};
}

std::string BuyGoldeUI_Lgold::InitGoldUI(GoldLineNodes& line, const DataTable& buyGold,
                                         const std::string& row, const PayManager* pay) {
    std::string key = buyGold.get(row, "PayKey");
    // The lower-case key serves both the price lookup and the purchase. tolower needs the unsigned
    // char, as negative values are undefined for it.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string fallback = buyGold.get(row, "EnglishiMoney");
    line.Price->setText(pay ? pay->PriceText(key, fallback) : fallback);
    line.Sale->visible = buyGold.get(row, "tip") == "1";
    line.Icon->setSprite("UI/shop/pack_" + buyGold.get(row, "iconType"));
    const Remark remark = RemarkOf(buyGold.get(row, "remark"));
    line.Amount->setText(remark.amount);
    line.Bonus->setText("+" + remark.bonus);
    if (!remark.lives.empty())
        line.Lives->setText(remark.lives);
    // Reads the label, not remark.lives, so after an empty lives text the label's existing text
    // decides.
    const bool lives = line.Lives->text() != "0H";
    line.Lives->node().visible = lives;
    line.LivesIcon->visible = lives;
    return key;
}

} // namespace sl
