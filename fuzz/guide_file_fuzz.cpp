// Feeds arbitrary text to the tutorial reader, without a board and with board sizes: it must either
// give a guide whose steps keep its promises (as many steps as it names, masks of the board's size,
// every swap step with two cells to swap, every other step with a way on), or a DataError.
#include "data/GuideFile.h"
#include "platform/DataError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

void check(const sl::GuideFile& guide, std::optional<sl::Size> board) {
    if (guide.guideListCount < 0 || static_cast<std::size_t>(guide.guideListCount) != guide.guideList.size())
        __builtin_trap();
    for (const sl::GuideStep& step : guide.guideList) {
        const sl::Grid<int>& mask = step.guideCandy;
        if (board && !mask.empty() && (mask.rows() != board->height || mask.columns() != board->width))
            __builtin_trap();
        if (!step.SpecialUI.empty() &&
            std::find(std::begin(sl::GuideFile::kSpecialUIs), std::end(sl::GuideFile::kSpecialUIs),
                      step.SpecialUI) == std::end(sl::GuideFile::kSpecialUIs))
            __builtin_trap();
        int swapEnds = 0;
        for (int r = 0; r < mask.rows(); ++r)
            for (int c = 0; c < mask.columns(); ++c)
                swapEnds += mask.at(r, c) == 2 ? 1 : 0;
        if (step.isguideCandyContr == 1 ? swapEnds < 2
                                        : step.BtnText.empty() && step.SpecialUI != "PANDASKILL")
            __builtin_trap();
    }
}

} // namespace

// The board a guide's own first mask was written for, else the common 9 x 9.
sl::Size boardOf(const sl::GuideFile& guide) {
    for (const sl::GuideStep& step : guide.guideList)
        if (!step.guideCandy.empty())
            return {step.guideCandy.columns(), step.guideCandy.rows()};
    return {9, 9};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    sl::Size board{9, 9};
    try {
        const sl::GuideFile guide = sl::GuideFile::Parse(text, "Data/guide/fuzz");
        check(guide, std::nullopt);
        board = boardOf(guide);
    } catch (const sl::DataError&) {
    }
    // On the board it was written for, and on one a column wider.
    for (const sl::Size on : {board, sl::Size{board.width + 1, board.height}}) {
        try {
            check(sl::GuideFile::Parse(text, "Data/guide/fuzz", on), on);
        } catch (const sl::DataError&) {
        }
    }
    return 0;
}
