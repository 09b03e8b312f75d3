#pragma once

#include "board/IceCream.h"

#include <string>
#include <vector>

namespace sl {

class BoardScene;
class Node;
struct IceKind;

// An object buried under one or more cells, anchored at its cell and reaching down and right by its
// shape and direction.
class IceCreamObj final {
  public:
    IceCreamObj(BoardScene& scene, Node& layer);
    ~IceCreamObj();
    IceCreamObj(const IceCreamObj&) = delete;
    IceCreamObj& operator=(const IceCreamObj&) = delete;

    void InitIceCream(int row, int col, const std::string& key);

    // Rows and columns the object covers, from its shape and direction.
    struct Extent {
        int rows = 1;
        int cols = 1;
    };
    static Extent ExtentOf(int shape, int direction);
    struct Cell {
        int row;
        int col;
    };
    // Its cells: the anchor, then downward and rightward (the ones off the board left out).
    std::vector<Cell> Cells() const;
    bool Covers(int row, int col) const;
    // The uncovered test, after a ground layer has gone: with no ground layer left on any of its
    // cells it is reported to the goals (see BuriedRules.cpp) and true is answered; the caller then
    // takes it off the board.
    bool checkRemove();

    IceCream iceCream;
    const IceKind* kind = nullptr;
    // The object has been reported to the goals.
    bool isFly = false;
    Node& node;

  private:
    BoardScene& scene_;
    Node& layer_;
};

} // namespace sl
