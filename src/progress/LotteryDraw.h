#pragma once

#include "progress/LotteryTable.h"

#include <array>
#include <string>
#include <vector>

namespace sl {

class DbKeyStore;
class Random;

// The wheel's day as the save keeps it under its day stamp: the order of the eight prizes on the
// wheel ("DB_ZhuanpansResultList"), the slots won that day ("DB_ZhuanpanOldData") and the spins
// drawn ("DB_ZhuanpanClickCount"), and the weighted draw over them.
class LotteryDraw final {
  public:
    using Weights = std::array<int, LotteryTable::kSlots>;

    LotteryDraw(DbKeyStore& db, Random& random, const LotteryTable& table, std::string day);

    // Makes the day's wheel order when none is stored: rows 1 … 8 drawn uniformly, each kept the first
    // time it comes, until all eight stand. A stored list that is not eight different rows (a save
    // edited by hand) is made anew.
    void RandomList();
    // The row shown in slot i (1 … 8). RandomList first.
    int GetZPIndex(int i) const;

    // Counts the day's spin: the weight column of this spin (1 … 5; 5 means column 0).
    int CheckZhuan();
    // The weighted draw: the slot (0 … 7), or -1 when it landed on a slot already won today (the
    // caller draws again). A column above 4 becomes 0. Slots won today weigh 1; with all eight won the
    // list starts again, and with seven won the eighth is the prize whatever was drawn.
    int RandomQuanzhong(int& iZhuanpanClickCount);
    // RandomQuanzhong until it answers a slot.
    int Draw(int& iZhuanpanClickCount);

    // The slots won today, in the order won.
    std::vector<int> Won() const;

    // The running-sum rule: with T = the sum of (w + 1) and x drawn from 0 … T − 1, the first slot
    // whose running sum of (w + 1) reaches x. Slot 0 so has w + 2 of the T values, the last slot w.
    static int SlotOf(const Weights& weights, int x);

  private:
    std::vector<int> readOrder() const;
    void storeWon(const std::vector<int>& won);

    DbKeyStore& db_;
    Random& random_;
    const LotteryTable& table_;
    std::string day_;
    std::vector<int> order_;
};

} // namespace sl
