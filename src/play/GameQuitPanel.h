#pragma once

#include "play/GameQuitPanelBase.h"

#include <functional>

namespace sl {

// The quit confirmation (panel type GameQuit), opened by the back key on the map or the main screen:
// quit ends the app, keep closes the panel. Its texts are the layout's.
class GameQuitPanel final : public GameQuitPanelBase {
  public:
    explicit GameQuitPanel(std::function<void()> quitApp) : quitApp_(std::move(quitApp)) {}

    void OnQuitButton() override;
    void OnkeepButton() override;

  private:
    std::function<void()> quitApp_;
};

} // namespace sl
