#pragma once

#include "platform/Geometry.h"
#include "shell/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class Button;
class LivesDisplay;
class Node;
class Text;

// The map screen until the world map is built: a plain scrollable list of the levels the player can
// reach (up to the highest passed level + 1), each with its stars. Opening it brings the lives up to
// date, shows a data error met on the way here, and reopens a level asked for again by a result panel
// (DataManager.bReplay). A level starts through its level panel. Its sign-in and lottery buttons open
// the daily panels: the sign-in's red dot shows until today is claimed, and the lottery button takes
// no taps while it rests after a spin, showing the time left.
class LevelScene final : public Scene {
  public:
    static constexpr float kRowHeight = 110;

    explicit LevelScene(Game& game);
    ~LevelScene() override;

    void Load() override;
    void OnEnter() override;

    // Selects a level and opens its level panel.
    void StartLevel(int level);

    // The list, as shown.
    struct Row {
        int level = 0;
        std::string label;
        int stars = 0;
        Node* node = nullptr;
    };
    const std::vector<Row>& rows() const { return rows_; }
    // How far the list is scrolled (0 = the first level at the top), in canvas pixels.
    float scrollOffset() const { return scroll_; }
    float maxScroll() const;
    void scrollTo(float offset);
    const std::string& livesText() const;
    Button& signButton() const { return *signButton_; }
    Button& lotteryButton() const { return *lotteryButton_; }
    // The sign-in red dot and the lottery countdown as the map now shows them.
    bool signDotShown() const;
    const std::string& lotteryCountdown() const;

  private:
    void buildRows();
    void showLives();
    void followFinger();
    Sequence reopenLevel(int level);
    void wireDailyButtons();
    void showDailyButtons();
    Sequence followDailyButtons();

    std::unique_ptr<LivesDisplay> livesDisplay_;
    Node* content_ = nullptr;
    Text* lives_ = nullptr;
    Button* signButton_ = nullptr;
    Node* signDot_ = nullptr;
    Button* lotteryButton_ = nullptr;
    Text* lotteryTime_ = nullptr;
    float viewHeight_ = 0;
    std::vector<Row> rows_;
    float scroll_ = 0;
    bool dragging_ = false;
    float lastFingerY_ = 0;
    float travelled_ = 0;
    std::uint64_t hook_ = 0;
};

} // namespace sl
