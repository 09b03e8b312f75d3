#pragma once

#include "board/IceCream.h"

#include <string>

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

    IceCream iceCream;
    const IceKind* kind = nullptr;
    Node& node;

  private:
    BoardScene& scene_;
    Node& layer_;
};

} // namespace sl
