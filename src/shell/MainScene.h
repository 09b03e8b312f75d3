#pragma once

#include "shell/Scene.h"

namespace sl {

// The title screen: the game's name and a play button that goes to the map.
class MainScene final : public Scene {
  public:
    explicit MainScene(Game& game);

    void Load() override;
    // The play button's tap.
    void OnPlayButton();
};

} // namespace sl
