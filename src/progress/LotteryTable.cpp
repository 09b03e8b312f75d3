/*
 * Turns the wheel's two text tables into fixed arrays once, so later lookups need no parsing. Read
 * goes through both tables row by row with a Reader, which checks each cell and throws at the
 * first bad one, so a caller gets a complete table or none.
 */
#include "progress/LotteryTable.h"

#include "data/DataTable.h"
#include "platform/DataError.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>

namespace sl {

namespace {

// The eight weights of a draw, each plus one, add up within an int.
constexpr int kMostWeight = 100'000'000;

// Reads whole numbers of one table, naming the row and the column of a bad one.
struct Reader {
    const DataTable& table;
    const char* file;

    // Row keys are text, so the number is turned into its decimal form; `needed` becomes the
    // error's explanation.
    const DataRow& row(int number, const char* needed) const {
        const DataRow* found = table.find(std::to_string(number));
        if (!found)
            throw DataError(file, "row " + std::to_string(number), needed);
        return *found;
    }

    int number(const DataRow& row, const std::string& column, int least, int most = INT_MAX) const {
        const std::string text = row.get(column);
        int value = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, value);
        const std::string place = "row " + row.key() + ", column " + column;
        // The whole cell must be used up: "12a" stops before the end, " 12" and "+12" do not start
        // a number, and a value too large for an int sets the error.
        if (text.empty() || error != std::errc() || at != end)
            throw DataError(file, place, "\"" + text + "\" is not a whole number");
        if (value < least)
            throw DataError(file, place, std::to_string(value) + " is below " + std::to_string(least));
        if (value > most)
            throw DataError(file, place, std::to_string(value) + " is above " + std::to_string(most));
        return value;
    }
};

} // namespace

LotteryTable LotteryTable::Read(const DataTable& zhuanpan, const DataTable& zhuanpanMoney) {
    LotteryTable table;
    const Reader prizes{zhuanpan, "Data/zhuanpan"};
    for (int i = 1; i <= kSlots; ++i) {
        const DataRow& row = prizes.row(i, "the wheel needs a prize in every row 1 to 8");
        LotteryPrize& prize = table.prizes_[static_cast<std::size_t>(i - 1)];
        prize.icon = prizes.number(row, "icon", 1);
        prize.inumber = prizes.number(row, "inumber", 1);
        // At the cap, eight weights plus one each make 800 000 008, below the int limit of 2 147
        // 483 647.
        for (std::size_t k = 0; k < prize.imax.size(); ++k)
            prize.imax[k] = prizes.number(row, "imax" + std::to_string(k), 0, kMostWeight);
    }
    const Reader money{zhuanpanMoney, "Data/zhuanpanMoney"};
    for (int i = 1; i <= kPricedSpins; ++i) {
        const DataRow& row = money.row(i, "the wheel needs the price of the day's spins 1 to 5");
        // A Type of 0 already fails here as below 1; a 3 fails in the check that follows.
        const int type = money.number(row, "Type", 1);
        if (type != 1 && type != 2)
            throw DataError("Data/zhuanpanMoney", "row " + row.key() + ", column Type",
                            "a spin is paid by a video (1) or with gold (2), not " + std::to_string(type));
        // The money cell is read for video rows too, so it must hold a number there as well.
        table.prices_[static_cast<std::size_t>(i - 1)] = {type == 1, money.number(row, "money", 0)};
    }
    return table;
}

const LotterySpinPrice& LotteryTable::PriceAfter(int spinsToday) const {
    // Zero spins give index 0, the first row; 4 or more give index 4, the fifth.
    return prices_[static_cast<std::size_t>(std::clamp(spinsToday, 0, kPricedSpins - 1))];
}

} // namespace sl
