#pragma once

#include "platform/AdService.h"
#include "platform/GameClock.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "platform/local/OverlayLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class Input;

// The advertisement service of a build without an advertising network. A rewarded video is a
// full-screen overlay counting down its seconds: running to the end reports the reward, the close
// button ends it early without one. The banner is a band along the bottom of the screen. Interstitials
// are recorded, not shown. Headless runs choose instead that videos complete at once or never.
//
// The overlay keeps a clock of its own, because a phone stops the game while an advertisement covers
// it: while isShowingVideo() the window runs frame() in place of the game's frame, feeds the finger to
// handleInput, and draws overlay() above everything (sizeOf gives its rectangles). The banner is
// drawn the same way whenever it is shown.
class LocalAdService final : public AdService {
  public:
    enum class Videos {
        Play,           // the overlay with its countdown
        CompleteAtOnce, // the reward is reported inside showRewarded, nothing is shown
        Never,          // nothing is shown and nothing is ever reported
    };
    struct Options {
        bool enabled = true;
        Videos videos = Videos::Play;
        int videoSeconds = 5;
        GameClock::Mode clockMode = GameClock::Mode::FixedStep;
    };
    // The screen the overlay is laid out on, in canvas pixels (origin at the centre, y up).
    static constexpr Vec2 kScreen{540, 960};

    LocalAdService();
    explicit LocalAdService(Options options);
    ~LocalAdService() override;
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    // Ready whenever the service is enabled and no video is on screen.
    bool isRewardedReady() const override;
    void showRewarded(const std::string& place) override;
    void showBanner() override;
    void hideBanner() override;
    bool isBannerShown() const override;
    bool isInterstitialReady() const override { return enabled_; }
    void showInterstitial(const std::string& place) override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    Videos videos() const { return options_.videos; }

    // "AdOverlay": the "Banner" strip, and "Video" with its "Screen", "Countdown" and "Close" while a
    // video plays.
    Node& overlay() const { return *root_; }
    // The rectangle an overlay node's picture fills and its taps hit; {} for any other node.
    Vec2 sizeOf(const Node& node) const { return layout_.sizeOf(node); }
    bool isShowingVideo() const { return video_ != nullptr && video_->visible; }
    // The place of the video on screen, "" when none.
    const std::string& videoPlace() const { return place_; }
    int secondsLeft() const { return secondsLeft_; }

    GameClock& clock() { return clock_; }
    void frame() { clock_.advanceFrame(); }
    // This frame's finger in window pixels: a press and a release on the close button end the video
    // early. True while a video covers the screen, so the game must not read this finger.
    bool handleInput(const Input& input, Vec2 screenSize);
    // The close button: the video ends without its reward.
    void closeVideo();

    // Every rewarded video asked for while enabled, and every interstitial, by place, in order.
    const std::vector<std::string>& shown() const { return shown_; }
    const std::vector<std::string>& interstitials() const { return interstitials_; }
    int rewardsReported() const { return rewards_; }

  private:
    void buildClip();
    // Starts the clip's loops from their first pose.
    void playClip();
    Sequence playVideo();
    void endVideo(bool completed);

    Options options_;
    bool enabled_;
    // Before the nodes, which may hold its tweens.
    GameClock clock_;
    std::unique_ptr<Node> root_;
    Node* banner_ = nullptr;
    Node* video_ = nullptr;
    Node* screen_ = nullptr;
    // The clip's moving pieces: the bomb first, then the hopping candies.
    std::vector<Node*> clip_;
    Node* countdown_ = nullptr;
    Node* close_ = nullptr;
    OverlayLayout layout_;
    std::string place_;
    int secondsLeft_ = 0;
    bool pressedClose_ = false;
    std::vector<std::string> shown_;
    std::vector<std::string> interstitials_;
    int rewards_ = 0;
    SequenceHandle playing_;
    // Last, so it goes first.
    SequenceOwner sequences_{clock_.sequences()};
};

} // namespace sl
