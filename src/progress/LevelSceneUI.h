#pragma once

#include "platform/Sequence.h"
#include "progress/MapContext.h"
#include "progress/PayManager.h"
#include "ui/UIManager.h"

#include <cstdint>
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
    // The free video: plays when the cool-down is over and a video is ready.
    void OnVideoButton();
    // The free-video button as the cool-down stands: back when it is over, else faded with the
    // time left under it, counted down every second until it is over.
    void LoadAdNeedTime();
    // 1 while the map's free video shows: only then does a completion grant the map's reward.
    int indexads = 0;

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
    Button& videoButton() const { return *videoButton_; }
    // The free video's time left ("mm:ss"), shown while it cools down.
    bool videoCountdownShown() const;
    const std::string& videoCountdown() const;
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
    Sequence videoCountdown(std::uint64_t run);
    void listenToVideos();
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
    Button* videoButton_ = nullptr;
    Text* videoTime_ = nullptr;
    PayManager::VideoSubscription videos_;
    // The countdown running now; a newer one ends the older.
    std::uint64_t videoRun_ = 0;
    bool drawerOpen_ = false;
    double lastDrawerTap_ = -1e9;
};

} // namespace sl
