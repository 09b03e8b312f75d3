#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace sl {

class ClipPlayer;
class ClipTable;
class GameClock;
class Node;
class UICanvas;

// The game screen's words and masks over the board: the praise word after a long cascade (its
// picture, its animation and its particles), the dark mask over the board while a booster waits for
// its target, and the title of the win screen. One per game screen, reached through `action`.
class GameUI final {
  public:
    static inline GameUI* action = nullptr;

    struct Praise {
        std::string_view word;
        int picture;             // its index among the praise pictures
        std::string_view clip;   // the "Praise" animation it plays
        std::string_view effect; // its particles ("" for none)
        double effectSeconds;    // how long the particles stay
    };
    static std::span<const Praise> praises();
    static const Praise* praiseOf(std::string_view word);

    // Builds its nodes under `parent` (a node of the game screen's canvas).
    GameUI(UICanvas& canvas, Node& parent, GameClock& clock, const ClipTable& clips);
    ~GameUI();
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    // Shows a praise word ("good", "great", "nice", "perfect", "amazing", "wonderful"); its voice is
    // the sound player's. Any other word shows nothing.
    void ShowEffectText(const std::string& word);
    // The dark mask over the board behind an armed booster.
    void ShowSkillMask(bool shown);
    // The win screen's title text ("" hides it).
    void ShowWinTitle(const std::string& text);

    Node& root() const { return *root_; }
    Node& effectText() const { return *word_; }
    Node& skillMask() const { return *mask_; }
    Node& winTitle() const { return *title_; }
    // The word shown last ("" before any).
    const std::string& shownWord() const { return shownWord_; }

  private:
    UICanvas& canvas_;
    const ClipTable& clips_;
    GameClock& clock_;
    Node* root_ = nullptr;
    Node* word_ = nullptr;
    Node* mask_ = nullptr;
    Node* title_ = nullptr;
    std::string shownWord_;
    std::unique_ptr<ClipPlayer> player_;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
