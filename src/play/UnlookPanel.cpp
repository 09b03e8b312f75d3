/*
 * Presents a newly unlocked booster and holds the win presentation until it is claimed. A clip
 * event, not a timer, makes the claim possible; the claim then updates the in-game display, closes
 * the panel and resumes the win. Without a level run the clip never starts, so the claim stays
 * shut.
 */
#include "play/UnlookPanel.h"

#include "board/BoardScene.h"
#include "platform/ClipPlayer.h"
#include "platform/Node.h"
#include "play/LevelHud.h"
#include "play/LevelRun.h"
#include "play/WinSequence.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

UnlookPanel::UnlookPanel() = default;

UnlookPanel::~UnlookPanel() {
    clip_.reset();
    if (panel == this)
        panel = nullptr;
}

void UnlookPanel::InitUI() {
    panel = this;
    LevelRun* run = LevelRun::action;
    if (run == nullptr)
        return;
    run->Sound("reward");
    index = run->flags.FreeDropsID;
    detail.S_ClaimButton_Button->node().visible = false;
    detail.Icon_Image->node().visible = false;
    detail.Booster_Image->setSprite(kIconPrefix + std::to_string(index));
    detail.ClaimText_Text->setText(languageText("UNLOOK_BTN"));
    clip_ = std::make_unique<ClipPlayer>(run->board().clipRunner(), run->board().clipTable(), "UnlookPanel");
    clip_->attach(detail.bg_ft);
    ClipCallbacks callbacks;
    callbacks.onEvent = [this](const std::string& event) {
        if (event == "use")
            OnUse();
    };
    clip_->play("add", ClipLoop::Once, std::move(callbacks));
}

void UnlookPanel::OnUse() {
    claimable = true;
    detail.S_ClaimButton_Button->node().visible = true;
    Node& icon = detail.Icon_Image->node();
    detail.Icon_Image->setSprite(kIconPrefix + std::to_string(index));
    if (LevelRun* run = LevelRun::action)
        if (Node* button = run->hud().SkillButton(index)) {
            // From here the icon is a child of the display's button, outside this panel's tree, so
            // claiming has to hide it separately.
            icon.moveUnder(*button, false);
            icon.position = {0, 1000, 0};
        }
    icon.visible = true;
}

void UnlookPanel::OnS_ClaimButton() {
    if (!claimable || claimed || ui().Top() != this)
        return;
    // Set before the other steps, so a second tap cannot unlock or resume the win twice.
    claimed = true;
    detail.Booster_Image->setSprite("");
    detail.Booster_Image->node().visible = false;
    LevelRun* run = LevelRun::action;
    if (run != nullptr)
        run->hud().unSkill(index);
    detail.Icon_Image->node().visible = false;
    // After closing, only the local run pointer is used, so the last step does not depend on this
    // panel still existing.
    ui().ClosePanel(true, false);
    if (run != nullptr)
        run->win().PlayWinAnim();
}

} // namespace sl
