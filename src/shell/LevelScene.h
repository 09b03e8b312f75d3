#pragma once

#include "shell/Scene.h"

#include <cstdint>
#include <memory>

namespace sl {

class Button;
class LevelSceneUI;
class MapController;

// The world map screen: the map itself (MapController) under the screen's controls (LevelSceneUI).
// Opening it brings the lives up to date, shows a data error met on the way here, then plays the
// unlock of a newly won level or opens the panels due (a replay asked for by a result panel, the
// day's sign-in).
class LevelScene final : public Scene {
  public:
    explicit LevelScene(Game& game);
    ~LevelScene() override;

    void Load() override;
    void OnEnter() override;

    // Selects a level and opens its level panel (a level that cannot be read shows its error).
    void StartLevel(int level);

    MapController& map() const { return *map_; }
    LevelSceneUI& controls() const { return *controls_; }
    // The controls the daily commands and tests press.
    Button& signButton() const;
    Button& lotteryButton() const;
    bool signDotShown() const;
    const std::string& lotteryCountdown() const;
    std::string livesText() const;

  private:
    std::unique_ptr<MapController> map_;
    std::unique_ptr<LevelSceneUI> controls_;
    std::uint64_t hook_ = 0;
};

} // namespace sl
