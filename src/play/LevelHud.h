#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace sl {

class Node;

// What the level run asks of the in-game display (GamePanelUI): the move counter, its two start
// steps, the booster buttons and the parts of the win presentation. The display also holds the latch
// isOpenLoseBuyStep of the continue offer, and starts the level run's result check whenever it is
// told to show a move count of 0 or less.
class LevelHud {
  public:
    LevelHud() = default;
    LevelHud(const LevelHud&) = delete;
    LevelHud& operator=(const LevelHud&) = delete;
    // The display may close before the level run that uses it (its screen closes first): whoever
    // holds it is told here, so nothing speaks to it afterwards.
    virtual ~LevelHud() {
        if (onGone)
            onGone();
    }

    // Shows max(n, 0) now when delay ≤ 0.1 s, else after delay seconds; showing n ≤ 0 calls
    // OpenResultUI. A later call does not cancel an earlier delayed one.
    virtual void SetMovesView(int n, double delay) = 0;
    // The second start step, once the goals are set up (_Start).
    virtual void _Start() = 0;
    // Removes the moves badge.
    virtual void DescMoves_Img() = 0;
    // The win presentation: the display plays "hide"; later the top bar plays "show" and the top
    // background is hidden.
    virtual void PlayHide() = 0;
    virtual void ShowTopBar() = 0;
    virtual void HideTopBackground() = 0;
    // The band the display leaves free for the goal counters between its top and its booster bar,
    // in canvas pixels above the screen's middle.
    struct FreeBand {
        float top = 0;
        float bottom = 0;
    };
    // Sets the booster bar just above the board, whose top edge lies boardTop canvas pixels above
    // the screen's middle (never higher than its own place under the goals), and gives the band
    // left above it; nothing for a display without a bar.
    virtual std::optional<FreeBand> LayOutAbove(float /*boardTop*/) { return std::nullopt; }
    // The display's objects that slide down with the board when the win screen comes in.
    virtual std::vector<Node*> WinSlideNodes() = 0;
    // A booster unlocked on the win path: its button becomes a working one.
    virtual void unSkill(int index) = 0;
    // The button of board booster index (1 spoon, 2 shuffle, 3 brush, 4 dropper, 5 cream), or nullptr.
    virtual Node* SkillButton(int index) = 0;

    // The continue offer was opened for the current out-of-moves episode.
    bool isOpenLoseBuyStep = false;
    // The result check of the level run (GamePanelUI.OpenResultUI); installed by the level run.
    std::function<void()> OpenResultUI;
    // Called when the display is destroyed; installed by the level run.
    std::function<void()> onGone;
};

} // namespace sl
