#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sl {

// The "|"-separated lists of the reward tables ("6|1" ids with "50|2" counts), read item by item.
struct BarList {
    // The items of a list; one empty item for empty text. The views point into `text`.
    static std::vector<std::string_view> Split(std::string_view text);
    // A whole decimal number; anything else is a DataError naming the file and the place.
    static int WholeNumber(std::string_view text, const std::string& file, const std::string& place);
};

} // namespace sl
