/*
 * Translates a board name by trying a fixed series of forms: the two cell sprites, the prefixed
 * families, a bare colour, then a colour with a special's mark. The first form that fits gives the
 * answer. An empty string means "no match" both in afterPrefix() and in the final result.
 */
#include "platform/sdl/BoardPictureNames.h"

#include <array>
#include <charconv>
#include <utility>

namespace sl {
namespace {

// The size check comes first, so an empty key never has its first character read.
bool isPlainColour(std::string_view key) {
    return key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'F') || key[0] == 'G');
}

// Swaps the prefix and keeps the rest: "LineCorner_2" becomes "Corner/1_2". A name that is nothing
// but the prefix gives "", as no picture key is left.
std::string afterPrefix(std::string_view name, std::string_view prefix, std::string_view replacement) {
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return {};
    return std::string(replacement) + std::string(name.substr(prefix.size()));
}

} // namespace

std::string artNameOfBoardPicture(std::string_view name) {
    if (name == "CellSprite_0" || name == "CellSprite_1")
        return "Cell/" + std::string(name.substr(name.size() - 1));
    // The outline families by the kind numbers of the art library: interior 0, line 1, outside 2.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> corners{
        {{"InteriorCorner_", "Corner/0_"}, {"LineCorner_", "Corner/1_"}, {"OutSidelCorner_", "Corner/2_"}}};
    for (const auto& [prefix, art] : corners)
        if (std::string translated = afterPrefix(name, prefix, art); !translated.empty())
            return translated;
    for (const auto& [prefix, art] : std::array<std::pair<std::string_view, std::string_view>, 2>{
             {{"Top_", "Top/"}, {"Barrier_", "Barrier/"}}})
        if (std::string translated = afterPrefix(name, prefix, art); !translated.empty())
            return translated;
    if (isPlainColour(name))
        return "Candy/" + std::string(name);
    // Specials on a colour: "A_H" line across, "A_V" line down, "A_W" wrapped, "A_S<n>" kind n.
    if (name.size() >= 3 && isPlainColour(name.substr(0, 1)) && name[1] == '_') {
        const std::string colour(name.substr(0, 1));
        // Not empty, because the name has at least three characters: "A_H" leaves "H" and ends as
        // "Candy/A/skill/2".
        const std::string_view mark = name.substr(2);
        if (mark == "H")
            return "Candy/" + colour + "/skill/2";
        if (mark == "V")
            return "Candy/" + colour + "/skill/3";
        if (mark == "W")
            return "Candy/" + colour + "/skill/9";
        if (mark.starts_with('S')) {
            int kind = 0;
            const auto digits = mark.substr(1);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), kind);
            // Digits must fill the rest of the name: "B_S4" gives "Candy/B/skill/4", while "B_S"
            // and "B_S4x" fall through to "". The number is written out afresh, so "B_S04" gives
            // kind 4 as well.
            if (error == std::errc{} && end == digits.data() + digits.size())
                return "Candy/" + colour + "/skill/" + std::to_string(kind);
        }
    }
    return {};
}

} // namespace sl
