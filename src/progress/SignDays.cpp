/*
 * Turns the Sign table into seven reward lists in day order. Read fills a local calendar and
 * returns it only when every row has passed its checks, so a malformed table yields a DataError
 * and never a partly filled calendar.
 */
#include "progress/SignDays.h"

#include "data/DataTable.h"
#include "platform/DataError.h"
#include "progress/BarList.h"

#include <string>
#include <string_view>

namespace sl {

namespace {

constexpr const char* kFile = "Data/Sign";

} // namespace

SignDays SignDays::Read(const DataTable& table) {
    SignDays days;
    for (int day = 1; day <= kDays; ++day) {
        const std::string key = std::to_string(day);
        const DataRow* row = table.find(key);
        if (!row)
            throw DataError(kFile, "row " + key, "the calendar needs a row for every day 1 to 7");
        const std::string place = "row " + key + ", column ";
        // The views below point into these copies of the cells, kept for the whole row.
        const std::string icons = row->get("icon");
        const std::vector<std::string_view> ids = BarList::Split(icons);
        const std::string counts = row->get("inumber1");
        const std::vector<std::string_view> numbers = BarList::Split(counts);
        // Both lists must have exactly this length, so "5|6" fails on day 2, and the loop below
        // can index either list without a range check.
        const std::size_t wanted = day == kDays ? kLastDayRewards : 1;
        if (ids.size() != wanted || numbers.size() != wanted)
            throw DataError(kFile, place + "icon and inumber1",
                            day == kDays ? "day 7 needs three rewards, as \"id|id|id\" and \"n|n|n\""
                                         : "a day needs one reward id and one count");
        // On day 7, icon "1|3|6" with inumber1 "2|1|50" gives item 1 twice, item 3 once and 50 of
        // item 6.
        for (std::size_t i = 0; i < wanted; ++i) {
            SignReward reward{BarList::WholeNumber(ids[i], kFile, place + "icon"),
                              BarList::WholeNumber(numbers[i], kFile, place + "inumber1")};
            if (reward.count < 1)
                throw DataError(kFile, place + "inumber1", "a reward count is at least 1");
            // Day 1 is stored at index 0, matching the shift in Day().
            days.days_[static_cast<std::size_t>(day - 1)].push_back(reward);
        }
    }
    return days;
}

} // namespace sl
