#pragma once

#include "shell/SettingPanelBase.h"

namespace sl {

class Game;

// The settings panel (panel type Setting), opened from the map: the music and sound switches with
// their pictures and sliders, the notification toggle, the player's id, and the buttons to the
// language, help, privacy policy and terms of service panels. The open one is `panel`.
class SettingPanel final : public SettingPanelBase {
  public:
    static inline SettingPanel* panel = nullptr;

    explicit SettingPanel(Game& game);
    ~SettingPanel() override;

    void InitUI() override;
    void OnS_CloseButton() override;
    void OnMusicButton() override;
    void OnSoundButton() override;
    void OnPushToggle() override;
    void OnLanguageButton() override;
    void OnHelpButton() override;
    void OnPrivacyButton() override;
    void OnTermsButton() override;
    // The support button does nothing.
    void OnSupportButton() override {}

    // Every text again, in the current language (after the language panel closes).
    void RefreshTexts();

    // The switches' sliders: 0 on, 1 off.
    float musicSlider() const { return musicSlider_; }
    float soundSlider() const { return soundSlider_; }
    bool pushShownOn() const { return pushOn_; }

  private:
    void showMusic(bool on);
    void showSound(bool on);
    void showPush(bool on);
    // A button that opens another panel over this one.
    void openFrom(Button& button, UIPanelType type);

    Game& game_;
    float musicSlider_ = 0;
    float soundSlider_ = 0;
    bool pushOn_ = true;
};

} // namespace sl
