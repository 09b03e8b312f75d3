#pragma once

#include "platform/TweenHandle.h"
#include "progress/SignDays.h"
#include "progress/SignInRules.h"
#include "progress/SignPanelBase.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace sl {

class DataManager;
class DeviceClock;
class UserManager;

// The daily sign-in (panel type Sign): a seven-day calendar; once a day the next day of the streak
// is claimed and paid through the map's reward grant, day 7 with three rewards. Claims come from a
// tap on the day's slot or from the continue button, which claims and closes the panel 3 s later.
class SignPanel final : public SignPanelBase {
  public:
    static inline SignPanel* panel = nullptr;
    // The panel was opened this run (DataManager.isOpenSign).
    static inline bool isOpenSign = false;
    // The continue button closed the panel (DataManager.bOpenSign).
    static inline bool bOpenSign = false;

    struct Services {
        DataManager& data;
        UserManager& user;
        const DeviceClock& clock;
        std::function<void(const std::string& key)> playSound;
    };

    explicit SignPanel(Services services);
    ~SignPanel() override;

    void InitUI() override;
    void InitData();
    void InitDay();
    // Claims day iDay; false, changing nothing, when today is claimed or iDay is not the next day.
    bool ClickSign(int iDay);
    void RewardID(int iDay);

    void OnContinue_Button() override;
    void OnS_CloseButton() override;
    void OnDay_Button(int iDay) override;

    // Today's day stamp as the panel opened, whether today is claimed, and the days claimed as shown.
    std::string nowTime;
    int iNowQiandao = 0;
    int iNowQiandaoCount = 0;

    // The slot's animation trigger: "add" on the day to claim next, "none" once claimed.
    const std::string& SlotTrigger(int iDay) const {
        return triggers_.at(static_cast<std::size_t>(iDay - 1));
    }
    // The rewards the claim paid (empty before one).
    const std::vector<SignReward>& Granted() const { return granted_; }

  private:
    void setTrigger(int iDay, const std::string& trigger);
    void showDay(int iDay);
    void showRewards() const;
    Sequence continueLater();

    Services services_;
    SignInRules rules_;
    SignDays days_;
    std::array<std::string, SignDays::kDays> triggers_;
    std::array<TweenHandle, SignDays::kDays> pulses_;
    std::vector<SignReward> granted_;
    int storedCount_ = 0;
    bool continuing_ = false;
};

} // namespace sl
