#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <list>
#include <string>
#include <vector>

namespace sl {

class LevelManager;
class Node;
class SequenceRunner;
class TweenRunner;

// The short-lived numbers that show points where they were earned. A request adds its points at
// once; the number appears a quarter second later, rises, fades and goes.
class ScoreBubbles final {
  public:
    static constexpr double kShowDelay = 0.25;
    // The digits' size: a number of three fits one cell.
    static constexpr float kDigitScale = 0.7f;
    static constexpr int kSortingOrder = 200;
    // How long a shown bubble stays.
    static constexpr double kLife = 0.8;

    ScoreBubbles(LevelManager& level, SequenceRunner& sequences, TweenRunner& tweens, Node& layer);
    ~ScoreBubbles();
    ScoreBubbles(const ScoreBubbles&) = delete;
    ScoreBubbles& operator=(const ScoreBubbles&) = delete;

    // Adds iScore to the level and shows it at the cell in the digits of a colour (types above 6
    // show as colour 1); fewer than 1 point does nothing.
    void CreateScoreBubble(int row, int col, int iScore, int iCandyType);

    // The digit pictures of a number, first digit first.
    static std::vector<std::string> DigitPictures(int iScore, int iCandyType);
    // Where digit `index` of a number of `count` digits sits across its bubble (world units).
    static float DigitPosition(int index, int count);

    // Bubbles on screen now, and requested but not shown yet.
    std::size_t shownCount() const { return shown_.size(); }
    std::size_t waitingCount() const { return waiting_; }
    const std::list<Node*>& shown() const { return shown_; }

  private:
    Sequence show(int row, int col, int iScore, int iCandyType);

    LevelManager& level_;
    TweenRunner& tweens_;
    Node& layer_;
    std::list<Node*> shown_;
    std::size_t waiting_ = 0;
    SequenceOwner sequences_;
};

} // namespace sl
