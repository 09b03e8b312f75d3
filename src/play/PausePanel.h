#pragma once

#include "platform/TweenHandle.h"
#include "play/PausePanelBase.h"
#include "play/PlayPanelContext.h"

namespace sl {

// The pause panel (panel type Pause): resume, restart (back to the map, which reopens the level
// panel of the same level), quit to the map, and the music and sound switches. It drops in faster
// than other panels. Leaving a level takes no life. The open one is `panel`.
class PausePanel final : public PausePanelBase {
  public:
    static inline PausePanel* panel = nullptr;

    explicit PausePanel(PlayPanelContext context) : context_(std::move(context)) {}
    ~PausePanel() override;

    // The entry: 0.1 s after opening, down past its place to −30 in 0.18 s, up to 13, then still.
    Sequence OnEnter() override;
    void OnPause() override;
    void OnExitBase(bool isShowExit, bool closeMsk) override;

    void InitUI() override;
    void OnS_Muisc_Button2() override;
    void OnS_Sound_Button2() override;
    void OnResumeButton() override;
    void OnReset() override;
    void OnQuit() override;

    // Where a switch's knob sits: 0 on, 1 off.
    float musicPosition() const { return musicPosition_; }
    float soundPosition() const { return soundPosition_; }

  private:
    void showMusic(bool on);
    void showSound(bool on);
    void leave();
    void sound(const char* key) const;
    void stopEntry();

    PlayPanelContext context_;
    float musicPosition_ = 0;
    float soundPosition_ = 0;
    bool switchesReady_ = false;
    bool entryStopped_ = false;
    TweenHandle entry_;
};

} // namespace sl
