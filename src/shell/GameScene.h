#pragma once

#include "shell/Scene.h"

#include <memory>

namespace sl {

class BoardScene;

// One level's screen: it hosts the board of the selected level, which loads the level and builds
// itself when the screen loads. A level that cannot be played sends the player back to the map with
// the message.
class GameScene final : public Scene {
  public:
    explicit GameScene(Game& game);
    ~GameScene() override;

    void Load() override;
    // The back button: to the map.
    void OnBackButton();

    BoardScene& board() const { return *board_; }

  private:
    std::unique_ptr<BoardScene> board_;
};

} // namespace sl
