#include "play/PanelAnswers.h"

#include "platform/FrameTime.h"
#include "platform/GameClock.h"
#include "play/HintPanel.h"
#include "play/UnlookPanel.h"
#include "ui/Button.h"

namespace sl {

bool PanelAnswers::idle() const {
    return front_ == nullptr && HintPanel::panel == nullptr && UnlookPanel::panel == nullptr;
}

void PanelAnswers::Update() {
    const BasePanel* panel = nullptr;
    const Button* button = nullptr;
    if (HintPanel* hint = HintPanel::panel; hint && hint->inFront()) {
        panel = hint;
        button = hint->detail.OKButton_Button;
    } else if (UnlookPanel* unlock = UnlookPanel::panel;
               unlock && unlock->inFront() && unlock->claimable && !unlock->claimed) {
        panel = unlock;
        button = unlock->detail.S_ClaimButton_Button;
    }
    if (panel != front_) {
        front_ = panel;
        since_ = clock_.time();
        return;
    }
    if (!panel || clock_.time() - since_ + kTimeEpsilon < kReadSeconds)
        return;
    front_ = nullptr;
    ++answered_;
    button->click();
}

} // namespace sl
