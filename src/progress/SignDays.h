#pragma once

#include <array>
#include <vector>

namespace sl {

class DataTable;

// One reward of the sign-in calendar: a reward item id and its count.
struct SignReward {
    int id = 0;
    int count = 0;
};

// The seven days of the sign-in calendar from the Sign table: rows "1" … "7", the reward item id in
// "icon" and its count in "inumber1"; day 7 holds three of each as "|" lists, taken pair by pair.
class SignDays final {
  public:
    static constexpr int kDays = 7;
    static constexpr int kLastDayRewards = 3;

    // A missing row, a value that is no whole number, a count below 1, or a day 7 without three
    // pairs is a DataError naming "Data/Sign", the row and the column.
    static SignDays Read(const DataTable& table);

    // The rewards of day 1 … 7.
    const std::vector<SignReward>& Day(int day) const { return days_.at(static_cast<std::size_t>(day - 1)); }

  private:
    std::array<std::vector<SignReward>, kDays> days_;
};

} // namespace sl
