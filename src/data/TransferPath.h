#pragma once

#include <string_view>

namespace sl {

// Steps along conveyor and pipe paths: the cell a path key leads to from (row, col).
struct PathStep {
    int dRow = 0;
    int dCol = 0;
    bool valid = false;
};

// Conveyor keys (a GameTransfer "function" of 2): corner pieces C??, straight pieces L??.
inline PathStep BeltStep(std::string_view key) {
    struct Entry {
        std::string_view key;
        int dRow, dCol;
    };
    static constexpr Entry kSteps[] = {
        {"CDL", 1, 0},   {"CDR", 0, -1},  {"CUL", 0, 1},  {"CUR", -1, 0},  {"CDL2", 0, 1},  {"CDR2", 1, 0},
        {"CUL2", -1, 0}, {"CUR2", 0, -1}, {"LHLR", 0, 1}, {"LHRL", 0, -1}, {"LVUD", -1, 0}, {"LVDU", 1, 0},
    };
    for (const Entry& e : kSteps)
        if (e.key == key)
            return {e.dRow, e.dCol, true};
    return {};
}

// Pipe keys (a GameTransfer "function" of 1).
inline PathStep PipeStep(std::string_view key) {
    if (key == "JU")
        return {1, 0, true};
    if (key == "JD")
        return {-1, 0, true};
    if (key == "JL")
        return {0, -1, true};
    if (key == "JR")
        return {0, 1, true};
    return {};
}

} // namespace sl
