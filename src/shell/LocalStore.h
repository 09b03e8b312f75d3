#pragma once

namespace sl {

class DataManager;
class LanguageSettings;
class LocalPurchaseService;

// Stocks the local store from the "PayGold" rows: each product with its store id and price, its
// prices written as the player's language writes them, and the confirmation dialog's texts (the
// product, what it holds, the note that no money moves) in the language of the moment of buying.
struct LocalStore {
    static void Stock(LocalPurchaseService& store, const DataManager& data, const LanguageSettings& language);
};

} // namespace sl
