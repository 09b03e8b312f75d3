#pragma once

#include "play/TipWinPanelBase.h"

#include <memory>

namespace sl {

class ClipPlayer;

// The level-complete banner (panel type TipWin) at the start of the win: it records the stars and the
// score, clears the replay help, switches the daily tasks on from level 25, cheers, and after 1.8 s
// lets the win sequence go on (isPlayTipWinUI) and closes. Shown in place (kind STATIC).
class TipWinPanel final : public TipWinPanelBase {
  public:
    static inline TipWinPanel* panel = nullptr;
    static constexpr double kShowSeconds = 1.8;
    static constexpr int kChallengeLevel = 25;

    TipWinPanel();
    ~TipWinPanel() override;

    UIType GetUIType() const override { return UIType::STATIC; }
    void InitUI() override;

  private:
    Sequence closeLater();

    std::unique_ptr<ClipPlayer> clip_;
};

} // namespace sl
