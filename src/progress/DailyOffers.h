#pragma once

#include <array>
#include <string>
#include <vector>

namespace sl {

class DataTable;
class DbKeyStore;
class Random;

// One daily booster offer of the gold shop: a row of "BuyDaoJuGoogle" in a slot of the day.
struct DailyOffer {
    int slot = 0;
    int row = 0;
    int item = 0;                // reward item id ("iconid"), also its picture
    int count = 0;               // "iCount"
    int price = 0;               // "price"
    int reduced = 0;             // "gold": charged instead of the price in slot 0
    bool secondCurrency = false; // "btype" "0"
    std::string name;            // language key "bname"
    std::string intro;           // language key "intro"

    bool firstOfDay() const { return slot == 0; }
    int charged() const { return firstOfDay() ? reduced : price; }
};

// The six offers of a day: drawn the first time the shop opens on a day of the month other than the
// one stored ("DB_BuyInit"), six different rows of the eight, one per slot ("DB_BuyInitlist" + slot);
// a slot bought is 0 for the rest of that day.
struct DailyOffers {
    static constexpr int kSlots = 6;
    static constexpr int kRows = 8;

    // The offers still on sale today, in slot order; draws a new day's six first when due. A row the
    // table lacks or writes wrongly is a DataError naming it.
    static std::vector<DailyOffer> Today(DbKeyStore& db, const DataTable& table, int dayOfMonth,
                                         Random& random);
    static DailyOffer Read(const DataTable& table, int row, int slot);
    // Takes a bought row off today's slots.
    static void MarkBought(DbKeyStore& db, int row);
    // The day of the month (1 … 31) of a day stamp "yyyyMMdd".
    static int DayOfMonth(const std::string& dayStamp);
};

} // namespace sl
