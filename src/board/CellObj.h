#pragma once

#include "board/Cell.h"

#include <string>

namespace sl {

class BoardScene;
class Node;
struct SubKind;

// One cell of the playing field: its checkerboard picture, a tip marker and the light effect shown
// when a layer on it breaks.
class CellObj final {
  public:
    CellObj(BoardScene& scene, Node& layer);
    ~CellObj();
    CellObj(const CellObj&) = delete;
    CellObj& operator=(const CellObj&) = delete;

    void InitCellObj(int row, int col, const std::string& key);
    // Lights the cell for 1.3 s.
    void ShowRemove();

    // The two checkerboard pictures (the game controller's CellSprite) of a cell kind's picture
    // ("cell", "cell_wafer", "cell_glazed").
    static std::string CellSprite(int index, const std::string& resType = "cell");

    Cell cell;
    const SubKind* kind = nullptr;
    Node& node;
    Node& Tip;
    Node& par_underframe_light;

  private:
    BoardScene& scene_;
    Node& layer_;
};

} // namespace sl
