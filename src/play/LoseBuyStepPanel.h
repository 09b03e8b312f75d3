#pragma once

#include "platform/SequenceHandle.h"
#include "play/LoseBuyStepPanelBase.h"
#include "play/ResultPanel.h"

namespace sl {

class Button;

// The continue offer (panel type LoseBuyStep), opened by the result check when the moves have run out
// with a goal still open: 5 more moves for 50 gold, or once per level load for a rewarded video,
// within a 15 s countdown. Declined, or left to run out, it ends in the lose panel. While the gold
// shop covers it the countdown stands still.
class LoseBuyStepPanel final : public ResultPanel<LoseBuyStepPanelBase> {
  public:
    static inline LoseBuyStepPanel* panel = nullptr;

    static constexpr int kPrice = 50;
    static constexpr int kMoves = 5;
    static constexpr double kMovesViewDelay = 0.68;
    static constexpr double kGoldViewDelay = 0.5;
    static constexpr double kCountdownStart = 0.1;
    // The pay button's move when the video button shows beside it.
    static constexpr float kPayShift = 10;
    static constexpr const char* kVideoPlace = "loseBuyStep";

    explicit LoseBuyStepPanel(ResultPanelContext context);
    ~LoseBuyStepPanel() override;

    void InitUI() override;
    void OnUpdate() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;

    void OnBuy_Button() override;
    void OnFreeBtn() override;
    void OnS_CloseButton() override;
    // The video's free continue, granted by PayManager.VideoCallBack("loseBuyStep").
    void VideoBuyFree();

    // Gold asked for the moves: 50 once open, 0 after a video continue.
    int price = 20;
    // Seconds left on the countdown.
    int iTimeCount = 15;
    // Game time of the video button's last refresh, and the seconds between refreshes.
    double hasVideoTime = -5;
    double delayTime = 3;
    // A decision was taken: pay, video and close do nothing more.
    bool isExit = false;
    // Moves were granted by this opening.
    bool BuyStep = false;
    // The running countdown.
    SequenceHandle UC;

    Button* freeBtn() const { return detail.FreeBtn_Button; }

  private:
    Sequence Countdown();
    Sequence ShowGoldLater();
    void StartCountdown();
    void ShowGoalView();
    void OnVideoCompleted();
    // The moves of a continue, paid or given.
    void AddMoves();
    void OpenLosePanel();
    void closeSelf();
};

} // namespace sl
