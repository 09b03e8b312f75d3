/*
 * Converts between the language enum and the table's column names. The enum's number is the index
 * into the name list, and parsing runs the same conversion over every language until a name
 * matches.
 */
#include "shell/LanguageType.h"

#include <array>

namespace sl {

namespace {

constexpr std::array<LanguageType, 7> kAll{LanguageType::Simplified_Chinese,
                                           LanguageType::English,
                                           LanguageType::Traditional_Chinese,
                                           LanguageType::Korean,
                                           LanguageType::French,
                                           LanguageType::Japanese,
                                           LanguageType::German};
// The order must match the enum's numbers: Korean is 3, so its name stands at index 3.
constexpr std::array<std::string_view, 7> kColumns{
    "Simplified_Chinese", "English", "Traditional_Chinese", "Korean", "French", "Japanese", "German"};

} // namespace

std::span<const LanguageType> allLanguageTypes() {
    return kAll;
}

// A value outside 0 to 6 makes at() throw std::out_of_range.
std::string_view languageColumn(LanguageType type) {
    return kColumns.at(static_cast<std::size_t>(type));
}

std::optional<LanguageType> parseLanguageColumn(std::string_view column) {
    for (LanguageType type : kAll) {
        if (languageColumn(type) == column)
            return type;
    }
    return std::nullopt;
}

} // namespace sl
