#pragma once

#include "play/ExitPanelBase.h"
#include "play/PlayPanelContext.h"

namespace sl {

// The leave confirmation (panel type Exit), opened by the platform's quit request: on the main
// screen (or before any) it ends the app, on the map it goes to the main screen, in a level to the
// map. The "-1" it shows is a label only: no life is taken. From level 24 on every second opening
// is counted for the day's interstitials on Android. The open one is `panel`.
class ExitPanel final : public ExitPanelBase {
  public:
    static inline ExitPanel* panel = nullptr;

    explicit ExitPanel(PlayPanelContext context) : context_(std::move(context)) {}
    ~ExitPanel() override;

    void InitUI() override;
    void OnS_Close_Button() override;
    void OnContinue_Button() override;
    void OnSure_Button() override;

    // A level is being played: the current screen is none of the main screen, the map and none.
    static bool InLevel(EnumSceneType scene);

  private:
    void closeSelf();

    PlayPanelContext context_;
};

} // namespace sl
