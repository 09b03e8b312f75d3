#pragma once

#include <cstddef>
#include <string_view>

namespace sl {

// A level cell text is a list of fields, each followed by "#" ("A#@#0#@#"); readers take fields by
// position and "@" means none.
namespace CellText {

// Field i as it stands; empty when the text has fewer fields.
inline std::string_view field(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        std::size_t mark = text.find('#', start);
        if (mark == std::string_view::npos)
            return {};
        start = mark + 1;
    }
    std::size_t end = text.find('#', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// How many fields the text holds; a last field without its "#" still counts.
inline std::size_t fieldCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t mark = text.find('#', start);
        ++count;
        if (mark == std::string_view::npos)
            break;
        start = mark + 1;
    }
    return count;
}

} // namespace CellText
} // namespace sl
