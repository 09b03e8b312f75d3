/*
 * Drives the game's window through the video offered when a level runs out of moves. The fixture
 * prepares the settings, starts a level with a fixed seed, spends the last move and taps the
 * offer's video button. One test lets the video run out and the other closes it early; both then
 * compare the moves, the countdown and the reported rewards. The waits between taps let the window
 * run on, so the order of steps matters.
 */
#include "WindowDriver.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/Node.h"
#include "platform/local/LocalAdService.h"
#include "play/GamePanelUI.h"
#include "play/LoseBuyStepPanel.h"
#include "shell/GameScene.h"
#include "shell/SceneManager.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

// The continue offer's video in the window: the overlay covers the game, which stands still behind
// it, until it has run its seconds (five more moves) or its close button is tapped (nothing).
class AdWindow : public WindowDriver {
  protected:
    AdWindow()
        : WindowDriver("ads",
                       [](SettingsStore& store) {
                           store.setInt(DbKeys::DB_FirstLogin, 1);
                           store.setInt(DbKeys::DB_FirstLogin1, 1);
                           store.setString(DbKeys::DB_FirstLoginTime, "20260101");
                           store.setInt(DbKeys::DB_LoveCount, 5);
                       },
                       {.seed = 5, .level = 2}) {}

    // Plays the level's last move and taps the offer's video button once it has appeared.
    void openTheVideoOfTheOffer() {
        window().start();
        ASSERT_TRUE(untilScene(EnumSceneType::GameScene, 20));
        const auto& screen = dynamic_cast<const GameScene&>(*game().scenes().current());
        // GamePanelUI::action is tested first because it can still be null while the scene is
        // coming up.
        ASSERT_TRUE(until(
            [&] {
                return GamePanelUI::action && screen.board().passLevel().isLevelStart &&
                       GamePanelUI::action->CheckUseSkill() && game().ui().GetUICount() == 0;
            },
            20));
        skipTutorial();
        seconds(1);
        // With one move left, a single swap is enough to bring up the offer.
        game().level().iNowMove = 1;
        playHintedSwap(screen.board());
        ASSERT_TRUE(until([&] { return game().ui().IsOpen(UIPanelType::LoseBuyStep); }, 30));
        seconds(1);
        ASSERT_NE(LoseBuyStepPanel::panel, nullptr);
        const Node& button = LoseBuyStepPanel::panel->freeBtn()->node();
        ASSERT_TRUE(button.visible);
        tap(onScreen(button));
        ASSERT_TRUE(window().ads().isShowingVideo());
        EXPECT_EQ(window().ads().videoPlace(), LoseBuyStepPanel::kVideoPlace);
    }
};

TEST_F(AdWindow, AVideoRunToItsEndGivesFiveMovesAndTheGameStandsStillMeanwhile) {
    // A fatal assertion inside the helper only returns from the helper, so this check is what ends
    // the test before it uses a panel that may be null.
    ASSERT_NO_FATAL_FAILURE(openTheVideoOfTheOffer());
    const double gameTime = game().clock().time();
    const int countdown = LoseBuyStepPanel::panel->iTimeCount;
    seconds(2);
    shot("1_video");
    // Two seconds of video have passed in the window, yet neither the game's clock nor the offer's
    // countdown may have moved.
    EXPECT_DOUBLE_EQ(game().clock().time(), gameTime);
    EXPECT_EQ(LoseBuyStepPanel::panel->iTimeCount, countdown);
    // A tap beside the close button is the video's, not the game's.
    tap({270, 700});
    EXPECT_TRUE(window().ads().isShowingVideo());

    // Part of the video has already run, so its full length is enough as the limit.
    ASSERT_TRUE(
        until([&] { return !window().ads().isShowingVideo(); }, LocalAdService::Options{}.videoSeconds));
    EXPECT_EQ(window().ads().rewardsReported(), 1);
    seconds(1);
    // No moves were left, so the count is exactly what the video gave.
    EXPECT_EQ(game().level().iNowMove, LoseBuyStepPanel::kMoves);
    EXPECT_FALSE(game().ui().IsOpen(UIPanelType::LoseBuyStep));
    shot("2_after_video");

    // The banner of the level keeps clear of the board.
    const Node& banner = *window().ads().overlay().find("Banner");
    ASSERT_TRUE(banner.shown());
    // Converts the banner's top edge from canvas units, with y up from the centre, to window
    // units, with y down from the top. A banner 80 high centred at -440 has its top at 480 -
    // (-400) = 880.
    const float bannerTop = 480 - (banner.worldPosition().y + window().ads().sizeOf(banner).y / 2);
    const BoardScene& board = dynamic_cast<const GameScene&>(*game().scenes().current()).board();
    const float first = cellOnScreen(board, 0, 0).y, last = cellOnScreen(board, board.height() - 1, 0).y;
    // Half the distance between neighbouring rows, needed because cellOnScreen is read as a cell's
    // centre. Nine rows from 200 to 680 are 60 apart, so the board ends at 680 + 30 = 710. The
    // board needs at least two rows for the division.
    const float halfCell = std::abs(first - last) / static_cast<float>(board.height() - 1) / 2;
    EXPECT_GT(bannerTop, std::max(first, last) + halfCell);
}

TEST_F(AdWindow, TheCloseButtonEndsTheVideoWithoutMovesAndTheOfferCountsOn) {
    ASSERT_NO_FATAL_FAILURE(openTheVideoOfTheOffer());
    const int countdown = LoseBuyStepPanel::panel->iTimeCount;
    seconds(1);
    const Node& close = *window().ads().overlay().find("Video/Close");
    const Vec3 at = close.worldPosition();
    // From canvas to window units again: a button at (200, 400) is tapped at (470, 80).
    tap({at.x + 270, 480 - at.y});
    EXPECT_FALSE(window().ads().isShowingVideo());
    EXPECT_EQ(window().ads().rewardsReported(), 0);
    seconds(2);
    EXPECT_EQ(game().level().iNowMove, 0);
    ASSERT_TRUE(game().ui().IsOpen(UIPanelType::LoseBuyStep));
    // The countdown was read while the video was up, and it stands still during a video, so a
    // lower number shows that it resumed after the close.
    EXPECT_LT(LoseBuyStepPanel::panel->iTimeCount, countdown);
    shot("3_closed_early");
}

} // namespace
} // namespace sl::test
