#pragma once

#include "board/PieceRef.h"
#include "data/SkillType.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class BoardScene;
class CandyObj;
class ClipPlayer;
class Node;

// What the board boosters do to the board once one has been spent on a piece: the spoon takes the
// piece, the dropper every piece of its key, the brush its column and row, the cream turns it into a
// random special. Each plays its effect object on the board's layer and clears the flags that keep
// swaps, pausing and other boosters waiting (the armed-or-running switch and the running flag) at the
// moments the boosters' rules give.
class BoosterEffects final {
  public:
    // The dropper's chosen piece pulses this long before the drops fly; a drop's flight; a hit
    // piece goes this much later.
    static constexpr double kDropperPulse = 1.1;
    static constexpr double kDropFlight = 0.3;
    static constexpr double kDropHitDelay = 0.2;
    // The brush's trails sweep this long before the pieces go; each piece of a line waits this many
    // removal delays per piece already taken in that line.
    static constexpr double kBrushSweep = 0.8;
    static constexpr float kBrushStep = 2.5f;
    // The cream's special grows for this long and shrinks back after as long; the running flag
    // clears this much after the change.
    static constexpr double kCreamGrow = 0.3;
    static constexpr double kCreamRunning = 1.0;

    BoosterEffects(BoardScene& board, bool& bskill_spoon_Switch, bool& bSkillIng);
    ~BoosterEffects();
    BoosterEffects(const BoosterEffects&) = delete;
    BoosterEffects& operator=(const BoosterEffects&) = delete;

    // touch is the finger's point in the board root's units, where the effect object is placed. The
    // brush calls disarm when its lines have gone; the others are disarmed by the caller at once.
    void Spoon(CandyObj& piece, Vec3 touch);
    void Dropper(CandyObj& piece, Vec3 touch);
    void Brush(CandyObj& piece, std::function<void()> disarm);
    void Cream(CandyObj& piece, Vec3 touch);

    // The special the cream makes from a draw r in [1, 100).
    static SkillType CreamSkill(int r);
    // Pieces the brush leaves standing: the fountain "GDFSQ" and the licorice chains "bgs1" … "bgs10".
    static bool BrushSkips(const std::string& key);

    // Effect objects on the board now (the spoon, the dropper and its drops, the trails, the spray).
    std::size_t playingCount() const;

  private:
    // The depth of the effect objects; the dropper and the spray are held this far above the finger.
    static constexpr float kToolZ = -4.0f;
    static constexpr float kToolRise = 0.8f;

    struct Played {
        Node* node = nullptr;
        std::unique_ptr<ClipPlayer> player;
    };

    // An effect object showing a figure's clip; removed when the clip ends (or by `remove`).
    Played& play(const std::string& figure, const std::string& picture, Vec3 at);
    void remove(Node* node);
    // A short-lived picture at a cell.
    Node& particle(const std::string& picture, int row, int col, double seconds);
    Sequence removeLater(Node* node, double seconds);

    void spoonUse(PieceRef target);
    Sequence dropperDrops(PieceRef chosen);
    Sequence brushLines(PieceRef chosen, int row, int col, std::function<void()> disarm);
    // One line of the brush, walked from its far end; answers the points it paid.
    int brushLine(int row, int col, bool column, bool jam);
    Sequence creamChange(PieceRef target);
    void finish();

    BoardScene& board_;
    Node& layer_;
    bool& switch_;
    bool& running_;
    std::list<Played> playing_;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
