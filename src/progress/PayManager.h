#pragma once

#include "data/EnumSceneType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class AdService;
class DataManager;
class DeviceClock;
class LevelManager;
class UserManager;

// The one place where platform results become rewards: completed rewarded videos (VideoCallBack) and
// completed purchases (ResultPay). One instance for the run, reached through `pay`; screens that
// offer a video ask whether one exists through that handle.
//
// Rewarded videos. A screen that offers a video keeps its own flag (indexads), sets it, and plays the
// video through PlayVideo. The advertisement service reports a completion to this manager, which
// hands it to every screen listening (ListenToVideos): only the screen whose flag is set clears it and
// calls VideoCallBack with its place. A video closed early reports nothing, so nothing is granted.
class PayManager final {
  public:
    static inline PayManager* pay = nullptr;

    struct Hooks {
        // Changes to another screen (the lose panel's replay restarts the level at once).
        std::function<void(EnumSceneType)> ChangeScene;
        // The in-game display redraws the counts of its five boosters after a video during a level.
        std::function<void()> refreshLevelBoosters;
    };

    using VideoListener = std::function<void(const std::string& place)>;
    // Listening lasts while the subscription is held; dropping it (the screen closing) ends it.
    using VideoSubscription = std::shared_ptr<const VideoListener>;

    PayManager(DataManager& data, LevelManager& level, UserManager& user, AdService& ads,
               const DeviceClock& clock, Hooks hooks = {});
    ~PayManager();
    PayManager(const PayManager&) = delete;
    PayManager& operator=(const PayManager&) = delete;

    // --- Rewarded videos ---
    bool IsVideoReady() const;
    // Shows a video for a place; false, and nothing shown, when none is ready.
    bool PlayVideo(const std::string& place);
    [[nodiscard]] VideoSubscription ListenToVideos(VideoListener listener);
    // Grants the reward of a completed video: "loseBuyStep", "winPlay", "LosePanel", "buyGold",
    // "AdFree" or "lottery". "lottery" and "AdFree" are granted only while the map is the current
    // screen, "loseBuyStep" and "winPlay" only while it is not. Every grant counts one video of the day.
    void VideoCallBack(const std::string& place);
    // The grants that live with their screens: "loseBuyStep" (the continue offer's free moves),
    // "winPlay" (the win screen's bonus), and those of the shop, the map and the lottery. A later
    // registration for a place replaces the earlier one; an empty function removes it.
    void SetVideoReward(const std::string& place, std::function<void()> grant);
    // Videos that granted their reward today ("FB_videonum" + today).
    int VideosToday() const;

    // --- Interstitial points ---
    // After a result (leaving the win screen, leaving or replaying from the lose panel): once the
    // player has passed level 11, at most every 120 s "DB_PayWinInterstitialLastTime" = now. No
    // interstitial is shown. True when the point was kept.
    bool InterstitialPoint();

    // --- Purchases ---
    // pending: the shop's grant of a completed purchase (close the top panel; "adsfree" sets
    // "db_ADHGFree"; otherwise the sound, PayGive and AddGold of the PayGold row, "db_BuyOneUp" and
    // "db_ADFree", the level's boosters refreshed). Until then it is logged and grants nothing.
    void ResultPay(const std::string& key);

  private:
    void listenToAds();
    void onVideoCompleted(const std::string& place);
    void countVideo();
    void grantLosePanelReplay();
    bool onMap() const;

    DataManager& data_;
    LevelManager& level_;
    UserManager& user_;
    AdService& ads_;
    const DeviceClock& clock_;
    Hooks hooks_;
    std::vector<std::weak_ptr<const VideoListener>> listeners_;
    std::map<std::string, std::function<void()>> rewards_;
};

} // namespace sl
