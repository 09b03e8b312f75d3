#pragma once

#include "board/PieceRef.h"
#include "data/SkillType.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <string>
#include <vector>

namespace sl {

class BoardScene;
class CandyObj;
class Node;

// The blasts of the special pieces: lines, diagonal rays, the 3x3 with its pushed ring, the small
// patterns, three-line blasts and the colour-bomb family. A blast marks each piece it takes with a
// removal delay (RemoveIndex) and destroys it, so the board ripples outward; specials caught in a blast
// go off when their own removal runs, so chains follow by themselves. Boosters call the same blasts.
// One per game screen, reached through SkillController::instance while it lives.
class SkillController final {
  public:
    static inline SkillController* instance = nullptr;

    // Seconds the colour-bomb family waits before its balls fly, and before its targets go.
    static constexpr double kBombStart = 1.6;
    static constexpr double kBombRemove = 1.2;
    // A ball's flight: ring distance x 0.08 + 0.5 s.
    static constexpr double kBallPerRing = 0.08;
    static constexpr double kBallBase = 0.5;
    // How far the colour bomb reaches, in cells each way.
    static constexpr int kBombReach = 9;
    // The three-line blast's overlay grows for this long before the lines go.
    static constexpr double kThreeLineOverlay = 0.6;
    // The 3x3 explosion pushes its outer ring this far, out and back in this time each.
    static constexpr float kRingPush = 0.15f;
    static constexpr double kRingPushTime = 0.25;
    // Between two rings of the double colour bomb's wave.
    static constexpr double kRingWait = 0.1;

    explicit SkillController(BoardScene& scene);
    ~SkillController();
    SkillController(const SkillController&) = delete;
    SkillController& operator=(const SkillController&) = delete;

    // The cell's piece can be taken by a blast: it rests or moves (not marked, removing or waiting), is
    // not this tick's creation point, and its "removebyskill" is "Y".
    bool CheckRemove(int row, int col) const;
    // The cell can take jam from a blast: a colour piece with no top, or a top its piece goes with.
    bool isCanLaying(int row, int col) const;

    // Line blasts. colour -1 takes the colour of the piece at the origin; isLaying spreads jam along
    // the line; showscore shows one bubble with the sum at the origin.
    void PDestroyRow(int row, int col, int colour, bool isLaying, bool showImpulse, bool showscore);
    void PDestroyCollumn(int row, int col, int colour, bool isLaying, bool showImpulse, bool showscore);
    // The four diagonal rays to the edges.
    void PDestroyT(int row, int col, int colour, bool isLaying);
    // The 3x3 explosion; the ring two cells out is pushed away and back but stays.
    void PDestroyL(int row, int col, int colour, bool isLaying);
    // The four diagonal neighbours, and the four orthogonal ones.
    void PDestroySmallX(int row, int col, int colour, bool isLaying);
    void PDestroyCL(int row, int col, int colour, bool isLaying);
    // Three rows, three columns or both, centred on the cell (moved inside the board); input waits
    // while the overlay grows.
    void PDestroy3H(int row, int col, int colour, bool isLaying);
    void PDestroy3V(int row, int col, int colour, bool isLaying);
    void PDestroy3HV(int row, int col, int colour, bool isLaying);
    // The colour-bomb family fired by the bomb at the cell: balls mark (and for kinds 5, 12 and 13
    // convert) every piece of the colour within nine cells, which then all go, and the bomb last.
    void PDestroyC(int row, int col, int colour, SkillType kind, bool isLaying);
    // The double colour bomb's wave: every piece within nine cells, ring by ring; specials caught in
    // it do not go off.
    void PDestroyCC(int row, int col, bool isLaying);
    // The double colour bomb's effect, shown while its removal waits.
    void PlayDoubleBombEffect(int row, int col);
    // The sparkle of a piece turning into a special.
    void PlayComposeEffect(int row, int col);

    // A centre row or column of a three-line blast moved inside a board of size lines.
    static int CentreInside(int centre, int size);
    // The plain key of a colour: 1 "A" … 6 "F"; "" for anything else.
    static std::string PlainKey(int colour);

    // Blasts with timed steps still running (three lines, colour bombs, waves).
    std::size_t runningCount() const { return sequences_.runningCount(); }

  private:
    // How a blast scores the pieces it takes.
    enum class Points { Line, Area, None, Wave };

    bool inside(int row, int col) const;
    CandyObj* pieceAt(int row, int col) const;
    bool onJam(int row, int col) const;
    // A blast passing a cell it cannot take hits the chained top there.
    void hitChainedTop(int row, int col);
    // Walks from the cell by (dRow, dCol) to the edge, collecting what the blast takes.
    void walk(int row, int col, int dRow, int dCol, bool stopAtStone, bool byDistance, bool isLaying,
              std::vector<CandyObj*>& hits);
    // Takes one piece: a colour bomb takes the blast's colour; it is destroyed as removed by a blast.
    // Answers the points it paid.
    int take(CandyObj& piece, int colour, bool lineKey, Points points);
    int pay(Points points);
    void bubble(int row, int col, int sum, int colour);
    void line(int row, int col, int colour, bool isLaying, bool showImpulse, bool showscore, bool rows);
    void threeLines(int row, int col, int colour, bool isLaying, bool rows, bool columns);
    Sequence threeLineSequence(int row, int col, int colour, bool isLaying, bool rows, bool columns);
    Sequence colourBomb(PieceRef bomb, int row, int col, int colour, SkillType kind, bool isLaying);
    Sequence ball(PieceRef target, int colour, SkillType kind, double flight);
    Sequence wave(int row, int col, bool isLaying);
    void push(CandyObj& piece, Vec3 away);

    // Short-lived pictures: shown at a cell, tweened by the caller, gone after seconds.
    Node& effect(const std::string& picture, Vec3 at, double seconds);
    Sequence dropLater(Node* node, double seconds);

    BoardScene& scene_;
    Node& layer_;
    // Three-line blasts whose overlay is growing: input waits until the last has gone off.
    int threeLinesGrowing_ = 0;
    SequenceOwner sequences_;
};

} // namespace sl
