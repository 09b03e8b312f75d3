#pragma once

#include "play/UnlookPanelBase.h"

#include <memory>

namespace sl {

class ClipPlayer;

// The booster-unlocked panel (panel type Unlook) of the win sequence: the booster the level just
// unlocked comes in with the animation "add"; at its event "use" the claim button shows and the
// booster's icon stands over its button in the in-game display. Claiming makes that button a working
// one and goes on with the win presentation.
class UnlookPanel final : public UnlookPanelBase {
  public:
    static inline UnlookPanel* panel = nullptr;
    static constexpr const char* kIconPrefix = "Img/ShowIcon/boosters_icon_";

    UnlookPanel();
    ~UnlookPanel() override;

    void InitUI() override;
    void OnS_ClaimButton() override;

    // The booster's display number (DataManager.FreeDropsID).
    int index = 0;
    bool claimable = false;
    bool claimed = false;

  private:
    void OnUse();

    std::unique_ptr<ClipPlayer> clip_;
};

} // namespace sl
