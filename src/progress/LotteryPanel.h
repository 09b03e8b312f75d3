#pragma once

#include "platform/TweenHandle.h"
#include "progress/LotteryDraw.h"
#include "progress/LotteryPanelBase.h"
#include "progress/LotteryRest.h"
#include "progress/LotteryTable.h"
#include "progress/PayManager.h"

#include <functional>
#include <optional>
#include <string>

namespace sl {

class DataManager;
class DeviceClock;
class Random;
class UserManager;

// The prize wheel (panel type Lottery). A spin is paid for by a rewarded video (the day's first three
// spins) or with gold (later ones), turns freely until Stop, and then settles on a prize drawn by
// weight; a slot won once is not won again that day until all eight have been. A spin paid for and
// not stopped (the app closed while the wheel turned) resumes at the next opening without a charge.
// The prize is paid when it is drawn, so closing the panel or the app while the wheel settles loses
// nothing; the reward display follows when the wheel stands, and the panel closes 3 s later.
class LotteryPanel final : public LotteryPanelBase {
  public:
    static inline LotteryPanel* panel = nullptr;
    // The video place whose completion starts a spin.
    static constexpr const char* kVideoPlace = "lottery";

    struct Services {
        DataManager& data;
        UserManager& user;
        const DeviceClock& clock;
        // The game rules' random source: the wheel order and the draws.
        Random& random;
        // The video dispatcher; without one the video spin does nothing.
        PayManager* pay = nullptr;
        std::function<void(const std::string& key)> playSound;
    };

    explicit LotteryPanel(Services services);
    ~LotteryPanel() override;

    void InitUI() override;
    // The eight slots: each shows its row's picture and count.
    void ResLotteryUI();
    void OnViewAd_Button() override;
    void Onpay_Button() override;
    void OnStop_Button() override;
    void OnS_CloseButton() override;
    // The video of this panel was watched to its end: the paid spin starts.
    void ActivateTheLuckyDraw();
    // The row shown in slot i (1 … 8).
    int GetZPIndex(int i) const;
    // The wheel stands: the reward display, the sound, and the panel closes 3 s later.
    void RewardOver();

    // The spin, as the game names it.
    bool bFloat = true;
    bool bStart = true;
    int iOverResult = -1;
    int iOverResultiRewardID = 0;
    int iOverResultiRewardCount = 0;
    int iZhuanpanClickCount = 0;
    int iGold = 50;
    int indexads = 0;
    // The wheel's day stamp, taken when the panel opens.
    std::string day;

    // A spin is paid for and not yet stopped.
    bool Turning() const { return turning_ && !stopped_; }
    // The opening resumed a spin paid for earlier.
    bool Resumed() const { return resumed_; }
    // The wheel has stood still on the prize.
    bool Stood() const { return stood_; }
    // The wheel order and the won slots of the panel's day.
    const LotteryDraw* Draws() const { return draw_ ? &*draw_ : nullptr; }

  private:
    void showPaidButtons();
    void startWheel();
    void ZPRotate();
    void onTurnEnded();
    void lastMove();
    void grantPrize();
    int spinsToday() const;
    void sound(const std::string& key) const;
    Sequence closeLater();

    Services services_;
    LotteryRest rest_;
    std::optional<LotteryTable> table_;
    std::optional<LotteryDraw> draw_;
    PayManager::VideoSubscription videos_;
    TweenHandle turn_;
    TweenHandle pointer_;
    bool turning_ = false;
    bool stopped_ = false;
    bool resumed_ = false;
    bool stood_ = false;
};

} // namespace sl
