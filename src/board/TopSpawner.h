#pragma once

#include "board/OwnedGrid.h"
#include "board/TopObj.h"

namespace sl {

class BoardScene;
class Node;

// Builds and holds the layers over the pieces (locks, cages, portals, fences). Reached through
// TopSpawner::spawn while it lives.
class TopSpawner final {
  public:
    static inline TopSpawner* spawn = nullptr;

    TopSpawner(BoardScene& scene, Node& layer);
    ~TopSpawner();
    TopSpawner(const TopSpawner&) = delete;
    TopSpawner& operator=(const TopSpawner&) = delete;

    // A top for every cell whose "top" text names one.
    void TopInit();
    void TopInstantiate(int row, int col);

    TopObj* TopAt(int row, int col) const { return TopObjArray.get(row, col); }
    // The top locks its piece in place (its GameTop "shuffle" is "Y").
    bool CheckLock(int row, int col) const;

    OwnedGrid<TopObj> TopObjArray;

  private:
    BoardScene& scene_;
    Node& layer_;
};

} // namespace sl
