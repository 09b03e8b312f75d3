#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace sl {

class ClipTable;
class DataManager;
class GameScreenUI;
class GameUI;
class UICanvas;
class UIManager;

// The game screen's display root: when the screen starts it opens the in-game display (GamePanelUI)
// through the screen manager and builds the words and masks over the board (GameUI); its Stop
// returns to the map. The screen is the game's own display, so nothing else counts as a screen being
// up while it shows. Reached through `action` while it lives.
class GameSceneUI final {
  public:
    static inline GameSceneUI* action = nullptr;

    // toMap: the screen change back to the map (the shell's).
    GameSceneUI(UIManager& manager, UICanvas& canvas, DataManager& data, const ClipTable& clips,
                std::function<void()> toMap);
    ~GameSceneUI();
    GameSceneUI(const GameSceneUI&) = delete;
    GameSceneUI& operator=(const GameSceneUI&) = delete;

    // Opens the display and clears DataManager.bGameingOpenUI, so the board takes the finger.
    void Start();
    // Back to the map.
    void Stop();

    GameUI* gameUI() const { return gameUI_.get(); }
    GameScreenUI* screenUI() const { return screenUI_.get(); }

  private:
    UIManager& manager_;
    UICanvas& canvas_;
    DataManager& data_;
    const ClipTable& clips_;
    std::function<void()> toMap_;
    std::unique_ptr<GameUI> gameUI_;
    std::unique_ptr<GameScreenUI> screenUI_;
};

} // namespace sl
