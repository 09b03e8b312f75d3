#pragma once

#include <array>
#include <string>

namespace sl {

class DataTable;

// One prize of the wheel from the zhuanpan table: the reward item id (also its picture), the count
// won and the draw weights "imax0" … "imax4".
struct LotteryPrize {
    int icon = 0;
    int inumber = 0;
    std::array<int, 5> imax{};
};

// How a spin of the day is paid, from the zhuanpanMoney table: rows "1" … "5" for the day's first
// five spins (later ones as the fifth), Type 1 by a rewarded video, Type 2 with "money" gold.
struct LotterySpinPrice {
    bool video = true;
    int money = 0;
};

// The wheel's two tables. Rows "1" … "8" of zhuanpan and "1" … "5" of zhuanpanMoney are needed; a
// missing row, a value that is no whole number, a weight below 0 or above 100 000 000, a count below 1, a
// Type other than 1 or 2 or a negative price is a DataError naming the file, the row and the column.
class LotteryTable final {
  public:
    static constexpr int kSlots = 8;
    static constexpr int kPricedSpins = 5;

    static LotteryTable Read(const DataTable& zhuanpan, const DataTable& zhuanpanMoney);

    // Row 1 … 8.
    const LotteryPrize& Prize(int row) const { return prizes_.at(static_cast<std::size_t>(row - 1)); }
    // The price of the spin that follows `spinsToday` spins of the day.
    const LotterySpinPrice& PriceAfter(int spinsToday) const;

  private:
    std::array<LotteryPrize, kSlots> prizes_;
    std::array<LotterySpinPrice, kPricedSpins> prices_;
};

} // namespace sl
