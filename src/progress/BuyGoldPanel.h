#pragma once

#include "progress/BuyGoldPanelBase.h"
#include "progress/DailyOffers.h"
#include "progress/PayManager.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class DataManager;
class DeviceClock;
class Random;
class Sequence;
class UserManager;
struct BuySkillHandOver;

// The gold shop (panel type BuyGold). Opens on its gold page (tab 2): the six gold packs, the
// ads-free line until it was bought, and the free-gold video with its cool-down countdown. Tab 1 holds
// the gift bundles, tab 3 the day's six booster offers (the first at its reduced price) or the
// sold-out notice. Packs, bundles and the ads-free product are bought through the store; an offer
// opens its confirmation (ReadBuy).
class BuyGoldPanel final : public BuyGoldPanelBase {
  public:
    static inline BuyGoldPanel* panel = nullptr;
    // The video place whose completion gives the next catalogue reward and closes the shop.
    static constexpr const char* kVideoPlace = "buyGold";
    // The pack lines' "BuyGold" rows, in the order shown, and the gift bundles' products.
    static constexpr std::array<const char*, 6> kLineRows{"16", "2", "3", "4", "5", "6"};
    static constexpr std::array<const char*, 3> kGifts{"sugargift", "bravogift", "familygift"};
    static constexpr const char* kAdsFree = "adsfree";

    struct Services {
        DataManager& data;
        UserManager& user;
        const DeviceClock& clock;
        // The game rules' random source: the daily offers' draw.
        Random& random;
        PayManager* pay = nullptr;
        std::shared_ptr<BuySkillHandOver> handOver;
        std::function<void(const std::string& key)> playSound;
        // The shop left while a level is played: the level's booster counters are redrawn.
        std::function<void()> onLeave;
    };

    explicit BuyGoldPanel(Services services);
    ~BuyGoldPanel() override;

    void InitUI() override;
    void OnResume() override;
    void OnExit() override;
    void OnS_CloseButton() override;
    void OnTab(int tab) override;
    void OnGoldLine(std::size_t line) override;
    void OnGift(std::size_t gift) override;
    void OnOffer(std::size_t offer) override;
    void OnAdsFree() override;
    void OnVideoButton() override;

    int SelectedTab() const { return tab_; }
    // The offers shown now, in their shown order.
    const std::vector<DailyOffer>& ShownOffers() const { return offers_; }
    // The product each pack line buys.
    const std::array<std::string, 6>& LineProducts() const { return lineProducts_; }
    int indexads = 0;

  private:
    void showGold();
    void showOffers();
    void showGifts();
    void showLines();
    void showVideoButton();
    Sequence countdown();
    void buy(const std::string& product);

    Services services_;
    int tab_ = 0;
    std::vector<DailyOffer> offers_;
    std::array<std::string, 6> lineProducts_;
    PayManager::VideoSubscription videos_;
    bool counting_ = false;
};

} // namespace sl
