#pragma once

#include "play/LosePanelBase.h"
#include "play/ResultPanel.h"

namespace sl {

class Button;

// The lose panel (panel type Lose): the level is failed. It marks the next start of the level as a
// replay with help, counts the loss, breaks a heart for show (losing takes no life), and offers a
// restart, the free-booster replay (free the first time ever, then for a video) and the way back to
// the map.
class LosePanel final : public ResultPanel<LosePanelBase> {
  public:
    static inline LosePanel* panel = nullptr;

    static constexpr double kHeartBreakDelay = 1.0;
    static constexpr double kHeartBreakSeconds = 0.6;
    // Levels below this one restart at once; later ones through the level panel on the map.
    static constexpr int kDirectRestartBelow = 3;
    static constexpr const char* kVideoPlace = "LosePanel";

    explicit LosePanel(ResultPanelContext context);
    ~LosePanel() override;

    void InitUI() override;
    void OnRetryt_Button() override;
    void OnRetryt_Button2() override;
    void OnRestreBtn() override;
    void OnMskBG() override;
    void OnS_CloseButton() override;

  private:
    void SetButtons();
    void ShowHearts();
    Sequence BreakHeart(int index);
    void SendAnalytics();
    void Restart(Button& button);
    Sequence RestartLater();
    void OnVideoCompleted();
    void GrantReplay();
    void InterstitialPoint();

    // A way out was taken: the level restarts or the map opens, so further taps do nothing.
    bool leaving_ = false;
};

} // namespace sl
