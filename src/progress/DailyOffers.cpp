/*
 * Keeps a day's set of shop offers in the key store and turns the stored rows into offers. Today
 * is the entry point: it compares the stored day with the given one, has drawDay pick and save new
 * rows when they differ, then reads each slot back and builds its offer through Read. MarkBought
 * writes 0 over a sold row, and Today passes over such slots. The table is read afresh on each
 * call, so the store holds row numbers and no prices.
 */
#include "progress/DailyOffers.h"

#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/Random.h"

#include <algorithm>
#include <charconv>

namespace sl {

namespace {

constexpr const char* kTable = "Data/BuyDaoJuGoogle";

// Parses the whole cell strictly: from_chars must succeed and stop at the end of the text, so an
// empty cell, "12a", " 5" or a number too big for int throws, naming row and column.
int number(const DataTable& table, int row, const char* column) {
    const std::string text = table.get(std::to_string(row), column);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw DataError(kTable, "row " + std::to_string(row),
                        std::string("column \"") + column + "\" must be a whole number, not \"" + text +
                            "\"");
    return value;
}

// The day and its slots are saved inside one transaction, so the new day number and its rows
// belong together. Each row is redrawn until it differs from the slots before it; this ends
// because there are 8 rows for 6 slots.
void drawDay(DbKeyStore& db, int dayOfMonth, Random& random) {
    db.store().transaction([&] {
        db.SaveDBKey(DbKeys::DB_BuyInit, dayOfMonth);
        std::array<int, DailyOffers::kSlots> drawn{};
        for (int slot = 0; slot < DailyOffers::kSlots; ++slot) {
            int row = 0;
            do
                row = random.range(1, DailyOffers::kRows + 1);
            while (std::find(drawn.begin(), drawn.begin() + slot, row) != drawn.begin() + slot);
            drawn[static_cast<std::size_t>(slot)] = row;
            db.SaveDBKey(DbKeys::DB_BuyInitlist(slot), row);
        }
    });
}

} // namespace

DailyOffer DailyOffers::Read(const DataTable& table, int row, int slot) {
    if (!table.has(std::to_string(row)))
        throw DataError(kTable, "row " + std::to_string(row), "the daily offer has no row");
    DailyOffer offer;
    offer.slot = slot;
    offer.row = row;
    offer.item = number(table, row, "iconid");
    offer.count = number(table, row, "iCount");
    offer.price = number(table, row, "price");
    offer.reduced = number(table, row, "gold");
    offer.secondCurrency = table.get(std::to_string(row), "btype") == "0";
    offer.name = table.get(std::to_string(row), "bname");
    offer.intro = table.get(std::to_string(row), "intro");
    return offer;
}

std::vector<DailyOffer> DailyOffers::Today(DbKeyStore& db, const DataTable& table, int dayOfMonth,
                                           Random& random) {
    if (db.GetDBKey(DbKeys::DB_BuyInit, 0) != dayOfMonth)
        drawDay(db, dayOfMonth, random);
    // Slot 0 reads 0 once sold; the other offers then keep their own slot numbers and full prices.
    const int first = db.GetDBKey(DbKeys::DB_BuyInitlist(0), 0);
    std::vector<DailyOffer> offers;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int row = db.GetDBKey(DbKeys::DB_BuyInitlist(slot), 0);
        if (row == 0)
            continue;
        // The reduced price goes with the row of slot 0 while that slot is on sale.
        offers.push_back(Read(table, row, row == first && first != 0 ? 0 : slot));
    }
    return offers;
}

void DailyOffers::MarkBought(DbKeyStore& db, int row) {
    for (int slot = 0; slot < kSlots; ++slot)
        if (db.GetDBKey(DbKeys::DB_BuyInitlist(slot), 0) == row)
            db.SaveDBKey(DbKeys::DB_BuyInitlist(slot), 0);
}

int DailyOffers::DayOfMonth(const std::string& dayStamp) {
    if (dayStamp.size() != 8)
        return 0;
    // For "20240317" the last two characters give 1 * 10 + 7 = 17.
    return (dayStamp[6] - '0') * 10 + (dayStamp[7] - '0');
}

} // namespace sl
