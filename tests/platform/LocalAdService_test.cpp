#include "platform/Input.h"
#include "platform/local/LocalAdService.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sl {
namespace {

// The local advertisements with a listener that records every reward reported.
class LocalAdServiceTest : public ::testing::Test {
  protected:
    // Replaces any earlier service, so its clock and records start afresh. The rewards list
    // belongs to the fixture and carries over.
    void make(LocalAdService::Options options) {
        ads = std::make_unique<LocalAdService>(options);
        ads->onRewardEarned([this](const std::string& place) {
            rewards.push_back(place);
            showingWhenRewarded = ads->isShowingVideo();
        });
    }
    Node& child(const char* path) const {
        Node* found = ads->overlay().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // One frame's finger at a point of the overlay's screen, in a window twice its size.
    bool finger(const char* path, bool press) {
        // The overlay has its origin at the centre with y up, while the window counts pixels from
        // the top left with y down. The centre (0, 0) therefore lands at (540, 960) in the 1080 by
        // 1920 window.
        const Vec3 at = child(path).worldPosition();
        const float x = (at.x + LocalAdService::kScreen.x / 2) * 2;
        const float y = (LocalAdService::kScreen.y / 2 - at.y) * 2;
        // Each call is a frame of its own, so a tap takes two calls: one to press and one to
        // release.
        input.beginFrame();
        press ? input.fingerDown(x, y) : input.fingerUp(x, y);
        return ads->handleInput(input, {1080, 1920});
    }

    std::unique_ptr<LocalAdService> ads;
    std::vector<std::string> rewards;
    // Starts as true so that the later check for false can pass only if the listener has really
    // run.
    bool showingWhenRewarded = true;
    Input input;
};

TEST_F(LocalAdServiceTest, AVideoCountsDownItsSecondsAndRewardsOnceTheOverlayHasGone) {
    make({.videoSeconds = 3});
    ASSERT_TRUE(ads->isRewardedReady());
    ads->showRewarded("loseBuyStep");
    EXPECT_TRUE(ads->isShowingVideo());
    EXPECT_FALSE(ads->isRewardedReady());
    EXPECT_TRUE(child("Video").visible);
    EXPECT_EQ(child("Video/Countdown").text, "3");
    EXPECT_EQ(ads->videoPlace(), "loseBuyStep");
    // A second request while one plays shows nothing more.
    ads->showRewarded("LosePanel");
    EXPECT_EQ(ads->shown(), (std::vector<std::string>{"loseBuyStep"}));

    // The extra hundredth moves clearly past the whole second. The text rounds the remaining time
    // up: with 1.99 s left it reads 2, and with 0.99 s left it reads 1.
    ads->clock().advanceSeconds(1.01);
    EXPECT_EQ(child("Video/Countdown").text, "2");
    ads->clock().advanceSeconds(1);
    EXPECT_EQ(child("Video/Countdown").text, "1");
    EXPECT_TRUE(rewards.empty());
    ads->clock().advanceSeconds(1);
    EXPECT_EQ(rewards, (std::vector<std::string>{"loseBuyStep"}));
    // By the time the listener runs the video must already count as closed, so a handler sees the
    // service as idle.
    EXPECT_FALSE(showingWhenRewarded);
    EXPECT_FALSE(child("Video").visible);
    EXPECT_TRUE(ads->isRewardedReady());
    // More time after the end must not report the reward again.
    ads->clock().advanceSeconds(5);
    EXPECT_EQ(ads->rewardsReported(), 1);
}

TEST_F(LocalAdServiceTest, TheCloseButtonEndsTheVideoWithoutItsRewardAndTheOverlayTakesEveryFinger) {
    make({.videoSeconds = 5});
    EXPECT_FALSE(finger("Video/Close", true)); // no video: the finger is the game's
    ads->showRewarded("LosePanel");
    ads->clock().advanceSeconds(2);

    // A tap elsewhere is swallowed and changes nothing; pressing off the button and releasing on it
    // is no tap either.
    EXPECT_TRUE(finger("Video/Screen", true));
    // The release is on the button but the press was not, so the video goes on. The call still
    // returns true, which keeps the finger from the game.
    EXPECT_TRUE(finger("Video/Close", false));
    EXPECT_TRUE(ads->isShowingVideo());

    EXPECT_TRUE(finger("Video/Close", true));
    EXPECT_TRUE(finger("Video/Close", false));
    EXPECT_FALSE(ads->isShowingVideo());
    // Well past the 5 s the video would have lasted, to show that closing it cancelled the reward
    // and did not merely delay it.
    ads->clock().advanceSeconds(10);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(ads->rewardsReported(), 0);
    EXPECT_TRUE(ads->isRewardedReady());
}

TEST_F(LocalAdServiceTest, HeadlessVideosCompleteAtOnceOrNever) {
    make({.videos = LocalAdService::Videos::CompleteAtOnce});
    ads->showRewarded("winPlay");
    // The reward is there as soon as showRewarded returns, with no clock step in between.
    EXPECT_EQ(rewards, (std::vector<std::string>{"winPlay"}));
    EXPECT_FALSE(ads->isShowingVideo());

    // Cleared by hand, because the new service below does not empty the fixture's list.
    rewards.clear();
    make({.videos = LocalAdService::Videos::Never});
    // In this mode the service still claims to be ready and records the request, but no overlay
    // opens and no reward follows.
    EXPECT_TRUE(ads->isRewardedReady());
    ads->showRewarded("winPlay");
    ads->clock().advanceSeconds(60);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(ads->isShowingVideo());
    EXPECT_EQ(ads->shown(), (std::vector<std::string>{"winPlay"}));
}

TEST_F(LocalAdServiceTest, SwitchedOffNothingIsReadyOrShownOrRecorded) {
    // The video mode would complete at once, so the empty lists show that being switched off takes
    // precedence: requests are dropped, not kept for later.
    make({.enabled = false, .videos = LocalAdService::Videos::CompleteAtOnce});
    EXPECT_FALSE(ads->isRewardedReady());
    EXPECT_FALSE(ads->isInterstitialReady());
    ads->showRewarded("lottery");
    ads->showInterstitial("win");
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(ads->shown().empty());
    EXPECT_TRUE(ads->interstitials().empty());

    // Switching on takes effect on the same object, and the two requests are then recorded in
    // order.
    ads->setEnabled(true);
    EXPECT_TRUE(ads->isRewardedReady());
    ads->showInterstitial("win");
    ads->showInterstitial("lose");
    EXPECT_EQ(ads->interstitials(), (std::vector<std::string>{"win", "lose"}));
}

TEST_F(LocalAdServiceTest, TheBannerIsABandAlongTheBottomOfTheScreen) {
    make({});
    Node& banner = child("Banner");
    EXPECT_FALSE(ads->isBannerShown());
    EXPECT_FALSE(banner.visible);
    ads->showBanner();
    EXPECT_TRUE(ads->isBannerShown());
    EXPECT_TRUE(banner.shown());
    const Vec2 size = ads->sizeOf(banner);
    EXPECT_FLOAT_EQ(size.x, LocalAdService::kScreen.x);
    // The banner's position is its centre, so half its height below that must meet the screen's
    // lower edge, which is minus half the screen height.
    EXPECT_FLOAT_EQ(banner.worldPosition().y - size.y / 2, -LocalAdService::kScreen.y / 2);
    EXPECT_EQ(ads->overlay().space, NodeSpace::Canvas);
    ads->hideBanner();
    EXPECT_FALSE(banner.visible);
}

} // namespace
} // namespace sl
