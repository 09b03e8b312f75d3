#pragma once

#include "platform/Geometry.h"
#include "shell/Scene.h"

#include <memory>

namespace sl {

class BoardScene;
class GameSceneUI;
class Guide;
class pandaSkill;
class LevelRun;
class SkillLevel;
class SkillLevelGamePanel;

// One level's screen: it hosts the board of the selected level, which loads the level and builds
// itself when the screen loads. A level that cannot be played sends the player back to the map with
// the message.
class GameScene final : public Scene {
  public:
    explicit GameScene(Game& game);
    ~GameScene() override;

    void Load() override;
    // Shown: the in-game display opens over the board and the level run starts with its ready banner.
    void OnEnter() override;

    BoardScene& board() const { return *board_; }
    // The level run and the in-level boosters, once the screen is shown.
    LevelRun* run() const { return run_.get(); }
    SkillLevel* boosters() const { return boosters_.get(); }
    // The level's tutorial and the panda power, once the screen is shown.
    Guide* guide() const { return guide_.get(); }
    pandaSkill* panda() const { return panda_.get(); }

    // The game screen's backdrop picture and its size in pixels.
    static constexpr const char* kBackdrop = "Background/game";
    static constexpr Vec2 kBackdropSize{540, 960};

  private:
    void placeBackdrop(Vec2 screen);
    void startLevelRun();
    // The in-level boosters over the board, the level run and the display.
    void startBoosters();
    // The panda power and the tutorial over the level run and the display.
    void startGuide();

    std::unique_ptr<BoardScene> board_;
    std::unique_ptr<GameSceneUI> sceneUI_;
    std::unique_ptr<LevelRun> run_;
    std::unique_ptr<SkillLevelGamePanel> boosterHud_;
    std::unique_ptr<SkillLevel> boosters_;
    std::unique_ptr<pandaSkill> panda_;
    std::unique_ptr<Guide> guide_;
};

} // namespace sl
