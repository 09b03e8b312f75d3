#pragma once

#include "platform/Sequence.h"
#include "shell/Scene.h"

#include <string>

namespace sl {

class Node;
class Text;

// The first screen: the start-up objects do their work here, then the loading display brings up the
// first real screen, built hidden behind it, with its percentage and bar.
class StartGameScene final : public Scene {
  public:
    explicit StartGameScene(Game& game);

    void Load() override;
    // Start-up (tables, language, the save), then the loading display.
    void OnEnter() override;

    // What the loading display shows now.
    const std::string& loadingText() const;
    int shownPercent() const { return shown_; }

  private:
    Sequence BeginLoad();
    Sequence cycleText();
    void showPercent(int percent);

    Text* loading_ = nullptr;
    Text* percent_ = nullptr;
    Node* fill_ = nullptr;
    int shown_ = 0;
};

} // namespace sl
