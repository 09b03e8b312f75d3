#pragma once

#include "platform/Sequence.h"
#include "progress/MapContext.h"
#include "ui/UIManager.h"

#include <memory>
#include <string>

namespace sl {

class Button;
class ChallengeRules;
class LivesDisplay;
class MapController;
class MapRewardBtnScript;
class Node;
class Text;

// The map screen's own controls over the map: gold, lives and total stars; the daily sign-in and the
// prize wheel with their red dots and the wheel's rest; the daily tasks, the shop, the backpack, the
// reward list and the free video; the settings drawer; the way back to the current level; and the
// back key. One per map screen, reachable through `instance` while it lives.
class LevelSceneUI final {
  public:
    static inline LevelSceneUI* instance = nullptr;
    // A tap on the drawer this soon after the last one it took is ignored.
    static constexpr double kDrawerGuard = 0.5;
    static constexpr double kDrawerMove = 0.25;

    // Binds the controls of the map screen's layout below `root` (a DataError for one missing).
    LevelSceneUI(MapContext context, MapController& map, const ChallengeRules* tasks, Node& root);
    ~LevelSceneUI();
    LevelSceneUI(const LevelSceneUI&) = delete;
    LevelSceneUI& operator=(const LevelSceneUI&) = delete;

    // Fills the screen and starts the lives loops and the once-a-second refresh.
    void Open();
    // Every frame: the back key and the button back to the current level.
    void Update();
    // Gold, stars, the red dots and the wheel's rest as the save now holds them.
    void Refresh();

    // --- Handlers, as the buttons call them ---
    void OpenBuyLivesUI();
    void OnBackKey();
    void ToggleDrawer();
    void HideLotteryDot();

    // --- What the screen shows, for the tools and tests ---
    bool bOpenUI = true;
    bool drawerOpen() const { return drawerOpen_; }
    bool signDotShown() const;
    bool lotteryDotShown() const;
    const std::string& lotteryCountdown() const;
    // The lives count and, beside it, the countdown or the full label.
    std::string livesText() const;
    const std::string& goldText() const;
    const std::string& starsText() const;
    Button& signButton() const { return *signButton_; }
    Button& lotteryButton() const { return *lotteryButton_; }
    Button& topButton() const { return *topButton_; }
    Button& button(const std::string& path) const;
    Node& goldIcon() const { return *goldIcon_; }
    MapRewardBtnScript& boosterPreviews() const { return *previews_; }

  private:
    Node& find(const std::string& path) const;
    Button& wire(const std::string& path, std::function<void()> handler);
    void wireButtons();
    void openPanel(UIPanelType type);
    void openLater(UIPanelType type);
    void showLives();
    Sequence everySecond();
    void closeDrawerNow();

    MapContext context_;
    MapController& map_;
    const ChallengeRules* tasks_;
    Node& root_;
    UIManager::MapScreen mapScreen_;
    std::unique_ptr<LivesDisplay> livesDisplay_;
    std::unique_ptr<MapRewardBtnScript> previews_;
    Text* gold_ = nullptr;
    Text* lives_ = nullptr;
    Text* livesTime_ = nullptr;
    Text* stars_ = nullptr;
    Node* goldIcon_ = nullptr;
    Button* signButton_ = nullptr;
    Node* signDot_ = nullptr;
    Button* lotteryButton_ = nullptr;
    Node* lotteryDot_ = nullptr;
    Text* lotteryTime_ = nullptr;
    Node* challenge_ = nullptr;
    Node* challengeDot_ = nullptr;
    Button* topButton_ = nullptr;
    Node* drawer_ = nullptr;
    Node* drawerDim_ = nullptr;
    Button* addGold_ = nullptr;
    bool drawerOpen_ = false;
    double lastDrawerTap_ = -1e9;
};

} // namespace sl
