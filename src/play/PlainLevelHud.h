#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "play/LevelHud.h"

#include <vector>

namespace sl {

class UI;
class UICanvas;

// The display of a level run that has no in-game display (GamePanelUI): a run made without one, or
// a run whose screen's display closed first. It shows the move counter as a plain
// label at the top of the screen's canvas, keeps the result-check trigger of the counter and answers
// the win presentation's calls with nothing.
class PlainLevelHud final : public LevelHud {
  public:
    // With showLabel false nothing is drawn: the display a level run keeps once its screen's own
    // display has gone.
    explicit PlainLevelHud(UI& ui, bool showLabel = true);
    ~PlainLevelHud() override;
    PlainLevelHud(const PlainLevelHud&) = delete;
    PlainLevelHud& operator=(const PlainLevelHud&) = delete;

    void SetMovesView(int n, double delay) override;
    void _Start() override {}
    void DescMoves_Img() override {}
    void PlayHide() override {}
    void ShowTopBar() override {}
    void HideTopBackground() override {}
    std::vector<Node*> WinSlideNodes() override;
    void unSkill(int) override {}
    Node* SkillButton(int) override { return nullptr; }

    // Shows max(n, 0); n ≤ 0 starts the result check.
    void _SetMovesText(int n);
    // The count shown last (-1 before the first).
    int shownMoves = -1;

  private:
    Sequence showLater(int n, double delay);

    UI& ui_;
    UICanvas* canvas_ = nullptr;
    Node* label_ = nullptr;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
