#pragma once

#include "platform/AdService.h"

#include <string>
#include <vector>

namespace sl {

// Advertisements for tests: readiness is set by the test; a shown video is finished with finish()
// (reward) or abandon() (closed early, no reward).
class ScriptedAds final : public AdService {
  public:
    bool isRewardedReady() const override { return ready_; }
    void showRewarded(const std::string& place) override { showing_.push_back(place); }
    void showBanner() override { banner_ = true; }
    void hideBanner() override { banner_ = false; }
    bool isBannerShown() const override { return banner_; }
    bool isInterstitialReady() const override { return ready_; }
    void showInterstitial(const std::string& place) override { interstitials_.push_back(place); }

    void setReady(bool ready) { ready_ = ready; }
    const std::vector<std::string>& showing() const { return showing_; }
    const std::vector<std::string>& interstitials() const { return interstitials_; }
    bool finish();
    bool abandon();

  private:
    bool ready_ = false;
    bool banner_ = false;
    std::vector<std::string> showing_;
    std::vector<std::string> interstitials_;
};

} // namespace sl
