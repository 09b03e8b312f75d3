#include "progress/PayManager.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AdService.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/PurchaseService.h"
#include "progress/UserManager.h"

#include <algorithm>

namespace sl {

namespace {

// The interstitial bookkeeping starts past this level and keeps one point per this many seconds.
constexpr int kInterstitialFromLevel = 11;
constexpr int kInterstitialGap = 120;

bool grantedOnMapOnly(const std::string& place) {
    return place == "lottery" || place == "AdFree";
}

bool grantedInLevelsOnly(const std::string& place) {
    return place == "loseBuyStep" || place == "winPlay";
}

} // namespace

PayManager::PayManager(DataManager& data, LevelManager& level, UserManager& user, AdService& ads,
                       const DeviceClock& clock, Hooks hooks)
    : data_(data), level_(level), user_(user), ads_(ads), clock_(clock), hooks_(std::move(hooks)),
      orders_(data.DB()) {
    listenToAds();
    pay = this;
}

// The service has one completion handler; taking it again before every video keeps the completions
// here even after a screen that showed a video of its own took the handler for a while.
void PayManager::listenToAds() {
    ads_.onRewardEarned([this](const std::string& place) { onVideoCompleted(place); });
}

PayManager::~PayManager() {
    ads_.onRewardEarned({});
    if (purchases_) {
        purchases_->onCompleted({});
        purchases_->onFailed({});
        purchases_->onPrices({});
    }
    if (pay == this)
        pay = nullptr;
}

bool PayManager::IsVideoReady() const {
    return ads_.isRewardedReady();
}

bool PayManager::PlayVideo(const std::string& place) {
    if (!ads_.isRewardedReady())
        return false;
    listenToAds();
    ads_.showRewarded(place);
    return true;
}

PayManager::VideoSubscription PayManager::ListenToVideos(VideoListener listener) {
    auto subscription = std::make_shared<const VideoListener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
}

// Every listener hears every completion; a listener may close its screen (and so stop listening)
// while it is told, so the list is taken first.
void PayManager::onVideoCompleted(const std::string& place) {
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
    std::vector<VideoSubscription> listening;
    for (const auto& listener : listeners_)
        if (auto alive = listener.lock())
            listening.push_back(std::move(alive));
    for (const auto& listener : listening)
        (*listener)(place);
    if (data_.ChangeSceneType == EnumSceneType::GameScene && hooks_.refreshLevelBoosters)
        hooks_.refreshLevelBoosters();
}

void PayManager::SetVideoReward(const std::string& place, std::function<void()> grant) {
    if (grant)
        rewards_[place] = std::move(grant);
    else
        rewards_.erase(place);
}

bool PayManager::onMap() const {
    return data_.ChangeSceneType == EnumSceneType::LevelScene;
}

void PayManager::VideoCallBack(const std::string& place) {
    if ((grantedOnMapOnly(place) && !onMap()) || (grantedInLevelsOnly(place) && onMap())) {
        Log::get().info("the video reward \"{}\" is not granted on this screen", place);
        return;
    }
    if (place == "LosePanel") {
        countVideo();
        grantLosePanelReplay();
        return;
    }
    const auto found = rewards_.find(place);
    if (found == rewards_.end()) {
        // pending: the shop ("buyGold") and the map ("AdFree") register the next catalogue reward,
        // and the lottery its paid spin, with SetVideoReward.
        Log::get().warn("no reward is given for a video at \"{}\"", place);
        return;
    }
    countVideo();
    // A copy: the grant may replace its own registration.
    const std::function<void()> grant = found->second;
    grant();
}

void PayManager::countVideo() {
    data_.DB().AddDBKey(DbKeys::FB_videonum(clock_.dayStamp()), 1);
}

int PayManager::VideosToday() const {
    return data_.GetDBKey(DbKeys::FB_videonum(clock_.dayStamp()), 0);
}

// The lose panel's free-booster replay: the level starts again at once, as a retry with its help.
// The keys are written before the screen changes, so the level loaded next reads them.
void PayManager::grantLosePanelReplay() {
    data_.isreplay = true;
    level_.iLevelIndex = data_.iSelectNowLv;
    data_.SaveDBKey(DbKeys::DB_ReteryTime, 1);
    data_.SaveDBKey(DbKeys::FB_Leveltype, "retry");
    if (hooks_.ChangeScene)
        hooks_.ChangeScene(EnumSceneType::GameScene);
    else
        Log::get().warn("the lose panel's replay has no screen change to restart the level");
}

bool PayManager::InterstitialPoint() {
    if (user_.iNowPassLevelID < kInterstitialFromLevel)
        return false;
    const int now = static_cast<int>(clock_.now());
    const int last = data_.GetDBKey(DbKeys::DB_PayWinInterstitialLastTime, 0);
    if (last >= 1 && now - last < kInterstitialGap)
        return false;
    data_.SaveDBKey(DbKeys::DB_PayWinInterstitialLastTime, now);
    return true;
}

} // namespace sl
