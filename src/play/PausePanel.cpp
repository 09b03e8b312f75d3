/*
 * Runs the pause dialog: a short drop-in, two switches, and buttons that resume or leave for the
 * map. InitUI publishes the panel, clears the board's isTouch and reads the settings; after that
 * the button handlers act only while the panel is in front. Settings, sounds and scene changes go
 * through optional hooks in context_, each tested before it is called.
 */
#include "play/PausePanel.h"

#include "board/GameLogic.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

PausePanel::~PausePanel() {
    stopEntry();
    // Another panel may have taken the pointer since, so only its current holder clears it.
    if (panel == this)
        panel = nullptr;
}

// --- The entry, quicker than the framework's first step.

Sequence PausePanel::OnEnter() {
    co_await Wait{0.1};
    if (entryStopped_ || removed())
        co_return;
    // The three legs take 0.41 s, so the panel comes to rest about 0.51 s after opening.
    entry_ = play(node(), Tween::of(TweenStep::moveY(-30, 0.18, Ease::OutQuad))
                              .then(TweenStep::moveY(13, 0.12, Ease::OutQuad))
                              .then(TweenStep::moveY(0, 0.11, Ease::OutQuad)));
}

// During the first 0.1 s there is no tween to kill yet, so the flag is what keeps OnEnter from
// starting one later.
void PausePanel::stopEntry() {
    entryStopped_ = true;
    entry_.kill();
}

void PausePanel::OnPause() {
    // Covered while dropping in: the cover movement takes over.
    stopEntry();
}

void PausePanel::OnExitBase(bool isShowExit, bool closeMsk) {
    stopEntry();
    BasePanel::OnExitBase(isShowExit, closeMsk);
}

// --- Set-up.

void PausePanel::InitUI() {
    panel = this;
    // Opening drops an earlier replay request; within this panel only OnReset makes a new one, so
    // quitting leaves none behind.
    if (context_.setReplay)
        context_.setReplay(false, 0);
    detail.LevelText_Text->setText("Level " + std::to_string(context_.level.iLevelIndex));
    if (GameLogic::instance)
        GameLogic::instance->isTouch = false;
    // A missing hook counts as on.
    const bool musicOn = !context_.musicOn || context_.musicOn();
    const bool soundOn = !context_.soundOn || context_.soundOn();
    showMusic(musicOn);
    if (!musicOn && context_.setMusic)
        context_.setMusic(false);
    showSound(soundOn);
    if (!soundOn && context_.setSound)
        context_.setSound(false);
    switchesReady_ = true;
}

void PausePanel::sound(const char* key) const {
    if (context_.playSound)
        context_.playSound(key);
}

void PausePanel::showMusic(bool on) {
    musicPosition_ = on ? 0.f : 1.f;
    detail.S_Muisc_Button2_Image->setSprite(on ? "UI/settings_btn_Audio_on" : "UI/settings_btn_Audio_off");
}

void PausePanel::showSound(bool on) {
    soundPosition_ = on ? 0.f : 1.f;
    detail.S_Sound_Button2_Image->setSprite(on ? "UI/settings_btn_Sound_on" : "UI/settings_btn_Sound_off");
}

// --- The switches.

void PausePanel::OnS_Muisc_Button2() {
    if (!switchesReady_ || !inFront())
        return;
    // The shown position is the switch's state, 0 for on, so a tap asks for the opposite.
    const bool on = musicPosition_ == 0.f;
    sound("button");
    if (context_.setMusic)
        context_.setMusic(!on);
    showMusic(!on);
}

void PausePanel::OnS_Sound_Button2() {
    if (!switchesReady_ || !inFront())
        return;
    if (soundPosition_ == 0.f) {
        // Switched off without a click.
        if (context_.setSound)
            context_.setSound(false);
        showSound(false);
        return;
    }
    sound("button");
    if (context_.setSound)
        context_.setSound(true);
    showSound(true);
}

// --- Resume, restart, quit.

void PausePanel::OnResumeButton() {
    if (!inFront())
        return;
    ui().ClosePanel(true, false);
    // Written only when the stored flag is 1, so an ordinary resume saves nothing.
    if (context_.data.GetDBKey(DbKeys::houtaiPause, 0) == 1)
        context_.data.SaveDBKey(DbKeys::houtaiPause, 0);
}

void PausePanel::OnReset() {
    if (!inFront())
        return;
    // Set before leave asks for the scene change, so the request is in place whenever the map
    // opens.
    if (context_.setReplay)
        context_.setReplay(true, context_.level.iLevelIndex);
    leave();
}

void PausePanel::OnQuit() {
    if (!inFront())
        return;
    leave();
}

// The flag is saved after the hook returns, so changeScene must not destroy this panel during the
// call.
void PausePanel::leave() {
    if (context_.changeScene)
        context_.changeScene(EnumSceneType::LevelScene);
    context_.data.SaveDBKey(DbKeys::houtaiPause, 0);
}

} // namespace sl
