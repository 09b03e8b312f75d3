/*
 * Holds the board's keys as compile-time tables and hands them out as read-only spans, with two
 * helpers that work on key text and object shapes. The spans point at static storage, so callers
 * may keep them for the life of the program. The helpers read no table and keep no state, so calls
 * may come in any order.
 */
#include "art/BoardKeys.h"

#include <array>

namespace sl::art {

namespace {

using namespace std::string_view_literals;

constexpr std::array kPieces{
    "A"sv,      "B"sv,         "C"sv,      "D"sv,      "E"sv,        "F"sv,         "G"sv,       "A_B"sv,
    "B_B"sv,    "C_B"sv,       "D_B"sv,    "E_B"sv,    "F_B"sv,      "A_C"sv,       "B_C"sv,     "C_C"sv,
    "D_C"sv,    "E_C"sv,       "F_C"sv,    "A_R"sv,    "B_R"sv,      "C_R"sv,       "D_R"sv,     "E_R"sv,
    "F_R"sv,    "A_L"sv,       "B_L"sv,    "C_L"sv,    "D_L"sv,      "E_L"sv,       "F_L"sv,     "DG"sv,
    "PIE1"sv,   "PIE2"sv,      "PIE3"sv,   "PIE4"sv,   "CHO_HONG"sv, "CHO_HUANG"sv, "CHO_LAN"sv, "CHO_LV"sv,
    "CHO_ZI"sv, "CHO_CHENG"sv, "CHO"sv,    "FM"sv,     "AF"sv,       "BF"sv,        "CF"sv,      "DF"sv,
    "EF"sv,     "FF"sv,        "FSQ"sv,    "GD"sv,     "GDFSQ"sv,    "QP"sv,        "GD2"sv,     "JNFSQ1"sv,
    "JNFSQ2"sv, "JNFSQ3"sv,    "STONE1"sv, "STONE2"sv, "bgs1"sv,     "bgs2"sv,      "bgs3"sv,    "bgs4"sv,
    "bgs5"sv,   "bgs6"sv,      "bgs7"sv,   "bgs8"sv,   "bgs9"sv,     "bgs10"sv};

constexpr std::array kTops{"T"sv,     "T2"sv,    "Z"sv,    "X1"sv,   "X2"sv,  "bgdj3"sv,
                           "bgdj2"sv, "bgdj1"sv, "topQ"sv, "topZ"sv, "S"sv,   "I"sv,
                           "O"sv,     "SZ1"sv,   "SZ2"sv,  "SZ3"sv,  "SZ4"sv, "SZB"sv};

// These five keys also close kTops, so a fence added or renamed here has to be changed there too.
constexpr std::array kFences{"SZ1"sv, "SZ2"sv, "SZ3"sv, "SZ4"sv, "SZB"sv};

constexpr std::array kGrounds{"PDB"sv, "CO1"sv, "CO2"sv, "CO3"sv};

// Shape and direction are the arguments iceExtent takes: ICE2V (2, 1) covers two rows by one
// column, ICE2H (2, 2) one row by two columns.
constexpr std::array kIces{
    BoardKeys::Ice{"ICE1", 1, 1},  BoardKeys::Ice{"ICE2V", 2, 1}, BoardKeys::Ice{"ICE2H", 2, 2},
    BoardKeys::Ice{"ICE4", 4, 1},  BoardKeys::Ice{"ICE6V", 6, 1}, BoardKeys::Ice{"ICE6H", 6, 2},
    BoardKeys::Ice{"ICE8V", 8, 1}, BoardKeys::Ice{"ICE8H", 8, 2}, BoardKeys::Ice{"ICE12", 12, 2}};

// The values follow the side numbering of Transfer in the header. With them, the first twelve
// conveyor entries cover each ordered pair of different sides once, and the four pipes repeat the
// straight runs.
constexpr int kAbove = 0, kBelow = 1, kLeft = 2, kRight = 3;

// Each conveyor piece carries from its entry side to the side of its next cell; pipes run straight.
constexpr std::array kTransfers{
    BoardKeys::Transfer{"CDL", kLeft, kAbove, false},   BoardKeys::Transfer{"CDR", kBelow, kLeft, false},
    BoardKeys::Transfer{"CUL", kAbove, kRight, false},  BoardKeys::Transfer{"CUR", kRight, kBelow, false},
    BoardKeys::Transfer{"CDL2", kBelow, kRight, false}, BoardKeys::Transfer{"CDR2", kRight, kAbove, false},
    BoardKeys::Transfer{"CUL2", kLeft, kBelow, false},  BoardKeys::Transfer{"CUR2", kAbove, kLeft, false},
    BoardKeys::Transfer{"LHLR", kLeft, kRight, false},  BoardKeys::Transfer{"LHRL", kRight, kLeft, false},
    BoardKeys::Transfer{"LVUD", kAbove, kBelow, false}, BoardKeys::Transfer{"LVDU", kBelow, kAbove, false},
    BoardKeys::Transfer{"JU", kBelow, kAbove, true},    BoardKeys::Transfer{"JD", kAbove, kBelow, true},
    BoardKeys::Transfer{"JL", kRight, kLeft, true},     BoardKeys::Transfer{"JR", kLeft, kRight, true}};

// X and K share the resource type "cell", so that field can't be used to tell cells apart; the key
// must be.
constexpr std::array kCells{BoardKeys::Cell{"X", "cell", false}, BoardKeys::Cell{"W", "cell_wafer", false},
                            BoardKeys::Cell{"E", "cell_glazed", false}, BoardKeys::Cell{"N", "0", true},
                            BoardKeys::Cell{"K", "cell", false}};

} // namespace

std::span<const std::string_view> BoardKeys::pieces() {
    return kPieces;
}
std::span<const std::string_view> BoardKeys::tops() {
    return kTops;
}
std::span<const std::string_view> BoardKeys::fences() {
    return kFences;
}
std::span<const std::string_view> BoardKeys::grounds() {
    return kGrounds;
}
std::span<const BoardKeys::Ice> BoardKeys::ices() {
    return kIces;
}
std::span<const BoardKeys::Transfer> BoardKeys::transfers() {
    return kTransfers;
}
std::span<const BoardKeys::Cell> BoardKeys::cells() {
    return kCells;
}

// The length must be exactly one more than the prefix, which also guarantees that back() has a
// character to read. "PIE3" with "PIE" and last 4 gives 3, "PIE3" with last 2 gives 0, and "bgs10"
// with "bgs" gives 0 because it is one character too long. Keep last at 9 or below, since the
// character after '9' would count as 10.
int BoardKeys::numbered(std::string_view key, std::string_view prefix, int last) {
    if (key.size() != prefix.size() + 1 || key.substr(0, prefix.size()) != prefix) {
        return 0;
    }
    int number = key.back() - '0';
    return number >= 1 && number <= last ? number : 0;
}

// Direction 1 puts the longer side down the rows, and any other value puts it across the columns:
// shape 6 gives 3 × 2 or 2 × 3. Shapes 1, 3, 5 and 7 are one cell and shape 4 is square, so
// direction doesn't matter to them. Every shape not listed, 12 included, takes the default size.
std::pair<int, int> BoardKeys::iceExtent(int shape, int direction) {
    bool down = direction == 1;
    switch (shape) {
    case 1:
    case 3:
    case 5:
    case 7:
        return {1, 1};
    case 2:
        return down ? std::pair{2, 1} : std::pair{1, 2};
    case 4:
        return {2, 2};
    case 6:
        return down ? std::pair{3, 2} : std::pair{2, 3};
    case 8:
        return down ? std::pair{4, 2} : std::pair{2, 4};
    default:
        return down ? std::pair{4, 3} : std::pair{3, 4};
    }
}

} // namespace sl::art
