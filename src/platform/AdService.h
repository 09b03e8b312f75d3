#pragma once

#include <functional>
#include <string>

namespace sl {

// The advertisement service: rewarded videos by place, a banner strip and interstitials.
class AdService {
  public:
    // Called when a rewarded video ran to its end; a video closed early reports nothing.
    using RewardEarned = std::function<void(const std::string& place)>;

    virtual ~AdService() = default;

    virtual bool isRewardedReady() const = 0;
    virtual void showRewarded(const std::string& place) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool isBannerShown() const = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial(const std::string& place) = 0;

    void onRewardEarned(RewardEarned handler) { rewardEarned_ = std::move(handler); }

  protected:
    void reportRewardEarned(const std::string& place) {
        if (rewardEarned_)
            rewardEarned_(place);
    }

  private:
    RewardEarned rewardEarned_;
};

} // namespace sl
