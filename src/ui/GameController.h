#pragma once

#include "ui/UICanvas.h"
#include "ui/UIContext.h"

#include <string>

namespace sl {

// The game's long-lived controller. The toast lives here, on a canvas of its own that stays over
// every screen. The rest of the controller belongs to start-up above the panel framework: launchType
// is kept with the run's flags (RunFlags), the start-up sequences are GameControllerStart and InitGame.
class GameController final {
  public:
    static inline GameController* Instance = nullptr;

    explicit GameController(UIContext context);
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // A short message that slides in and fades away by itself.
    void ShowToast(const std::string& text);

    // The toast's template.
    std::string ShortMessageCanvasObj = "Panels/ShortMessage";
    // The canvas toasts are shown on (drawn over the screen's canvas; takes no taps).
    UICanvas& messageCanvas() { return messages_; }

  private:
    UIContext context_;
    UICanvas messages_{"ShortMessageCanvas"};
};

} // namespace sl
