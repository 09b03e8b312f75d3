/*
 * Drives the settings panel: it shows the stored switches when opened and passes each tap on to
 * the music, the sound or the database. Taps count only while the panel is in front. The music and
 * sound handlers decide from the shared sound settings, whereas the push toggle works from the
 * panel's own pushOn_. The show methods change pictures and panel state but store nothing, so a
 * handler has to do both.
 */
#include "shell/SettingPanel.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "shell/MusicController.h"
#include "shell/SoundController.h"
#include "shell/SoundSettings.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

namespace {

// Values stored under DB_PushSetting. Only kPushOff reads as off, so a player with nothing stored
// (0) sees the toggle on.
constexpr int kPushOn = 3;
constexpr int kPushOff = 2;
} // namespace

SettingPanel::SettingPanel(Game& game) : game_(game) {}

// Another settings panel may have taken over the pointer by now, so it is cleared only if it still
// names this one.
SettingPanel::~SettingPanel() {
    if (panel == this)
        panel = nullptr;
}

void SettingPanel::InitUI() {
    panel = this;
    RefreshTexts();
    showPush(game_.data().GetDBKey(DbKeys::DB_PushSetting, 0) != kPushOff);
    const SoundSettings& switches = game_.soundSettings();
    // Applies the stored switch to the channel as well as showing it, so picture and channel agree
    // from the start.
    if (switches.SoundSwitch)
        game_.sound().SoundON();
    else
        game_.sound().SoundOFF();
    showSound(switches.SoundSwitch);
    if (switches.MusicSwitch)
        game_.music().MusicON();
    else
        game_.music().MusicOFF();
    showMusic(switches.MusicSwitch);
}

void SettingPanel::RefreshTexts() {
    game_.language().FillTexts(canvas(), node());
    // Written after the general fill, so the id text stands whatever the fill put there. Without
    // an id the line is left blank, with no bare label.
    const std::string id = game_.data().GetDBKey(DbKeys::DB_GoogleID, "");
    detail.UserID_Text->setText(id.empty() ? std::string() : "USER ID:" + id);
}

void SettingPanel::showMusic(bool on) {
    musicSlider_ = on ? 0.f : 1.f;
    detail.MusicButton_Image->setSprite(on ? "UI/settings_btn_Audio_on" : "UI/settings_btn_Audio_off");
}

void SettingPanel::showSound(bool on) {
    soundSlider_ = on ? 0.f : 1.f;
    detail.SoundButton_Image->setSprite(on ? "UI/settings_btn_Sound_on" : "UI/settings_btn_Sound_off");
}

void SettingPanel::showPush(bool on) {
    pushOn_ = on;
    detail.PushToggle_Image->setSprite(on ? "UI/button/green" : "UI/button/grey");
}

void SettingPanel::OnMusicButton() {
    if (!inFront())
        return;
    // Read before MusicON or MusicOFF is called, so it is the state being left. The button sound
    // accompanies switching on only.
    if (!game_.soundSettings().MusicSwitch) {
        game_.sound().playNow("button");
        game_.music().MusicON();
        showMusic(true);
    } else {
        game_.music().MusicOFF();
        showMusic(false);
    }
}

void SettingPanel::OnSoundButton() {
    if (!inFront())
        return;
    if (!game_.soundSettings().SoundSwitch) {
        game_.sound().playNow("button");
        game_.sound().SoundON();
        showSound(true);
    } else {
        game_.sound().SoundOFF();
        showSound(false);
    }
}

void SettingPanel::OnPushToggle() {
    if (!inFront())
        return;
    // showPush updates pushOn_, so the save below already sees the new state: a toggle that was on
    // turns off and 2 is stored.
    showPush(!pushOn_);
    game_.data().SaveDBKey(DbKeys::DB_PushSetting, pushOn_ ? kPushOn : kPushOff);
}

void SettingPanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

// Shared by the four buttons that lead to other panels. The tap is dropped when this panel is
// covered or DataManager::bClick is false, so neither the animation nor the new panel starts.
void SettingPanel::openFrom(Button& button, UIPanelType type) {
    if (!inFront() || !DataManager::bClick)
        return;
    game_.animation().ClickButton(button);
    ui().OpenPanel(type);
}

void SettingPanel::OnLanguageButton() {
    openFrom(*detail.LanguageButton_Button, UIPanelType::SelectLanguage);
}

void SettingPanel::OnHelpButton() {
    openFrom(*detail.HelpButton_Button, UIPanelType::Help);
}

void SettingPanel::OnPrivacyButton() {
    openFrom(*detail.PrivacyButton_Button, UIPanelType::PrivacyPolicy);
}

void SettingPanel::OnTermsButton() {
    openFrom(*detail.TermsButton_Button, UIPanelType::TermsOfService);
}

} // namespace sl
