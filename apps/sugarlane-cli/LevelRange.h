#pragma once

#include <optional>
#include <string>

namespace sl {

// A range of level numbers as the headless commands take it, "FIRST-LAST" with 1 <= FIRST <= LAST.
struct LevelRange {
    int first = 0;
    int last = 0;

    // Nothing when the text is not such a range.
    static std::optional<LevelRange> Parse(const std::string& text);
};

} // namespace sl
