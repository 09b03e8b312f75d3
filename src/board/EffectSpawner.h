#pragma once

#include "board/CandyTips.h"
#include "board/OrientationType.h"

#include <list>
#include <memory>

namespace sl {

class BoardScene;
class CandyObj;
class ClipPlayer;
class Node;
class ScoreBubbles;

// Short-lived board effects: each is a node with one clip, gone when the clip ends. Reached through
// EffectSpawner::instance while it lives.
class EffectSpawner final {
  public:
    static inline EffectSpawner* instance = nullptr;

    static constexpr int kDoorIn = 1;
    static constexpr int kDoorOut = 2;

    EffectSpawner(BoardScene& scene, Node& layer);
    ~EffectSpawner();
    EffectSpawner(const EffectSpawner&) = delete;
    EffectSpawner& operator=(const EffectSpawner&) = delete;

    // The portal's swirl at a cell: kind 1 the entrance, 2 the exit.
    void PlayDoorEffect(int row, int col, int kind);
    // With 1 point or more: adds iScore to the level at once and shows it at the cell a quarter
    // second later, in the digits of iCandyType (above 6: colour 1).
    void CreateScoreBubble(int row, int col, int iScore, int iCandyType);
    ScoreBubbles& scoreBubbles() { return *bubbles_; }
    // The hint mark on one piece of the hinted move, and its end when the piece gets busy or goes.
    void CandyTip(CandyObj& candy, OrientationType orientation) { tips_.CandyTip(candy, orientation); }
    void HideTips(CandyObj& candy) { tips_.HideTips(candy); }

    std::size_t playingCount() const { return effects_.size(); }

  private:
    struct Effect {
        Node* node = nullptr;
        std::unique_ptr<ClipPlayer> player;
    };

    void play(int row, int col, const char* figure, const char* clip);

    BoardScene& scene_;
    Node& layer_;
    std::list<Effect> effects_;
    std::unique_ptr<ScoreBubbles> bubbles_;
    CandyTips tips_;
};

} // namespace sl
