#pragma once

#include "board/Candy.h"
#include "platform/ClipPlayer.h"
#include "platform/Geometry.h"
#include "platform/SequenceOwner.h"
#include "platform/TweenHandle.h"

#include <array>
#include <string>
#include <vector>

namespace sl {

class BoardScene;
class Node;
struct ObjKind;

// One piece on the board: the display object that owns the piece's record. Its rules live in the
// record and its GameObj row; the node only shows them. A fall enters the piece at its target cell
// at once and then only moves the picture.
class CandyObj final {
  public:
    // Fall styles of DropTo.
    static constexpr int kStraight = 1; // falls and refill during the tick
    static constexpr int kSlide = 2;    // diagonal slides
    static constexpr int kSlideRefill = 4;
    static constexpr int kDoor = 5; // portal exits

    // The clips of a piece's figure.
    static constexpr const char* kFigure = "Candy";
    static constexpr const char* kLandClip = "land";
    static constexpr const char* kHighLandClip = "highShake";

    CandyObj(BoardScene& scene, Node& layer);
    ~CandyObj();
    CandyObj(const CandyObj&) = delete;
    CandyObj& operator=(const CandyObj&) = delete;

    // Ends everything the piece was doing and hides it: it waits in the pool for its next life.
    void Recycle();
    // A fresh record for key at (row, col); iCreateSkillType a CreateSkillType value; _index the part
    // number of a multi-cell piece ("0" for the part that shows).
    void InitCandyObj(int row, int col, const std::string& key, int iCreateSkillType,
                      const std::string& _index);

    // Starts a fall to row x, column y: the piece is entered there at once, the picture follows in
    // the time and curve of the style.
    void DropTo(int x, int y, int type, int type2);
    // The landing at the end of a fall.
    void DropEnd();
    // Pipe travel: the piece is entered at (x, y) and its picture passes each waypoint in turn.
    void DropTo5(int x, int y, const std::vector<Vec3>& waypoints);
    // A conveyor step: entered at (x, y); the picture slides there, or jumps when the belt wraps round.
    void MoveOnBelt(int x, int y, bool jump);

    // Seconds and curve of a fall of d world units in a style.
    static double DropDuration(int type, float distance);
    // The fall class of a distance: 1 below 1 unit … 9 from 6.5 units.
    static int FallClass(float distance);

    // The landing of a high fall is shaking the picture.
    bool IsHighShaking() const { return highShaking_; }
    // The four-colour shake a colour bomb gives its targets.
    bool IsFouronShaking() const { return fouronShaking_; }
    // The fall running now is high (class 6 or more): its landing shakes harder.
    bool isHighFall = false;

    // Busy as the board tick sees it: moving, removing or waiting, or shaking.
    bool isBusy() const;

    // The picture a piece of this key and special shows.
    static std::string PictureName(const std::string& key, SkillType skill);

    Candy candy;
    const ObjKind* kind = nullptr;
    // The wheel's once-per-swap quarter marks.
    std::array<bool, 4> isQingpingList{};
    // The part of a multi-cell piece this object stands for (0 the anchor, which shows).
    int index = 0;
    Node& node;

  private:
    void Landed();
    void showPicture(const std::string& index);

    BoardScene& scene_;
    Node& layer_;
    ClipPlayer clips_;
    TweenHandle move_;
    bool highShaking_ = false;
    bool fouronShaking_ = false;
    SequenceOwner sequences_;
};

} // namespace sl
