#pragma once

#include "progress/Boosters.h"
#include "progress/BuySkillPanelBase.h"

#include <functional>

namespace sl {

class AnalyticsSink;
class DataManager;
class UserManager;

// The booster shop (panel type BuySkill): a pack of three of the booster the player tapped without
// owning one (DataManager.OpenBuySkillSwitchIconType) for gold. With too little gold the gold shop
// opens on top; once bought, the panel leaves and takes no further taps.
class BuySkillPanel final : public BuySkillPanelBase {
  public:
    static inline BuySkillPanel* panel = nullptr;
    // Boosters come in packs of three.
    static constexpr int kPack = 3;

    struct Services {
        DataManager& data;
        UserManager& user;
        AnalyticsSink& analytics;
        // A booster was bought while a level is played: its button's count is redrawn.
        std::function<void(Put_SkillType)> onBought;
    };

    explicit BuySkillPanel(Services services) : services_(std::move(services)) {}
    ~BuySkillPanel() override;

    // The price of three of a booster; 0 for no booster.
    static int PriceOf(Put_SkillType type);

    void InitUI() override;
    void OnBuyButton() override;
    void OnS_CloseButton() override;
    // In front again after the gold shop: the gold held again.
    void OnResume() override;

    Put_SkillType type() const { return type_; }

  private:
    void showGold();

    Services services_;
    Put_SkillType type_ = Put_SkillType::NONE;
    bool bought_ = false;
};

} // namespace sl
