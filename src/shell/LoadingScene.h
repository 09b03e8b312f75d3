#pragma once

#include "shell/Scene.h"

namespace sl {

// The short screen between two others: "LOADINGTEXT", the two loading pictures of this change and
// the tip that goes with the first one. Dialogs do not open on it.
class LoadingScene final : public Scene {
  public:
    explicit LoadingScene(Game& game);

    void Load() override;
    bool takesPanels() const override { return false; }
};

} // namespace sl
