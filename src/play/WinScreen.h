#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <functional>
#include <memory>
#include <string>

namespace sl {

class Button;
class ClipPlayer;
class LevelRun;
class Node;
class UICanvas;

// The win screen of the game screen: the board and the display slide away, the girl dances, the stars
// earned pop in one after another, and the exit, next and free-video buttons appear; with them the
// first-time star gold and the free video's reward. Built on the screen's canvas when the win
// presentation reaches it (layout "Prefabs/UI/WinScreen").
class WinScreen final {
  public:
    static constexpr const char* kLayout = "Prefabs/UI/WinScreen";
    static constexpr const char* kLeaderboard = "leaderboard_hight_score";
    static constexpr const char* kVideoPlace = "winPlay";
    // How far everything slides down, and how long it takes.
    static constexpr float kSlideTo = -16;
    static constexpr double kSlideSeconds = 0.6;
    // Seconds between the free button's refreshes.
    static constexpr double kFreeRefresh = 0.5;
    // The next button's move when the free button is not offered.
    static constexpr float kNextShift = 150;

    explicit WinScreen(LevelRun& run);
    ~WinScreen();
    WinScreen(const WinScreen&) = delete;
    WinScreen& operator=(const WinScreen&) = delete;

    // One gold per star earned on this level for the first time; the gold text shows "+" + count.
    void GoogleRewardGBForWin();
    // The slide to the win screen (stops the music, completes the analytics record, reports the
    // score to the leaderboard), then the stars.
    void MoveWin();
    void OpenNextBtn();
    // The next button: levels 1 and 2 go straight on to the next level, later ones to the map.
    void NextBtnCallBack();
    // The exit button, and the back key while it shows: to the map.
    void OnWinUIClose();
    // The free button: a rewarded video when one is ready; nothing otherwise.
    void OnFreeBtn();
    // A rewarded video finished (the advertisement service's completion event).
    void OnVideoCompleted(const std::string& place);
    // The free video's reward: 5 gold and the level's flag.
    void ResAdForWinUI();
    // The girl leaves the play screen for her dance on the win screen.
    void HideGirl();
    // The bookkeeping of an interstitial point on leaving the win screen.
    void InterstitialPoint();

    // A node of the win screen by path ("NextButton"); nullptr before it is built.
    Node* Find(const std::string& path) const;
    Button* ButtonAt(const std::string& path) const;

    bool built() const { return root_ != nullptr; }
    // Gold the win screen shows as "+" + goldShown.
    int goldShown = 0;
    // 1 while the free button's video is showing.
    int indexads = 0;
    bool nextShown = false;
    bool exitShown = false;
    // Stars popped in so far.
    int starsShown = 0;
    // The shop and video module is present (PayManager.pay); a run without one offers the video
    // through the advertisement service itself.
    bool shopPresent = true;

  private:
    void ensure();
    Sequence MoveWinRoutine();
    Sequence WinStar();
    // A star's sound and its burst of sparkles as it lands.
    Sequence starSound(int star, double delay);
    Sequence danceParticles();
    Sequence refreshFree();
    Sequence coinFlight(int before);
    void wire(const std::string& path, void (WinScreen::*handler)());
    int freeFlag() const;
    void setText(const std::string& path, const std::string& text) const;

    LevelRun& run_;
    UICanvas* canvas_ = nullptr;
    Node* root_ = nullptr;
    std::unique_ptr<ClipPlayer> girl_;
    // Listening to the video dispatcher while the free button's video may complete.
    std::shared_ptr<const std::function<void(const std::string&)>> video_;
    bool listening_ = false;
    bool leaving_ = false;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
