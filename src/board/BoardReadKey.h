#pragma once

#include <cstdint>

namespace sl {

class BoardScene;

// Where the board's pieces, cells and tops stand and how many watched fields have been written
// (BoardChanges): two equal keys taken at different times mean that nothing a scan of the board
// reads has changed in between, so the scan's answer then still holds.
struct BoardReadKey {
    std::uint64_t pieces = 0;
    std::uint64_t cells = 0;
    std::uint64_t tops = 0;
    std::uint64_t changes = 0;
    int width = 0;
    int height = 0;

    static BoardReadKey of(const BoardScene& scene);
    bool operator==(const BoardReadKey&) const = default;
};

} // namespace sl
