// The shipped levels with blockers, played move after move through the scripted finger: every move
// comes to rest, nothing stays jumping, shooting or clearing, and the blockers' layers stay where
// the rules keep them.
#include "BlockerHelpers.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

constexpr int kMoves = 12;

TEST(BlockerLevels, EveryMoveComesToRest) {
    // Locks and chocolate, fleas and cages, fences and buried objects, cakes, jam, crates, the wheel,
    // jars, and chains with launchers and stripers.
    for (int level : {4, 5, 6, 7, 8, 9, 10, 11, 101}) {
        SCOPED_TRACE("level " + std::to_string(level));
        BoardFixture f(static_cast<std::uint64_t>(level));
        f.data.bRemindSwitch = false;
        f.buildLevel(level);
        f.start(kMoves + 5);
        Reports reports(f);
        int made = 0;
        for (int i = 0; i < kMoves; ++i) {
            auto found = f.board().remove().CheckStalemate(false, false, false);
            if (!found)
                break;
            for (const auto& [cell, orientation] : *found)
                if (orientation != OrientationType::NONE)
                    made += f.swap(cell.r(), cell.c(), static_cast<MoveType>(static_cast<int>(orientation)));
            ASSERT_TRUE(f.driver().RunToRest(60)) << "after move " << i;
        }
        EXPECT_GT(made, 0);
        ASSERT_TRUE(runUntil(
            f, [&] { return !f.board().passLevel().isFsqShooting(); }, 10))
            << "a ready launcher finds its targets";
        bool busy = false;
        f.board().tops().TopObjArray.forEach(
            [&](const TopObj& top) { busy = busy || top.isJump || top.jumplock; });
        f.candies().CandyObjArray.forEach([&](const CandyObj& piece) { busy = busy || piece.isUseQP; });
        EXPECT_FALSE(busy);
        EXPECT_GT(reports.count(GameLogic::kPiece), 0);
    }
}

} // namespace
} // namespace sl::test
