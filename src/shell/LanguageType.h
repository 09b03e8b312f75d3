#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sl {

// The seven languages of the game, in the order of the Language table's columns.
enum class LanguageType {
    Simplified_Chinese = 0,
    English = 1,
    Traditional_Chinese = 2,
    Korean = 3,
    French = 4,
    Japanese = 5,
    German = 6
};

std::span<const LanguageType> allLanguageTypes();
// The Language table's column for a language ("Traditional_Chinese").
std::string_view languageColumn(LanguageType type);
// The language of a column name, spelled exactly; nothing for any other text.
std::optional<LanguageType> parseLanguageColumn(std::string_view column);

} // namespace sl
