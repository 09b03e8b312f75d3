#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sl {

// The text form of a time-limited booster list ("DB_Skill_Count_Time_" + booster number): expiry
// timestamps joined by commas.
struct TimedBoosters {
    // The list with one more expiry at its end.
    static std::string append(std::string_view list, int expiry);
    // The list without the entries whose expiry is not after now, and without empty entries. An entry
    // that is not a whole number can never be used and goes too.
    static std::string prune(std::string_view list, int now);
    // The expiries of a list, in order, skipping entries that are not whole numbers.
    static std::vector<int> expiries(std::string_view list);
};

} // namespace sl
