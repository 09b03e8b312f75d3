#pragma once

#include "progress/BuyGoldPanelBase.h"

namespace sl {

class UserManager;

// The gold shop (panel type BuyGold), for now the gold held and a close button.
// pending: the shop itself (gold packs, gift packs, daily booster offers and their purchases)
// replaces this panel on the same type and layout path.
class BuyGoldPanel final : public BuyGoldPanelBase {
  public:
    explicit BuyGoldPanel(UserManager& user) : user_(user) {}

    void InitUI() override;
    void OnS_CloseButton() override;

  private:
    UserManager& user_;
};

} // namespace sl
