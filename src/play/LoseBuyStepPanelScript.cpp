/*
 * Plays a fixed list of answers on the continue offer by clicking the offer's own buttons, so its
 * handlers do the work. Update takes at most one answer a frame, then reads isExit to see whether
 * a continue closed the offer; if not, stopped_ ends the script for good.
 */
#include "play/LoseBuyStepPanelScript.h"

#include "platform/Node.h"
#include "play/LoseBuyStepPanel.h"
#include "ui/Button.h"
#include "ui/UI.h"

namespace sl {

LoseBuyStepPanelScript::LoseBuyStepPanelScript(UI& ui, std::vector<Answer> answers, bool video,
                                               std::function<void()> finishVideo)
    : ui_(ui), answers_(std::move(answers)), video_(video), finishVideo_(std::move(finishVideo)) {}

bool LoseBuyStepPanelScript::idle() const {
    return LoseBuyStepPanel::panel == nullptr;
}

void LoseBuyStepPanelScript::Update() {
    LoseBuyStepPanel* offer = LoseBuyStepPanel::panel;
    // An offer is answered once: every answer but a continue short of gold decides it.
    if (stopped_ || next_ >= answers_.size() || !offer || ui_.Top() != offer || offer->isExit ||
        offer->indexads != 0)
        return;
    const Answer answer = answers_[next_++];
    if (answer == Answer::Decline) {
        offer->detail.S_CloseButton_Button->click();
        return;
    }
    if (video_ && offer->detail.FreeBtn->visible) {
        offer->detail.FreeBtn_Button->click();
        // The guard above let only 0 through, so a 1 here was set by this click, and only then is
        // the video ended.
        if (offer->indexads == 1 && finishVideo_)
            finishVideo_();
        if (!offer->isExit)
            stopped_ = true;
        return;
    }
    offer->detail.Pay_Btn_Button->click();
    if (!offer->isExit)
        stopped_ = true;
}

} // namespace sl
