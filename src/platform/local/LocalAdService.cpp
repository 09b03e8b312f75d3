/*
 * Builds an overlay of nodes once, then shows and hides parts of it. Playing a video makes its
 * node visible and starts the clip's tweens and a countdown sequence, both on the service's own
 * clock, so neither moves unless frame() is called. The countdown's end and the close button meet
 * in endVideo, which clears the screen and reports a reward only for a finished countdown. The
 * video node's visibility is the shared state: while it is set, a second video is refused and
 * input is taken.
 */
#include "platform/local/LocalAdService.h"

#include "platform/Input.h"
#include "platform/Letterbox.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <string>
#include <utility>

namespace sl {

namespace {

// A band along the bottom edge: at the top it covered the moves, the level and the score, and no
// board reaches this low on the screen.
constexpr float kBannerHeight = 40;
constexpr Vec2 kCloseSize{76, 76};

} // namespace

LocalAdService::LocalAdService() : LocalAdService(Options{}) {}

LocalAdService::LocalAdService(Options options)
    : options_(options), enabled_(options.enabled), clock_(options.clockMode),
      root_(std::make_unique<Node>("AdOverlay")) {
    root_->space = NodeSpace::Canvas;
    const float top = kScreen.y / 2;
    banner_ = &layout_.add(*root_, "Banner", {0, -kScreen.y / 2 + kBannerHeight / 2},
                           {kScreen.x, kBannerHeight}, "UI/panel/toast");
    banner_->visible = false;
    banner_->sortingOrder = 1;
    Node& label = layout_.add(*banner_, "Label", {}, {kScreen.x, kBannerHeight});
    label.text = "AD";
    label.textSize = 24;

    video_ = &layout_.add(*root_, "Video", {}, kScreen, "UI/panel/mask");
    video_->visible = false;
    video_->sortingOrder = 2;
    screen_ = &layout_.add(*video_, "Screen", {0, 0}, {480, 640}, "Background/title");
    buildClip();
    // The close button in the top-left corner, its countdown right beside it on a plate of its own.
    close_ = &layout_.add(*video_, "Close", {-kScreen.x / 2 + 60, top - 60}, kCloseSize, "UI/icon/close");
    countdown_ = &layout_.add(*video_, "Countdown", {-kScreen.x / 2 + 60 + kCloseSize.x / 2 + 50, top - 60},
                              {72, 56}, "UI/panel/toast");
    countdown_->textSize = 36;
}

void LocalAdService::buildClip() {
    // The advertisement's clip: candies hopping in a row under a turning colour bomb.
    Node& bomb = layout_.add(*screen_, "Bomb", {0, 90}, {200, 200}, "Candy/G");
    clip_.push_back(&bomb);
    constexpr int kHoppers = 5;
    // With five candies i - 2 runs from -2 to 2, so they stand 84 apart from x -168 to 168, with
    // pictures Candy/A to Candy/E.
    for (int i = 0; i < kHoppers; ++i) {
        const std::string picture = std::string("Candy/") + static_cast<char>('A' + i);
        Node& candy = layout_.add(*screen_, "Candy" + std::to_string(i),
                                  {static_cast<float>(i - kHoppers / 2) * 84.0f, -150}, {76, 76}, picture);
        clip_.push_back(&candy);
    }
}

void LocalAdService::playClip() {
    TweenRunner& tweens = clock_.tweens();
    for (Node* node : clip_)
        tweens.kill(*node);
    Node& bomb = *clip_.front();
    bomb.rotation = 0;
    bomb.scale = {1, 1};
    tweens.play(bomb, Tween::of(TweenStep::rotateBy(-360, 2.0, Ease::Linear)).loops(-1, LoopMode::Continue));
    tweens.play(bomb, Tween::of(TweenStep::scaleTo(1.15f, 0.5, Ease::InOutSine))
                          .then(TweenStep::scaleTo(1.0f, 0.5, Ease::InOutSine))
                          .loops(-1));
    for (std::size_t i = 1; i < clip_.size(); ++i) {
        Node& candy = *clip_[i];
        candy.position.y = -150;
        // Each candy rises 90 in 0.3 seconds, falls back in 0.3 and rests 0.4; the delay grows by
        // 0.12 per place, so the row hops as a wave.
        tweens.play(candy, Tween::of(TweenStep::moveY(-60, 0.3, Ease::OutQuad))
                               .then(TweenStep::moveY(-150, 0.3, Ease::InQuad))
                               .interval(0.4)
                               .delay(0.12 * static_cast<double>(i))
                               .loops(-1));
    }
}

LocalAdService::~LocalAdService() = default;

bool LocalAdService::isRewardedReady() const {
    return enabled_ && !isShowingVideo();
}

void LocalAdService::showRewarded(const std::string& place) {
    if (!enabled_) {
        Log::get().warn("advertisements are off: no video for \"{}\"", place);
        return;
    }
    if (isShowingVideo()) {
        Log::get().warn("a video is already on screen: no second one for \"{}\"", place);
        return;
    }
    // Noted before the mode is looked at, so a place is listed even when its video never plays.
    shown_.push_back(place);
    switch (options_.videos) {
    case Videos::CompleteAtOnce:
        ++rewards_;
        reportRewardEarned(place);
        return;
    case Videos::Never:
        return;
    case Videos::Play:
        place_ = place;
        pressedClose_ = false;
        video_->visible = true;
        playClip();
        playing_ = sequences_.start(playVideo());
        return;
    }
}

Sequence LocalAdService::playVideo() {
    // With 5 seconds the plate reads 5, 4, 3, 2, 1 for a second each, then 0 as the reward goes
    // out. With 0 or less the loop is skipped and the reward comes without a wait.
    for (secondsLeft_ = options_.videoSeconds; secondsLeft_ > 0; --secondsLeft_) {
        countdown_->text = std::to_string(secondsLeft_);
        co_await Wait{1};
    }
    countdown_->text = "0";
    endVideo(true);
}

void LocalAdService::closeVideo() {
    if (isShowingVideo())
        endVideo(false);
}

// The overlay goes before the reward is reported, so whatever the reward opens finds the screen free.
void LocalAdService::endVideo(bool completed) {
    // place_ is emptied before the report but its text is still needed there, and a reward handler
    // may ask for a new video that sets place_ again.
    const std::string place = std::exchange(place_, {});
    video_->visible = false;
    for (Node* node : clip_)
        clock_.tweens().kill(*node);
    pressedClose_ = false;
    if (!completed) {
        // An early end must stop the countdown, or it would run on and report a reward. A finished
        // one is calling from inside that sequence, which then ends by itself.
        playing_.stop();
        return;
    }
    ++rewards_;
    reportRewardEarned(place);
}

bool LocalAdService::handleInput(const Input& input, Vec2 screenSize) {
    if (!isShowingVideo())
        return false;
    if (input.wasFingerPressed() || input.wasFingerReleased()) {
        const Vec2 content = Letterbox(kScreen, screenSize).toContent({input.x(), input.y()});
        // Content points count from the top-left corner with y down, the overlay from its centre
        // with y up: (60, 60) becomes (-210, 420), the middle of the close button.
        const bool onButton = layout_.hits(*close_, {content.x - kScreen.x / 2, kScreen.y / 2 - content.y});
        if (input.wasFingerPressed())
            pressedClose_ = onButton;
        if (input.wasFingerReleased()) {
            const bool tapped = pressedClose_ && onButton;
            pressedClose_ = false;
            if (tapped)
                closeVideo();
        }
    }
    // Holds for the frame that closes the video too, so the same tap does not reach the game.
    return true;
}

void LocalAdService::showBanner() {
    banner_->visible = true;
}

void LocalAdService::hideBanner() {
    banner_->visible = false;
}

bool LocalAdService::isBannerShown() const {
    return banner_->visible;
}

void LocalAdService::showInterstitial(const std::string& place) {
    if (enabled_)
        interstitials_.push_back(place);
}

} // namespace sl
