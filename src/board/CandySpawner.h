#pragma once

#include "board/CandyObj.h"
#include "board/OwnedGrid.h"
#include "data/Grid.h"
#include "data/LevelTypes.h"
#include "data/SkillType.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class BoardScene;
class Node;

// Holds the pieces of the board and makes every new one: the first fill without ready-made lines,
// the refill dropping in from above, pieces on fixed cells and pipe starts. Reached through
// CandySpawner::spawn while it lives.
class CandySpawner final {
  public:
    static inline CandySpawner* spawn = nullptr;

    // What CandyInstantiate and RandomCandy answer when no key fits.
    static constexpr std::string_view kCreateError = "CreateError";

    CandySpawner(BoardScene& scene, Node& layer);
    ~CandySpawner();
    CandySpawner(const CandySpawner&) = delete;
    CandySpawner& operator=(const CandySpawner&) = delete;

    // Plans a whole first fill and, when it has no ready-made line and a move, creates it: 0. A plan
    // that fails (no colour fits a cell, or no move) is thrown away: 1, call again.
    int CandyInit();
    // The first fill draws this cell's key at random (its "obj" text names neither a piece nor the
    // key new pieces take): every other cell holds the same piece in every plan.
    bool FillDrawsKey(int row, int col) const;
    // With an empty skey plans the cell and answers the planned key or "CreateError"; otherwise
    // creates piece skey there at once and answers "".
    std::string CandyInstantiate(int row, int col, const std::string& skey, CreateSkillType iCreateSkillType,
                                 const std::string& index);

    // A key of the spawn pool that completes no line of three at row x, column y (and is not mkey),
    // or "CreateError" after 1001 rejected draws. RandomCandy2 draws colours only.
    std::string RandomCandy(int x, int y, std::string_view mkey);
    std::string RandomCandy2(int x, int y, std::string_view mkey);
    // The key the neighbour test sees at a cell ("ERROR" off the board); sugar-dusted colours count
    // as their plain colour.
    std::string_view GetMapKey(int x, int y) const;

    // A refill piece for the empty cell (row, col), created index cells above the top row and
    // falling there in style type.
    void createAndDropObjByPoint(int index, int row, int col, int type);
    // A pipe piece entering at (row, col), shown at the display point pos.
    void createAndDropObjByPoint(Vec3 pos, int row, int col);
    // The key refill created at a cell during this tick, or "ERROR".
    std::string_view GetDropTmpKey(int x, int y) const;
    void ClearCandyDropObjArray();
    // The next scripted key for list col (1 … 9), or "".
    std::string GetKeyFromData(int col);

    // A piece made on a cell without falling (the next level of a multi-level piece), protected from
    // this tick's matching. Without a key it is drawn from the spawn pool.
    CandyObj& createCandyByRowAndCol(int row, int col);
    CandyObj& createCandyByRowAndCol(int row, int col, const std::string& key);

    // The random pieces of this level: its spawn keys, or all six colours in the bonus phase.
    const std::vector<LevelObject>& SpawnPool() const;

    CandyObj* CandyAt(int row, int col) const { return CandyObjArray.get(row, col); }
    // Moves a piece's grid entry to (x, y), which must be empty, and its Position with it.
    void MoveInGrid(CandyObj& piece, int x, int y);
    // Takes a piece off the board; the caller decides how long it lives on.
    std::unique_ptr<CandyObj> TakeCandy(int row, int col);
    // A piece whose life is over goes back to the pool, to be used again for the next new piece.
    void ReturnToPool(std::unique_ptr<CandyObj> piece);
    // The same for a piece at the end of its removal, wherever it stands (on its cell, or off the
    // grid finishing its animation); the state becomes REMOVEEND.
    void ReturnToPool(CandyObj& piece);
    // A multi-level piece's removal: it leaves the grid to finish its animation and the next level
    // is made on its cell at once, protected from this tick's matching.
    CandyObj& ReplaceWithNextLevel(CandyObj& piece, const std::string& nextKey);
    // The piece of that life, while it lives; nothing once it has gone back to the pool.
    CandyObj* Find(const PieceRef& ref) const;

    // Swaps.
    // The piece whose cell holds the screen point, and that may be touched now.
    CandyObj* CandyTouchChecker(Vec2 screenPoint) const;
    // The two pieces stand at most one cell apart.
    bool DistanceChecker(const CandyObj& a, const CandyObj& b) const;
    // Judges and carries out the swap of the dragged piece a with b: true when it was accepted (a
    // move is charged). A refused swap plays the swap-back and "switch_sound_2" and changes nothing.
    bool RuleChecker(CandyObj& a, CandyObj& b);
    // Exchanges the two pieces' grid entries and positions.
    void SwapCandyPosition(CandyObj& a, CandyObj& b);
    // Whether a, standing on b's cell, would complete a line of three.
    bool CheckCanRemvoe(CandyObj& a, const CandyObj& b) const;
    bool CheckSkillType(const CandyObj& piece, SkillType kind) const;
    bool CheckSkillHV(const CandyObj& piece) const;
    // The swap combinations of two specials or a colour bomb; true when one was made.
    bool SkillSwitch(CandyObj& pointer, CandyObj& selected);
    // Clears the once-per-swap quarter marks of every wheel.
    void ClearisQingpingList();
    // After one cell's travel, matches the swapped pieces first (a special made by the swap appears on
    // the swapped cell), then lets match resolution run again. listA and listB count the pieces each
    // joins on its new cell, itself included.
    Sequence CandyProcess(std::size_t listA, std::size_t listB, PieceRef a, PieceRef b);

    // The last swap attempt was accepted.
    bool isSwitch = false;
    void DestroyCandy(int row, int col) { ReturnToPool(TakeCandy(row, col)); }
    std::size_t pooled() const { return pool_.size(); }

    OwnedGrid<CandyObj> CandyObjArray;
    // Keys created by refill this tick, at their target cells (nullptr: none).
    Grid<const std::string*> CandyDropObjArray;
    // The first fill is being planned: neighbour tests and the move search read the planned keys.
    bool b_CandyObjArray = false;
    Grid<std::string> _CandyObjArray;
    Grid<CreateSkillType> _CandySkillObjArray;

  private:
    std::string randomKey(int x, int y, std::string_view mkey, bool coloursOnly);
    bool rejects(int x, int y, std::string_view k, std::string_view mkey) const;
    // Draws a refill key that lays no four new equal pieces in a line with this tick's refill; in a
    // long cascade, one that completes no line with the pieces around it either, where one is found.
    const std::string& drawRefillKey(int row, int col);
    bool fourInLine(int row, int col, const std::string& k) const;
    bool cakeCell(int row, int col) const;
    CandyObj& place(int row, int col, const std::string& key, CreateSkillType skill,
                    const std::string& index);
    // Both pieces move to each other's place and change cells.
    void ExchangePlaces(CandyObj& a, CandyObj& b);
    std::string_view objField(int row, int col, std::size_t field) const;

    BoardScene& scene_;
    Node& layer_;
    // Field 3 of every cell's "obj" text, the key new pieces of that cell take (read once).
    std::string_view createdKey(int row, int col);
    Grid<std::string_view> createdKeys_;
    std::vector<std::unique_ptr<CandyObj>> pool_;
    // Pieces off the grid that still finish their removal animation.
    std::vector<std::unique_ptr<CandyObj>> leaving_;
    std::uint64_t lastSerial_ = 0;
    // The cells of CandyDropObjArray written this tick, so clearing touches only those.
    std::vector<std::pair<int, int>> dropWritten_;
    SequenceOwner sequences_;
};

} // namespace sl
