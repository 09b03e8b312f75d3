/*
 * Cuts bar-separated text into views and parses whole numbers strictly.
 */
#include "progress/BarList.h"

#include "platform/DataError.h"

#include <charconv>

namespace sl {

std::vector<std::string_view> BarList::Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        // For "6|1" the first pass takes "6"; the second finds no bar and takes the rest. A
        // trailing bar yields a last empty item.
        const std::size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos)
            return parts;
        text.remove_prefix(bar + 1);
    }
}

int BarList::WholeNumber(std::string_view text, const std::string& file, const std::string& place) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first non-digit, so at != end rejects "12x".
    if (text.empty() || error != std::errc() || at != end)
        throw DataError(file, place, "\"" + std::string(text) + "\" is not a whole number");
    return value;
}

} // namespace sl
