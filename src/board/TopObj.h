#pragma once

#include "board/Top.h"
#include "board/Watched.h"

#include <string>

namespace sl {

class BoardScene;
class Node;
struct TopKind;

// A layer over a cell's piece: lock, cage, portal end, fence holder. Its fences (top1 … top4) are the
// walls on the cell's upper, lower, left and right side that block falls, slides and swaps.
class TopObj final {
  public:
    TopObj(BoardScene& scene, Node& layer);
    ~TopObj();
    TopObj(const TopObj&) = delete;
    TopObj& operator=(const TopObj&) = delete;

    void InitTopObj(int row, int col, const std::string& key);
    // Reads the four-character side mask ("1" sets the side) of a fence holder.
    void SetFences(const std::string& sides);
    // Moves the layer (and its picture) to another cell, as a conveyor does.
    void MoveToCell(int row, int col);

    // The hit from the removal of the piece under it; true when the top took it.
    bool CheckRemove();
    // The hit from a removal on a neighbouring cell.
    void CheckByGroundRemove();
    // The hit from a blast passing a cell it cannot take: a chained top loses one ring.
    void RemoveTopBySuo();
    // Fence hits from a removal (see FenceRules.cpp): every side of the cell at once, or one side
    // (1 upper, 2 lower, 3 left, 4 right); each side loses at most one level per detection pass.
    void RemvoeSZ();
    void RemvoeSZ2(int side);
    // The end-of-move jump of a flea onto a neighbouring colour piece; false when it stays.
    bool jump();
    // Takes another key of the GameTop table in place (a cage or chained top losing a level).
    void ChangeKey(const std::string& key);
    // The flea, cage, lock or chained top and its kind of hit.
    static bool isFlea(const std::string& key) { return key == "T" || key == "T2"; }
    static bool isChained(const std::string& key) {
        return key == "bgdj1" || key == "bgdj2" || key == "bgdj3";
    }

    Top top;
    Watched<const TopKind*> kind = nullptr;
    // Pairs a portal entrance with the exit of the same index.
    std::string index;

    bool LockTop = false;
    bool jumplock = false;
    bool isRemove = false;
    bool isJump = false;
    bool noJump = false;
    bool isDrop = false;
    Watched<bool> top1 = false; // upper side
    Watched<bool> top2 = false; // lower side
    Watched<bool> top3 = false; // left side
    Watched<bool> top4 = false; // right side
    std::string topKey1, topKey2, topKey3, topKey4;
    bool xzlock = false;
    bool isRemoveSZ = false;
    bool isRemoveSZ2 = false;
    bool isRemoveSZ3 = false;
    bool isRemoveSZ4 = false;
    bool isRemoveSZ5 = false;
    float speed = 0;
    // The top has been reported to the goals.
    bool isFly = false;

    Node& node;

  private:
    // A hit the top has been found to take, from its own cell or next door: its sound, then it leaves,
    // splits or loses a level as its key says.
    void TakeHit();
    // The hits that take the top off the board (after its animation) or lower it by one level.
    void Leave(double delay);
    void Split();
    void ShowFences();
    bool LowerSide(int side);

    BoardScene& scene_;
    Node& layer_;
};

} // namespace sl
