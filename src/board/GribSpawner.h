#pragma once

#include "board/BarrierObj.h"
#include "board/BeltObj.h"
#include "board/CellObj.h"
#include "board/CornerObj.h"
#include "board/IceCreamObj.h"
#include "board/OwnedGrid.h"
#include "data/Grid.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class BoardScene;
class Node;
struct SubKind;

// Builds the grid of the playing field from the level's layers: cells with their checkerboard,
// conveyor and pipe pieces, ground layers, buried objects, and the outline round it all. Reached
// through GribSpawner::spawn while it lives.
class GribSpawner final {
  public:
    static inline GribSpawner* spawn = nullptr;

    // Display layers under the board root, drawn in this order.
    struct Layers {
        Node& cells;
        Node& belts;
        Node& barriers;
        Node& ices;
        Node& corners;
    };

    GribSpawner(BoardScene& scene, Layers layers);
    ~GribSpawner();
    GribSpawner(const GribSpawner&) = delete;
    GribSpawner& operator=(const GribSpawner&) = delete;

    // Creates the four grids and instantiates every position, rows from the bottom, columns from the
    // left, with its cell kind.
    void GribInit();
    // What one position's layers ask for: a cell unless its kind is "isnull", and independently a
    // belt piece, a ground layer and the anchor of a buried object.
    void CellInstantiate(int row, int col, const std::string& key);
    // The outline round the playing field.
    void CornerInit();
    void CornerInstantiate(int row, int col, CornerType cornerType, CornerDirectionType cornerDirectionType,
                           CornerABType cornerABType);
    // True when there is no live cell at column x, row y (note the order) or it lies off the board.
    bool CheckSubNull(int x, int y) const;
    // A ground layer laid during play; replaces one already there.
    BarrierObj& NewBarrier(int row, int col, const std::string& barrierkey);
    // A ground layer has left (row, col): every buried object under that cell with no ground layer
    // left on any of its cells is collected and leaves IceArray (see BuriedRules.cpp).
    void CheckBuried(int row, int col);

    CellObj* CellAt(int row, int col) const { return CellObjArray.get(row, col); }
    // The cell kind of a position, with or without a cell (nullptr off the board).
    const SubKind* SubAt(int row, int col) const {
        return subKinds.inside(row, col) ? subKinds.at(row, col) : nullptr;
    }

    OwnedGrid<CellObj> CellObjArray;
    OwnedGrid<BeltObj> BeltArray;
    OwnedGrid<BarrierObj> BarrierArray;
    OwnedGrid<IceCreamObj> IceArray;
    std::vector<std::unique_ptr<CornerObj>> Corners;
    Grid<const SubKind*> subKinds;
    // Where conveyors and pipes start, columns from the left, rows from the bottom.
    struct Start {
        int row;
        int col;
    };
    std::vector<Start> BeltStarts;
    std::vector<Start> PipeStarts;

  private:
    BoardScene& scene_;
    Layers layers_;
};

} // namespace sl
