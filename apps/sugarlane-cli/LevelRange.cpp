/*
 * Reads text such as "12-920" into two level numbers, allowing spaces around each, and gives
 * nothing for "20-12" or "0-5".
 */
#include "LevelRange.h"

#include <regex>

namespace sl {

std::optional<LevelRange> LevelRange::Parse(const std::string& text) {
    // Built once; six digits at most keep stoi from overflowing.
    static const std::regex form(R"(^\s*([0-9]{1,6})\s*-\s*([0-9]{1,6})\s*$)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        return std::nullopt;
    const LevelRange range{std::stoi(parts[1].str()), std::stoi(parts[2].str())};
    if (range.first < 1 || range.first > range.last)
        return std::nullopt;
    return range;
}

} // namespace sl
