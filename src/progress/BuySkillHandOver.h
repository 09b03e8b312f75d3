#pragma once

#include <string>

namespace sl {

// What a tapped daily offer hands to its confirmation (ReadBuy): the offer's row, the reward item and
// count it sells, the price to pay, whether it is paid with the second currency, and its texts
// (language keys).
struct BuySkillHandOver {
    int BuySkillId = 0;
    int BuySkillIndex = 0;
    int BuySkillCount = 0;
    int BuySkillMoney = 0;
    bool bBuySkillType = false;
    std::string BuySkillName;
    std::string BuySkillIntro;
};

} // namespace sl
