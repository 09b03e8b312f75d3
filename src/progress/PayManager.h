#pragma once

#include "data/EnumSceneType.h"
#include "platform/SequenceOwner.h"
#include "progress/PurchaseOrders.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sl {

class AdService;
class DataManager;
class DeviceClock;
class GameClock;
class LevelManager;
class PurchaseService;
class Sequence;
class UI;
class UserManager;

// The one place where platform results become rewards: completed rewarded videos (VideoCallBack) and
// completed purchases (ResultPay). One instance for the run, reached through `pay`; screens that
// offer a video ask whether one exists through that handle.
//
// Rewarded videos. A screen that offers a video keeps its own flag (indexads), sets it, and plays the
// video through PlayVideo. The advertisement service reports a completion to this manager, which
// hands it to every screen listening (ListenToVideos): only the screen whose flag is set clears it and
// calls VideoCallBack with its place. A video closed early reports nothing, so nothing is granted.
//
// Purchases. The shop buys a product by its key (BuyProduct); every purchase gets a one-time order id
// kept in the save before the store is asked. A completion is granted only for an order that is still
// open, so a repeated, late (after a failure) or forged completion grants nothing; the grant and the
// order marked granted are one write of the save, all of it or none.
class PayManager final {
  public:
    static inline PayManager* pay = nullptr;

    struct Hooks {
        // Changes to another screen (the lose panel's replay restarts the level at once).
        std::function<void(EnumSceneType)> ChangeScene;
        // The in-game display redraws the counts of its five boosters after a video during a level.
        std::function<void()> refreshLevelBoosters;
        // The reward display (BaseUIAnimation.ShowProp) and a sound key of the "Audio" table.
        std::function<void(const std::vector<int>& ids, const std::vector<int>& counts)> showProp;
        std::function<void(const std::string& key)> playSound;
    };
    // What the map shows of a grant while it is up (its gold and lives flights, its counters); the
    // map installs these while it stands and removes them when it goes.
    struct MapShows {
        std::function<void(int gold)> goldFlight;
        std::function<void(int lives)> livesFlight;
        std::function<void()> refreshCounters;
        // The map's free-video button after an "AdFree" grant (LevelSceneUI.LoadAdNeedTime).
        std::function<void()> LoadAdNeedTime;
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
    // The usual listener of a screen: on a completion while its flag is 1 the flag is cleared,
    // onClaimed runs (may be empty) and the place's reward is granted (VideoCallBack). The flag must
    // outlive the subscription.
    [[nodiscard]] VideoSubscription ListenForPlace(int& indexads, std::string place,
                                                   std::function<void()> onClaimed = {});
    // Grants the reward of a completed video: "loseBuyStep", "winPlay", "LosePanel", "buyGold",
    // "AdFree" or "lottery". "lottery" and "AdFree" are granted only while the map is the current
    // screen, "loseBuyStep" and "winPlay" only while it is not. Every grant counts one video of the day.
    void VideoCallBack(const std::string& place);
    // The grants that live with their screens: "loseBuyStep" (the continue offer's free moves),
    // "winPlay" (the win screen's bonus), and those of the shop, the map and the lottery. A later
    // registration for a place replaces the earlier one; an empty function removes it.
    void SetVideoReward(const std::string& place, std::function<void()> grant);
    // The free videos' reward (the shop's "buyGold", the map's "AdFree"): the catalogue row after the
    // last one given (9 is followed by 1), granted as the map grants rewards and shown on the reward
    // display, then the cool-down of that row. The row, the reward and the cool-down are one write.
    // The row given; 0 when the catalogue row cannot be used.
    int NextCatalogueReward();
    // Videos that granted their reward today ("FB_videonum" + today).
    int VideosToday() const;

    // --- Interstitial points ---
    // After a result (leaving the win screen, leaving or replaying from the lose panel): once the
    // player has passed level 11, at most every 120 s "DB_PayWinInterstitialLastTime" = now. No
    // interstitial is shown. True when the point was kept.
    bool InterstitialPoint();

    // --- Purchases ---
    // Connects the purchase service, the panel stack (the grant closes the shop) and the game clock
    // (messages of the platform side are granted a frame later). Asks the store for its prices.
    void UseStore(PurchaseService& purchases, UI& ui, GameClock& clock);
    // Asks the store for its price list again (the texts follow the player's language).
    void RequestPrices();
    void SetMapShows(MapShows shows) { map_ = std::move(shows); }
    // Starts the purchase of a product key with a PayGold row; the order id, or "" when refused (no
    // store, no such product).
    std::string BuyProduct(const std::string& key);
    // The platform bridge's request: refused while the last one is less than 5 s old, and for keys
    // shorter than 3 characters; otherwise a purchase through the store (BuyProduct).
    bool Pay(const std::string& key);
    // The grant of a completed purchase (close the shop; "adsfree" sets "db_ADHGFree" alone;
    // otherwise the sound, PayGive and AddGold of the PayGold row, "db_BuyOneUp" and "db_ADFree", the
    // level's boosters refreshed). Only the completion of an open order reaches it.
    void ResultPay(const std::string& key);
    // The boosters, lives and infinite lives of a PayGold row, with the reward display.
    void PayGive(const std::string& key);
    // The gold of a PayGold row, with the map's gold flight.
    void AddGold(const std::string& key);
    // n of a reward item id, as the shop grants a confirmed offer (id 6 is the second currency).
    bool buyForID(int id, int n);
    // The price list of the platform side: "store id#price text" entries joined by "|". Each delivery
    // replaces the whole map.
    void CommodityPricesSave(const std::string& message);
    // The store's price texts by store product id; nullptr until the first delivery.
    const std::map<std::string, std::string>* CommodityPricesDic() const {
        return prices_ ? &*prices_ : nullptr;
    }
    // The price text of a PayGold row: the store's when known, else `fallback`.
    std::string PriceText(const std::string& key, const std::string& fallback) const;
    // A completion reported by the platform side: "product key#package#store id#order id", granted
    // one frame later when it names an open order of that product.
    void GoogleCallBack(const std::string& message);
    // A completion or failure of the purchase service.
    void OnPurchaseCompleted(const std::string& key, const std::string& order);
    void OnPurchaseFailed(const std::string& key, const std::string& order, const std::string& reason);
    PurchaseOrders& Orders() { return orders_; }
    // The ids and counts the last grant put on the reward display.
    const std::vector<int>& LastGrantIds() const { return lastIds_; }
    const std::vector<int>& LastGrantCounts() const { return lastCounts_; }

    // --- The platform's quit request ---
    // Opens the leave confirmation over whatever is in front; false when it cannot open (no screen
    // that takes panels).
    bool OpenQuit();

  private:
    void listenToAds();
    void onVideoCompleted(const std::string& place);
    void countVideo();
    void grantLosePanelReplay();
    bool onMap() const;
    void showProp(const std::vector<int>& ids, const std::vector<int>& counts);
    void closeShop();
    void grant(const std::string& key, const std::string& order);
    Sequence grantNextFrame(std::string key, std::string order);

    DataManager& data_;
    LevelManager& level_;
    UserManager& user_;
    AdService& ads_;
    const DeviceClock& clock_;
    Hooks hooks_;
    std::vector<std::weak_ptr<const VideoListener>> listeners_;
    std::map<std::string, std::function<void()>> rewards_;
    PurchaseOrders orders_;
    PurchaseService* purchases_ = nullptr;
    UI* ui_ = nullptr;
    MapShows map_;
    std::optional<std::map<std::string, std::string>> prices_;
    std::vector<int> lastIds_;
    std::vector<int> lastCounts_;
    // Last, so it goes first.
    std::unique_ptr<SequenceOwner> sequences_;
};

} // namespace sl
