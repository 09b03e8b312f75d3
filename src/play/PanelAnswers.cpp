/*
 * Each frame Update picks at most one thing waiting for a tap, trying the hint first, then a
 * claimable unlock, then the tutorial step, and clicks its button once it has stood for
 * kReadSeconds on the game clock. What is being timed is kept in front_, frontStep_ and since_,
 * and a change of panel or step restarts the wait.
 */
#include "play/PanelAnswers.h"

#include "platform/FrameTime.h"
#include "platform/GameClock.h"
#include "play/GamePanelUI.h"
#include "play/Guide.h"
#include "play/HintPanel.h"
#include "play/UnlookPanel.h"
#include "ui/Button.h"
#include "ui/UICanvas.h"

namespace sl {

bool PanelAnswers::idle() const {
    return front_ == nullptr && HintPanel::panel == nullptr && UnlookPanel::panel == nullptr &&
           !tutorialWaits();
}

bool PanelAnswers::tutorialWaits() const {
    const Guide* guide = Guide::action;
    return guide && guide->isStepShown() &&
           (skipTutorial || !guide->BtnText.empty() || (guide->ClickPanda && pandaTaps != 0));
}

namespace {

Button* buttonOn(Node& node) {
    UICanvas* canvas = GamePanelUI::action ? &GamePanelUI::action->canvas() : nullptr;
    return canvas ? canvas->get<Button>(node) : nullptr;
}

} // namespace

bool PanelAnswers::pandaUnanswered() const {
    const Guide* guide = Guide::action;
    return guide && guide->isStepShown() && guide->ClickPanda && pandaTaps == 0 && !skipTutorial;
}

void PanelAnswers::Update() {
    const void* waiting = nullptr;
    int step = 0;
    Button* button = nullptr;
    bool panda = false;
    if (HintPanel* hint = HintPanel::panel; hint && hint->inFront()) {
        waiting = hint;
        button = hint->detail.OKButton_Button;
    } else if (UnlookPanel* unlock = UnlookPanel::panel;
               unlock && unlock->inFront() && unlock->claimable && !unlock->claimed) {
        waiting = unlock;
        button = unlock->detail.S_ClaimButton_Button;
    } else if (Guide* guide = Guide::action; guide && guide->isStepShown() && guide->GuideUIScript) {
        GuideUI& ui = *guide->GuideUIScript;
        step = guide->iSetp;
        if (skipTutorial) {
            waiting = guide;
            button = buttonOn(ui.skipBtnObj());
        } else if (!guide->BtnText.empty()) {
            waiting = guide;
            button = buttonOn(ui.BtnObj());
        } else if (guide->ClickPanda && pandaTaps != 0 && GamePanelUI::action) {
            waiting = guide;
            button = buttonOn(GamePanelUI::action->part(GamePanelUI::kPandaIcon));
            panda = true;
        }
    }
    // Tutorial steps share one Guide pointer, so the number is compared too: going from step 3 to
    // step 4 starts a new second.
    if (waiting != front_ || step != frontStep_) {
        front_ = waiting;
        frontStep_ = step;
        since_ = clock_.time();
        return;
    }
    if (!waiting || !button || clock_.time() - since_ + kTimeEpsilon < kReadSeconds)
        return;
    // Forgotten before the click, so a panel still standing next frame is timed afresh rather than
    // clicked again at once.
    front_ = nullptr;
    ++answered_;
    // The unlimited value is negative and is not counted down; a count of 2 allows two taps, and
    // at 0 the panda step is left waiting.
    if (panda && pandaTaps > 0)
        --pandaTaps;
    button->click();
}

} // namespace sl
