#pragma once

#include "board/OrientationType.h"

namespace sl {

class BoardScene;
class CandyObj;
class Node;

// The hint mark on the pieces of a chosen move: the piece blinks three times (six fades of 0.2 s,
// to transparent and back), then its hint object shows for 1.2 s, an arrow the way the piece should
// move, or a glow on the pieces it lines up with. The mark lives on the piece's own node, so it ends
// with the piece.
class CandyTips final {
  public:
    static constexpr double kFadeSeconds = 0.2;
    static constexpr int kFades = 6;
    static constexpr double kShownSeconds = 1.2;
    // The hint object under the piece's node.
    static constexpr const char* kTipsNode = "Tips";

    explicit CandyTips(BoardScene& scene);
    CandyTips(const CandyTips&) = delete;
    CandyTips& operator=(const CandyTips&) = delete;

    // Marks one piece of the hinted move.
    void CandyTip(CandyObj& candy, OrientationType orientation);
    // Shows the piece's hint object now and hides it again 1.2 s later (IEHideTips).
    void ShowTips(CandyObj& candy, OrientationType orientation);
    // Hides the hint object at once: the piece became busy or is being removed.
    void HideTips(CandyObj& candy);
    // The hint object is showing.
    static bool TipsShown(const CandyObj& candy);

  private:
    BoardScene& scene_;
};

} // namespace sl
