#include "progress/PayManager.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AdService.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/PurchaseService.h"
#include "progress/MapRewards.h"
#include "progress/RewardItems.h"
#include "progress/UserManager.h"
#include "ui/UI.h"

#include <algorithm>
#include <charconv>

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
    // The map's free video grants the next catalogue reward wherever the map is up.
    SetVideoReward("AdFree", [this] {
        NextCatalogueReward();
        if (map_.LoadAdNeedTime)
            map_.LoadAdNeedTime();
    });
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

PayManager::VideoSubscription PayManager::ListenForPlace(int& indexads, std::string place,
                                                         std::function<void()> onClaimed) {
    return ListenToVideos(
        [this, &indexads, place = std::move(place), onClaimed = std::move(onClaimed)](const std::string&) {
            if (indexads != 1)
                return;
            indexads = 0;
            if (onClaimed)
                onClaimed();
            VideoCallBack(place);
        });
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
        // The screen that grants it has closed (the shop, the lottery) or is not up.
        Log::get().warn("no reward is given for a video at \"{}\"", place);
        return;
    }
    countVideo();
    // A copy: the grant may replace its own registration.
    const std::function<void()> grant = found->second;
    grant();
}

int PayManager::NextCatalogueReward() {
    constexpr int kRows = 9;
    const DataTable& table = data_.dDataAwardCatalogue;
    int row = data_.GetDBKey(DbKeys::db_AwardCatalogueNumber, 0) + 1;
    if (row > kRows)
        row = 1;
    const std::string key = std::to_string(row);
    int id = 0;
    int count = 0;
    const std::string idText = table.get(key, "icon");
    const std::string countText = table.get(key, "inumber1");
    std::from_chars(idText.data(), idText.data() + idText.size(), id);
    std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (id <= 0 || count == 0) {
        Log::get().error("Data/AwardCatalogue row {}: no reward item to give", row);
        return 0;
    }
    bool granted = false;
    data_.DB().store().transaction([&] {
        data_.SaveDBKey(DbKeys::db_AwardCatalogueNumber, row);
        granted = MapRewards::SendReward(user_, data_.DB(), id, count, hooks_.playSound);
        user_.SetAdCoolingTime();
    });
    if (granted) {
        if (id == static_cast<int>(RewardItem::Gold) && onMap() && map_.goldFlight)
            map_.goldFlight(count);
        showProp({id}, {count});
    }
    return row;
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

bool PayManager::OpenQuit() {
    UI* ui = UI::Instance;
    if (!ui || !ui->canvas() || !ui->CanOpen(UIPanelType::Exit))
        return false;
    try {
        return ui->OpenPanel(UIPanelType::Exit) != nullptr || ui->IsOpen(UIPanelType::Exit);
    } catch (const DataError& error) {
        Log::get().error("{}", error.what());
        return false;
    }
}

} // namespace sl
