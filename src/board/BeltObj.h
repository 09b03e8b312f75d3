#pragma once

#include "board/Belt.h"

#include <string>

namespace sl {

class BoardScene;
class Node;
struct TransferKind;

// One piece of a conveyor belt or pipe, drawn at its cell with the picture and turn its key selects.
class BeltObj final {
  public:
    // Field 1 of the cell's "transfer" text.
    enum class Role { Path = 0, Start = 1, End = 2 };

    BeltObj(BoardScene& scene, Node& layer);
    ~BeltObj();
    BeltObj(const BeltObj&) = delete;
    BeltObj& operator=(const BeltObj&) = delete;

    // key is the GameTransfer key, role field 1 of the cell text.
    void InitBelt(int row, int col, const std::string& key, Role role);
    // The belt's moving animation, played each time the conveyor shifts.
    void PlayMove();

    Belt belt;
    const TransferKind* kind = nullptr;
    Role role = Role::Path;
    // How many times the belt has shifted (what its animation shows).
    int moves = 0;
    Node& node;

  private:
    BoardScene& scene_;
    Node& layer_;
};

} // namespace sl
