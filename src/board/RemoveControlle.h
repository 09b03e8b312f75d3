#pragma once

#include "board/BoardReadKey.h"
#include "board/MoveMap.h"
#include "board/OrientationType.h"
#include "board/Position.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sl {

class BarrierObj;
class BoardScene;
class CandyObj;
class StalemateCheck;

// Match resolution and the move searches of the board. Reached through RemoveControlle::instance
// while it lives.
class RemoveControlle final {
  public:
    static inline RemoveControlle* instance = nullptr;

    using MoveMap = sl::MoveMap;

    explicit RemoveControlle(BoardScene& scene);
    ~RemoveControlle();
    RemoveControlle(const RemoveControlle&) = delete;
    RemoveControlle& operator=(const RemoveControlle&) = delete;

    // The first ordinary swap that makes a line and passes the filters, or nothing. While the level
    // is won it answers the one-entry map every caller reads as "no move".
    std::optional<MoveMap> CheckStalemate(bool isLock, bool isTask, bool bBarrier);
    // A ready-made line of three, or three equal pieces in an L, is on the board.
    bool CheckThreeRemove();
    // The move searches, the hint, the deals and the level controller's answers to a dead board.
    StalemateCheck& stalemate() { return *stalemate_; }
    // Per-tick match resolution: marks busy boards untouchable, runs one full pass unless a swap is
    // being resolved, and the dead-board test on a still board.
    void CheckRemove();
    // One full detection and removal pass over the board, in scan order.
    void Check();
    // Detection and removal grown from one piece (a swapped piece, so it wins the creation point).
    void CheckObj(CandyObj& piece);
    // Grows the region of equal pieces round start and marks its lines REMOVE (and its creation
    // point CHANGE).
    void CheckCreateSkillAndRemove(CandyObj& start);
    // Carries out a piece's mark: CHANGE transforms it, REMOVE destroys it. True if it had one.
    bool Remove(CandyObj& piece);
    // The cell is on the board, has a cell and holds a piece (with colourOnly, of a colour type or a
    // colour bomb).
    bool CheckCandyNull(int row, int col, bool colourOnly) const;
    // A piece with the same position is already in the list.
    static bool FindObjByList(const std::vector<CandyObj*>& list, const CandyObj& piece);
    // The effects of a removal on the four neighbouring cells' pieces and tops.
    void CheckCandyGroundRemove(const CandyObj& remover);
    // The shape value of a region member: which special it would become (0 none).
    int checkSearchSkill(const CandyObj& piece);
    // The dead-board test of a still board.
    void CheckStalemateGoIEnumerator(bool bauto);
    // The chain check from a "topQ" top.
    void CheckHuaSuo(int row, int col);

    // The up to four orthogonal neighbours of the same colour: row - 1, row + 1, column - 1,
    // column + 1.
    struct Neighbours {
        std::array<CandyObj*, 4> pieces{};
        std::size_t count = 0;
        void push(CandyObj* piece) { pieces[count++] = piece; }
        CandyObj* const* begin() const { return pieces.data(); }
        CandyObj* const* end() const { return pieces.data() + count; }
    };
    Neighbours GetCandyGround(const CandyObj& piece) const;

    // A sound that plays after a delay, whatever became of the piece that asked for it.
    void PlayLater(std::string key, double delay);
    // A ground layer off the grid that is kept (and shown) a moment longer.
    void DeleteLater(std::unique_ptr<BarrierObj> ground, double delay);

    // The end-of-move actions, once per settled player move (see EndOfMoveActions.cpp): the cascade
    // praise, the fleas' jumps, chocolate spreading and thickening, the chocolate fountains and the
    // mood candies' new colours.
    void _checkAction();
    // The cake refill check of the level controller at the end of a move: 0.1 s later, with no cake
    // on the board and cake goals open the next new piece at a cake cell is a cake; with two or
    // more on the board none is owed.
    void checkAddDangao();
    // A free neighbour for chocolate: a colour piece at rest with no special and no top.
    bool CheckCanJelly(int row, int col) const;
    // The chocolate pieces ("GD" and "GD2") on the board.
    int JellyCount() const;

    // Hooks of the rooms above the board. The sound player's cascade praise at the end of a move
    // (SoundController.PlayDoubleSonudLv, from the level the move's cascade reached); the game screen
    // installs it.
    std::function<void(int cascadeLevel)> PlayDoubleSonudLv = [](int) {};
    // The level controller's chocolate counter (refreshTarget): told the chocolate on the board after
    // every spread.
    std::function<void(int count)> refreshTarget = [](int) {};
    // How many cakes the level controller's goals still want.
    std::function<int()> dangaoGoalsLeft = [] { return 0; };

    // Points a plain line of three pays through its middle piece.
    static constexpr int kLineScore = 60;

    // Cakes still owed to the refill.
    int addDangao = 0;
    // Match resolution pauses while a swap is being resolved.
    bool isChange = false;
    // Chocolate may spread at the end of this move.
    bool isJelly = false;

  private:
    // Some row or column holds three matchable pieces of one colour in a row (whatever their
    // states): without one no region can have a line.
    bool AnyLineOfThree();
    // The full pass, told whether marks wait from before it and whether any cake plate is down.
    void pass(bool marksWaiting, bool plates);
    void RemoveMarked(bool& removed);
    void ClearTopHitMarks();
    // A colour piece on the jam layer.
    bool OnJam(const CandyObj& piece) const;
    // The piece is the middle of a plain three and carries that line's points.
    bool CarriesLineScore(const CandyObj& piece, const std::vector<CandyObj*>& vertical,
                          const std::vector<CandyObj*>& horizontal) const;
    Sequence playAfter(std::string key, double delay);
    Sequence keepFor(std::unique_ptr<BarrierObj> ground, double delay);
    Sequence addDangaoLater();

    BoardScene& scene_;
    std::unique_ptr<StalemateCheck> stalemate_;
    // The region being judged, kept between calls so a pass allocates nothing.
    std::vector<CandyObj*> region_;
    // Pieces marked by the pass running now.
    int marks_ = 0;
    // A run of one colour along a row or a column, as AnyLineOfThree walks the board.
    struct LineRun {
        int colour = 0;
        int length = 0; // 0: no run
        bool resting = false;
        bool moving = false;
    };
    std::vector<LineRun> rows_;
    // The board as it stood when the line scan last found no run: until something it reads is
    // written, the scan would find none again.
    std::optional<BoardReadKey> noLineAt_;
    SequenceOwner sequences_;
};

} // namespace sl
