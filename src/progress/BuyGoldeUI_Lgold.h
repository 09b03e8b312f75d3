#pragma once

#include <string>

namespace sl {

class DataTable;
class PayManager;
struct GoldLineNodes;

// One gold-pack line of the shop, drawn from a "BuyGold" row.
struct BuyGoldeUI_Lgold {
    // What a pack's "remark" shows: the gold, the bonus and the infinite-lives label; for another
    // code "0", "0" and nothing (the label keeps what it showed).
    struct Remark {
        std::string amount;
        std::string bonus;
        std::string lives;
    };
    static Remark RemarkOf(const std::string& remark);

    // The line of a row: price (the store's text when known, else "EnglishiMoney"), the sale badge
    // when "tip" is "1", the picture "iconType", and the remark's labels. The product key of the
    // line's purchase, in lower case.
    static std::string InitGoldUI(GoldLineNodes& line, const DataTable& buyGold, const std::string& row,
                                  const PayManager* pay);
};

} // namespace sl
