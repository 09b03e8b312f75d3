#pragma once

#include "play/PlayPanelBase.h"
#include "play/PlayPanelContext.h"
#include "play/SkillPlayBtn.h"

#include <array>
#include <memory>
#include <string>

namespace sl {

// The level panel (panel type Play), opened on the map: the level's number, its best stars, its goal
// sentence, the three pre-level boosters and the start. Start changes to the game screen when the
// player has a life (or infinite lives) and does nothing otherwise. The open one is `panel`.
class PlayPanel final : public PlayPanelBase {
  public:
    static inline PlayPanel* panel = nullptr;

    explicit PlayPanel(PlayPanelContext context) : context_(std::move(context)) {}
    ~PlayPanel() override;

    void InitUI() override;
    // A panel above it (the booster shop) closed: set up again.
    void OnResume() override;
    void OnStartButton() override;
    void OnS_CloseButton() override;
    // Choices made on a panel that was closed without starting do not follow into another level.
    void OnExit() override;

    // The number of stars a stored value shows: 0, 1 or 2 as they are, anything else three.
    static int StarsShown(int stored);
    SkillPlayBtn& skillButton(int i) const { return *buttons_.at(static_cast<std::size_t>(i)); }
    int levelNumber() const { return level_; }

  private:
    void fillTexts();
    std::string text(const std::string& key) const { return languageText(key); }

    PlayPanelContext context_;
    std::array<std::unique_ptr<SkillPlayBtn>, 3> buttons_;
    int level_ = 1;
    bool started_ = false;
};

} // namespace sl
