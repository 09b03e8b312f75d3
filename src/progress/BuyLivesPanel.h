#pragma once

#include "progress/BuyLivesLogic.h"
#include "progress/BuyLivesPanelBase.h"

#include <string>

namespace sl {

class DataManager;
class DeviceClock;
class UserManager;

// The lives panel (panel type BuyLives): the lives held as "<lives>/5" and a full refill for 60 gold.
// Short of gold, the refill opens the gold shop on top; once the panel is in front again it closes
// itself. With infinite lives running it only shows a toast and closes.
class BuyLivesPanel final : public BuyLivesPanelBase {
  public:
    BuyLivesPanel(DataManager& data, UserManager& user, const DeviceClock& clock);

    void InitUI() override;
    void OnRetryt_BUtton() override;
    void OnS_CloseButton() override;
    // In front again after the shop it opened.
    void OnResume() override;

    // Shows the lives held.
    void LoadStar();

  private:
    void closeSelf();
    void toast(const std::string& key) const;

    DataManager& data_;
    BuyLivesLogic logic_;
};

} // namespace sl
