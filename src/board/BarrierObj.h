#pragma once

#include "board/Barrier.h"

#include <string>

namespace sl {

class BoardScene;
class Node;
struct BarrierKind;

// A ground layer under a cell's piece (jam, floor cover, ...).
class BarrierObj final {
  public:
    BarrierObj(BoardScene& scene, Node& layer);
    ~BarrierObj();
    BarrierObj(const BarrierObj&) = delete;
    BarrierObj& operator=(const BarrierObj&) = delete;

    void InitBarrier(int row, int col, const std::string& key);
    // The hit from a removal on its cell: it is reported to the goals, then takes its next level or
    // leaves the board.
    void CheckRemove();

    Barrier barrier;
    const BarrierKind* kind = nullptr;
    // The layer has been reported to the goals.
    bool isFly = false;
    Node& node;

  private:
    BoardScene& scene_;
    Node& layer_;
};

} // namespace sl
