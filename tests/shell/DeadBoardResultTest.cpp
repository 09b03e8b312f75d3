// The last move leaves a board with no move on it: one result check decides the level, however many
// settle steps find the board dead while it waits and after.
#include "LevelFixture.h"
#include "play/LoseBuyStepPanel.h"
#include "play/LosePanel.h"

#include <algorithm>
#include <cstddef>

namespace sl::test {
namespace {

// Swapping the bottom row's B right lines up its three A; what falls and the cakes that refill
// make no line with any swap.
const LevelSpec kLastMoveKillsTheBoard{
    .pieces = {"C D C D", "A A B A"}, .moves = 1, .goals = {{"E", 9}}, .spawn = {"DG"}};

class DeadBoardResultTest : public LevelTest {};

TEST_F(DeadBoardResultTest, IsDecidedOnceAndTheRunComesToRestOnItsOffer) {
    play(kLastMoveKillsTheBoard);
    const std::size_t before = headless->clock().sequences().liveCount();
    ASSERT_TRUE(swap(0, 2, MoveType::RIGHT));
    std::size_t most = 0;
    runUntil(
        [&] {
            most = std::max(most, headless->clock().sequences().liveCount());
            return false;
        },
        60);
    EXPECT_EQ(run().offersOpened, 1);
    ASSERT_NE(LoseBuyStepPanel::panel, nullptr);
    // A check per settle step piled up twenty a second and none of them ever ended.
    EXPECT_LT(most, before + 20);
    EXPECT_LE(headless->clock().sequences().liveCount(), before) << "everything the move started has ended";

    button(*LoseBuyStepPanel::panel, "bg_ft/S_CloseButton").click();
    EXPECT_TRUE(runUntil([] { return LosePanel::panel != nullptr; }, 2));
    EXPECT_TRUE(pass().isLoseFlag);
}

} // namespace
} // namespace sl::test
