/*
 * Turns the rows of the pay table into the local store's product list and hands the store a
 * callback that composes the confirmation dialog. Ids and prices are read once, when the store is
 * stocked. Title, contents and button texts are looked up by row key whenever the callback runs,
 * so they follow the language set at that moment.
 */
#include "shell/LocalStore.h"

#include "data/DataManager.h"
#include "platform/local/LocalPurchaseService.h"
#include "shell/LanguageSettings.h"

#include <charconv>
#include <string>
#include <vector>

namespace sl {

namespace {

// What a pack grants, by the reward item whose name the player knows it by.
struct Holding {
    const char* column;
    int item;
};
// The order here is the order of the lines in the dialog. The number completes the text key: a
// "spoon" count of 3 gives the text of "BeibaiName1" followed by " x3".
constexpr Holding kHoldings[] = {
    {"Gold", 6}, {"spoon", 1}, {"xipai", 2}, {"brush", 3}, {"dropper", 4}, {"cream", 5},
};

// Empty or non-numeric text, or a number too large for int, leaves the 0 set here, and the caller
// then lists nothing. Characters after the digits are ignored, so "12x" gives 12.
int wholeNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string contentsOf(const DataManager& data, const LanguageSettings& language, const std::string& key) {
    std::string text;
    const auto add = [&](const std::string& line) {
        if (!text.empty())
            text += "\n";
        text += line;
    };
    for (const Holding& holding : kHoldings) {
        const int count = wholeNumber(data.dDataPayGold.get(key, holding.column));
        if (count > 0)
            add(language.GetText("BeibaiName" + std::to_string(holding.item)) + " x" + std::to_string(count));
    }
    // Only a value with a leading minus is listed: "-2" ends its line with "2H". An empty or
    // unsigned value adds nothing.
    std::string lives = data.dDataPayGold.get(key, "unlimitedlives");
    if (!lives.empty() && lives.front() == '-')
        add(language.GetText("BeibaiName8") + " " + lives.substr(1) + "H");
    if (key == "adsfree")
        add(language.GetText("Shop_AdsFree_Remark"));
    return text;
}

std::string titleOf(const DataManager& data, const LanguageSettings& language, const std::string& key) {
    if (key == "adsfree")
        return language.GetText("Shop_AdsFree");
    if (data.dDataLanguage.has("Gift_" + key))
        return language.GetText("Gift_" + key);
    return language.GetText("Shop_Pack");
}

LocalPurchaseService::PriceStyle styleOf(const std::string& language) {
    if (language == "French" || language == "German")
        return {.prefix = "", .suffix = " $", .decimalPoint = ','};
    if (language == "English")
        return {};
    return {.prefix = "US$", .suffix = "", .decimalPoint = '.'};
}

} // namespace

void LocalStore::Stock(LocalPurchaseService& store, const DataManager& data,
                       const LanguageSettings& language) {
    std::vector<LocalPurchaseService::Product> products;
    for (const auto& row : data.dDataPayGold)
        if (!row.get("GooglePay").empty())
            products.push_back({row.key(), row.get("GooglePay"), row.get("money")});
    store.setProducts(std::move(products));
    store.setPriceStyle(styleOf(language.Language));
    // The callback holds references to all three objects, so they must outlive its use. It sets
    // the price style again because the language may have changed since stocking.
    store.setDescribe([&data, &language, &store](const std::string& key) {
        store.setPriceStyle(styleOf(language.Language));
        return LocalPurchaseService::Offer{.title = titleOf(data, language, key),
                                           .contents = contentsOf(data, language, key),
                                           .note = language.GetText("Store_Note"),
                                           .buy = language.GetText("Shop_Buy"),
                                           .cancel = language.GetText("Store_Cancel")};
    });
}

} // namespace sl
