#pragma once

#include <span>
#include <string_view>

namespace sl::art {

// The board vocabulary the pictures are drawn for: the keys of the piece, top, ground, cell, buried
// object and conveyor tables as the game ships them. Tests compare these lists with the data files,
// so a key added to the data without a picture is caught.
class BoardKeys {
  public:
    struct Ice {
        std::string_view key;
        int shape;
        int direction;
    };
    // Sides: 0 above, 1 below, 2 left, 3 right.
    struct Transfer {
        std::string_view key;
        int entry;
        int exit;
        bool pipe;
    };
    struct Cell {
        std::string_view key;
        std::string_view resType;
        bool isNull;
    };

    static std::span<const std::string_view> pieces();
    static std::span<const std::string_view> tops();
    static std::span<const std::string_view> fences();
    static std::span<const std::string_view> grounds();
    static std::span<const Ice> ices();
    static std::span<const Transfer> transfers();
    static std::span<const Cell> cells();

    // Cells covered by a buried object of this shape and direction (rows, columns).
    static std::pair<int, int> iceExtent(int shape, int direction);
    // The number a numbered key ends in, such as 3 for "PIE3" with the prefix "PIE": one digit from 1
    // to `last`; 0 for any other key.
    static int numbered(std::string_view key, std::string_view prefix, int last);
};

} // namespace sl::art
