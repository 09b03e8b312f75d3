#pragma once

#include "board/Candy.h"
#include "board/MoveType.h"
#include "board/PieceRef.h"
#include "platform/ClipPlayer.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "platform/TweenHandle.h"

#include <array>
#include <cstdint>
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
    bool isBusy() const {
        switch (candy.State) {
        case CandyState::MOVE:
        case CandyState::MOVING:
        case CandyState::REMOVING:
        case CandyState::WAIT:
        case CandyState::WAITREMOVE:
            return true;
        default:
            return highShaking_ || fouronShaking_;
        }
    }

    // Swap movement. Units per second of the two animation styles of a piece's figure.
    static constexpr float kSpeedStyle1 = 4.0f;
    static constexpr float kSpeedStyle2 = 6.0f;
    float Speed() const;
    // Moves the picture to a cell's place as one half of a swap (MOVE until it arrives).
    void MoveTo(Vec3 target);
    void MoveEnd();
    // The swap-back of a refused swap: toward the other piece's place and home again.
    void SetBackAnimation(const CandyObj& other);
    // The bounce against a fence: a nudge toward it, back, and a rock.
    void SetBackAnimation2(MoveType direction);

    // The runs of colourType this piece would join at a position, walking away from it (left,
    // right, up, down); they stop at an empty cell, another colour, a piece that cannot be matched, a
    // top that shuts pieces out, and the piece's own cell.
    std::vector<CandyObj*> GetLeft(Position position, int colourType) const;
    std::vector<CandyObj*> GetRight(Position position, int colourType) const;
    std::vector<CandyObj*> GetTop(Position position, int colourType) const;
    std::vector<CandyObj*> GetBot(Position position, int colourType) const;
    // The row through a position left to right (the column top to bottom), with extra in the
    // middle when given; empty when neither side holds a piece.
    std::vector<CandyObj*> GetRow(Position position, int colourType, CandyObj* extra) const;
    std::vector<CandyObj*> GetCollumn(Position position, int colourType, CandyObj* extra) const;
    // A top on the cell ("T", "T2", "X1", "X2") keeps its piece out of every line.
    static bool ShutOut(const BoardScene& scene, int row, int col);

    // Starts the removal of a matched or hit piece (see CandyObjRemove.cpp).
    void Destroy();
    // The hits the removal gives the top and the ground layer of the piece's own cell.
    void checkNearbyRemove();
    // The hits the removal gives the fences of its cell and the facing sides round it.
    void CheckRemoveTop();
    // Fires the piece's special; true when the blast also takes the piece (the colour bombs).
    bool RemoveSkill();
    // Turns the piece into the special kind skillType (see CandyObjSkill.cpp). isCheckNearbyRemove: a
    // match's creation point, which counts as removed; isOver: the bonus phase after a win;
    // isAddtarget: the piece counts for the goals.
    void ChangeToSkill(SkillType skillType, bool isCheckNearbyRemove, bool isOver, bool isAddtarget);
    // The decorations of the piece's special (the colour bomb's rotating aura).
    void ShowSkillDecorations();
    void HideSkillDecorations();
    // Hits on pieces with behaviour of their own: the wheel, the jar, the launcher, the striper.
    void qingPing();
    void AddCandyFM(const std::string& key);
    void AddCandyFSQ();
    void AddJNFSQ();
    // The wheel's clear-screen wave, ring by ring round its 2×2 block (see WheelRules.cpp).
    void PDestroyQP();
    // The part 0 of a 2×2 piece (the jar, the wheel) this part belongs to; itself for part 0.
    CandyObj* Anchor() const;

    // Chocolate (see ChocolateRules.cpp). The free neighbours it may spread onto: colour pieces at
    // rest with no special and no top.
    std::vector<CandyObj*> getJelly() const;
    // The neighbours with key "GD" outside a cage.
    int getJellyCount() const;
    // Turns one free neighbour drawn at random into chocolate (mode 1 from "GD", 3 from "GD2");
    // false when none is free.
    bool Jelly(int mode);
    // Thick chocolate thickens one "GD" neighbour drawn at random.
    bool UpJelly();
    // The chocolate fountain turns one free neighbour of its own into chocolate.
    bool JellyMachine();
    // Becomes chocolate: levels 1 and 3 "GD", level 2 "GD2".
    void changetojelly(int level);
    // A mood candy takes a new colour as the refill would draw one (see ColourChangeRules.cpp).
    void ChangeColorCandy();
    // Takes another GameObj key in place: its row, colour and look, keeping its special.
    void SetKey(const std::string& key);
    // A double colour bomb's effect runs this long before the piece goes.
    static constexpr double kDoubleBombWait = 3.4;

    // This life of the piece, for holding on to it across frames (a pooled object is reused).
    PieceRef ref() const { return {candy.Position, serial}; }
    std::uint64_t serial = 0;

    // The picture a piece of this key and special shows.
    static std::string PictureName(const std::string& key, SkillType skill);

    Candy candy;
    Watched<const ObjKind*> kind = nullptr;
    // The wheel's once-per-swap quarter marks.
    std::array<bool, 4> isQingpingList{};
    // The part of a multi-cell piece this object stands for (0 the anchor, which shows).
    int index = 0;
    // The animation style of the figure (1 or 2): how fast a swap moves it.
    int animStyle = 1;
    // The piece has been reported to the goals (each piece once).
    bool isFly = false;
    // The wheel's clear-screen effect is running.
    bool isUseQP = false;
    // A launcher's shot is on its way to this piece.
    bool issuoding = false;
    // The plain colour key ("A" … "F") of the line blast that removed the piece.
    std::string removeBySkillKey;
    // The wheel's eight segments.
    std::array<bool, 8> isQingping{};
    // Launchers and stripers: hits toward the next shot, ready to fire, shots on their way.
    int iFsqCount = 0;
    bool isFSQReady = false;
    bool isFSQShooting = false;
    // The colour key the jar took in last ("AF" … "FF").
    std::string jarKey;
    Node& node;

  private:
    void Landed();
    void showPicture(const std::string& index);
    Sequence RemoveSequence();
    void PlayRemoveAnimation();
    // A new special's goal-report mark clears a moment later, so its own removal counts again.
    Sequence ClearFlyMarkLater();
    // The square special shakes, waits for the board to stop moving, and goes.
    Sequence SquareSelfDestruct();
    // Blockers: the decorations of the jar and the wheel; a launcher (or striper) charging and
    // firing once the board is idle; the wheel's wave.
    void ResetFigure();
    void Charge(bool striper);
    Sequence FireWhenIdle(bool striper);
    Sequence WheelWave();
    void walk(Position from, int colourType, int dRow, int dCol, std::vector<CandyObj*>& into) const;
    std::vector<CandyObj*> run(Position position, int colourType, int dRow, int dCol) const;
    std::vector<CandyObj*> line(Position position, int colourType, CandyObj* extra, int dRow, int dCol) const;

    BoardScene& scene_;
    Node& layer_;
    ClipPlayer clips_;
    TweenHandle move_;
    bool highShaking_ = false;
    bool fouronShaking_ = false;
    SequenceOwner sequences_;
};

} // namespace sl
