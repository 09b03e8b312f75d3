// A run of swaps on a random board, replayed: the same seed and the same drags give the same board,
// frame by frame.
#include "BoardFixture.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

constexpr int kSwaps = 20;

// Every piece's key and state, the moves left and the game time, one line per frame.
std::string snapshot(BoardFixture& f) {
    std::string out = std::to_string(f.clock.frameCount()) + " " + std::to_string(f.level.iNowMove) + " ";
    for (int r = 0; r < f.board().height(); ++r)
        for (int c = 0; c < f.board().width(); ++c) {
            const CandyObj* piece = f.candies().CandyAt(r, c);
            out += piece ? piece->candy.Key + std::to_string(static_cast<int>(piece->candy.State.get())) : "_";
            out += ',';
        }
    return out;
}

struct Played {
    std::vector<std::string> frames;
    int accepted = 0;
};

// Swaps the first legal pair the scan finds, kSwaps times, waiting for rest after each.
Played play(std::uint64_t seed) {
    BoardFixture f(seed);
    f.pieces(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
    )")
        .spawnKeys({"A", "B", "C", "D", "E", "F"});
    f.build();
    f.start(kSwaps + 5);
    Played run;
    f.clock.setDraw([&] { run.frames.push_back(snapshot(f)); });
    for (int i = 0; i < kSwaps; ++i) {
        auto found = f.board().remove().CheckStalemate(false, false, false);
        if (!found)
            break;
        for (const auto& [cell, orientation] : *found)
            if (orientation != OrientationType::NONE)
                run.accepted +=
                    f.swap(cell.r(), cell.c(), static_cast<MoveType>(static_cast<int>(orientation)));
        EXPECT_TRUE(f.driver().RunToRest(60));
    }
    f.clock.setDraw(nullptr);
    return run;
}

TEST(Replay, TwentyDragsGiveTheSameBoardsFrameByFrame) {
    const Played first = play(11);
    const Played second = play(11);
    EXPECT_EQ(first.accepted, kSwaps) << "every swap the scan found was a legal one";
    ASSERT_EQ(first.frames.size(), second.frames.size());
    for (std::size_t i = 0; i < first.frames.size(); ++i)
        ASSERT_EQ(first.frames[i], second.frames[i]) << "frame " << i;
    EXPECT_NE(play(12).frames, first.frames) << "another seed plays another game";
}

} // namespace
} // namespace sl::test
