#pragma once

#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <memory>

namespace sl {

class ClipPlayer;
class ClipRunner;
class ClipTable;
class Node;
class SequenceRunner;

// The shuffle booster's banner over the board: two figures open ("open"), which lets the pieces
// gather (candy_in); 0.8 s later they shake ("shake"), which lets the new deal fly out (candy_out);
// 1.1 s after that they close ("close") and the banner is gone.
class CandyShuffleParent final {
  public:
    static constexpr const char* kFigure = "ShuffleBanner";
    static constexpr double kBeforeShake = 0.8;
    static constexpr double kBeforeClose = 1.1;

    CandyShuffleParent(Node& parent, ClipRunner& clips, const ClipTable& table, SequenceRunner& runner);
    ~CandyShuffleParent();
    CandyShuffleParent(const CandyShuffleParent&) = delete;
    CandyShuffleParent& operator=(const CandyShuffleParent&) = delete;

    // Shows the banner at a point of its parent and plays it through; both flags start cleared.
    void Show(Vec3 at);
    bool showing() const { return banner_ != nullptr; }

    bool candy_in = false;
    bool candy_out = false;

  private:
    Sequence shake();
    Sequence close();
    void remove();

    Node& parent_;
    ClipRunner& clips_;
    const ClipTable& table_;
    Node* banner_ = nullptr;
    std::unique_ptr<ClipPlayer> left_;
    std::unique_ptr<ClipPlayer> right_;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
