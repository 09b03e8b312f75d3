#include "progress/SignDays.h"

#include "data/DataTable.h"
#include "platform/DataError.h"

#include <charconv>
#include <string>
#include <string_view>

namespace sl {

namespace {

constexpr const char* kFile = "Data/Sign";

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos)
            return parts;
        text.remove_prefix(bar + 1);
    }
}

int wholeNumber(std::string_view text, const std::string& place) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        throw DataError(kFile, place, "\"" + std::string(text) + "\" is not a whole number");
    return value;
}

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
        const std::vector<std::string_view> ids = split(icons);
        const std::string counts = row->get("inumber1");
        const std::vector<std::string_view> numbers = split(counts);
        const std::size_t wanted = day == kDays ? kLastDayRewards : 1;
        if (ids.size() != wanted || numbers.size() != wanted)
            throw DataError(kFile, place + "icon and inumber1",
                            day == kDays ? "day 7 needs three rewards, as \"id|id|id\" and \"n|n|n\""
                                         : "a day needs one reward id and one count");
        for (std::size_t i = 0; i < wanted; ++i) {
            SignReward reward{wholeNumber(ids[i], place + "icon"),
                              wholeNumber(numbers[i], place + "inumber1")};
            if (reward.count < 1)
                throw DataError(kFile, place + "inumber1", "a reward count is at least 1");
            days.days_[static_cast<std::size_t>(day - 1)].push_back(reward);
        }
    }
    return days;
}

} // namespace sl
