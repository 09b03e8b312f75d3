#pragma once

#include "board/BoardScene.h"
#include "data/EnumSceneType.h"
#include "platform/SettingsStore.h"
#include "shell/Game.h"
#include "window/WindowGame.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace sl::test {

// A whole game in an offscreen window on a save file of its own, played through the window's own
// mouse events, with the steps a player takes and screenshots to look at afterwards.
class WindowDriver : public ::testing::Test {
  protected:
    // `name` names the save file and the screenshots; `prepare` writes the save before the game opens.
    WindowDriver(std::string name, const std::function<void(SettingsStore&)>& prepare,
                 WindowGame::Options options = {});
    ~WindowDriver() override;

    Game& game() { return window_->game(); }
    WindowGame& window() { return *window_; }
    void frames(int n);
    void seconds(double s);
    // Runs frames until `done` holds, at most for `maxSeconds` of frames.
    bool until(const std::function<bool()>& done, double maxSeconds);
    bool untilScene(EnumSceneType type, double maxSeconds);
    EnumSceneType scene();

    // A mouse event at a point of the 540 × 960 reference screen, as the window receives it, and a frame.
    void mouse(unsigned type, Vec2 screen);
    void tap(Vec2 screen);
    // A swap that spends a move: the best hint's moving piece dragged one cell its way.
    void playHintedSwap(const BoardScene& board);
    // The level's tutorial skipped as a player who knows it: its skip button tapped once a step shows,
    // then frames until it has closed.
    void skipTutorial();

    // Where a canvas node and a board cell are on the reference screen.
    static Vec2 onScreen(const Node& node);
    static Vec2 cellOnScreen(const BoardScene& board, int row, int col);
    void shot(const std::string& step);

  private:
    std::string name_;
    std::filesystem::path save_;
    std::unique_ptr<WindowGame> window_;
};

} // namespace sl::test
