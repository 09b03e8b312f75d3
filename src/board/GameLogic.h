#pragma once

#include "board/GameState.h"
#include "board/MoveType.h"
#include "board/PieceRef.h"
#include "board/Resolution.h"
#include "platform/DueFrames.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sl {

class BarrierObj;
class BoardScene;
class CandyObj;
class IceCreamObj;
class TopObj;

// The game screen's board controller: builds the board when the screen starts and runs the board's
// heartbeat every frame (the settle step at most once per 0.05 s). Reached through
// GameLogic::instance while it lives.
class GameLogic final {
  public:
    static inline GameLogic* instance = nullptr;
    // The level editor places the board root differently (the game controller's IsEditor).
    static inline bool IsEditor = false;

    // Seconds between two settle steps.
    static constexpr double kSettleStep = 0.05;
    // First-fill plans tried before the level counts as unplayable.
    static constexpr int kMaxFillPlans = 1001;

    explicit GameLogic(BoardScene& scene);
    ~GameLogic();
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    // Starts GameStart on the screen's board.
    void Start(bool loadLevel);
    // The same with the level loaded by `load` (a level file's text in hand); its DataError is the
    // board's build error, as a file's is.
    void Start(std::function<void()> load);
    // The screen's start: loads the level (unless it is already in hand), waits for the end of the
    // frame, builds grid, tops, pieces and outline, then sets GameReday.
    Sequence GameStart(std::function<void()> load);
    // Steps 4 to 9 of the start at once; a level that cannot be filled is a DataError.
    void BuildBoard();

    // The heartbeat, once per frame.
    void Update();
    // Between frames: the first coming frame at which the heartbeat could change anything - the
    // next frame while a finger is held or its last run left something to do, else the next settle
    // step (never while none is due: whatever changes that runs in a frame of its own).
    std::uint64_t NextBusyFrame(const DueFrames& due) const;
    // True at most once per 0.05 s of game time.
    bool DelayUpdata();
    // One settle step: a drop pass, then match resolution.
    void SettleStep();

    // Input (GameLogicInput.cpp). Reads the finger while the board is idle: a drag of more than 40
    // pixels from a movable piece picks the neighbour in its direction (a tie counts as vertical),
    // fences and locks are tested, and the swap rule judges the pair; an accepted swap charges a move.
    void CandySelecter();
    // The neighbour at (row + dRow, column + dCol) becomes Selected; off the board or on an empty
    // cell both Pointer and Selected are dropped and the drag has to start again.
    CandyObj* GetSelectObj(CandyObj& candy, int dRow, int dCol);
    // Every gate CandySelecter tests before it reads the finger is open.
    bool InputGatesOpen() const;
    // Some piece is busy (moving, removing, waiting or shaking).
    bool AnyPieceBusy() const;
    // The heartbeat would read the finger this frame: the board is built, no piece is busy, the boss
    // is not attacking, every input gate is open and a settle step has seen the board still.
    bool CanSelect() const;
    // Nothing on the board moves, removes or is being resolved: no busy piece, no removal or swap
    // under way, no transfer of the player's move (belts, pipes, launchers) running or being checked.
    bool BoardStill() const;
    // The last settle step saw the board still with every input gate open, and nothing has been seen
    // moving since. Until then the finger is not read: a conveyor, pipe or launcher step leaves pieces
    // at rest for a frame or two before the settle step finds the lines they made, and a drag read in
    // those frames would start a swap the removal then swallows.
    bool Settled() const { return settled_; }

    // The goals: every piece (kind 1), ground layer (2), top layer (3) or buried object (4) that
    // leaves the board is reported once to whoever listens (the level controller counts it).
    static constexpr int kPiece = 1;
    static constexpr int kGround = 2;
    static constexpr int kTop = 3;
    static constexpr int kBuried = 4;
    struct RemovedObject {
        int kind = 0;
        std::string key;
        // The cell, and where the object's picture was inside the board root.
        Position cell;
        Vec3 position;
    };
    using RemoveObjListener = std::function<void(const RemovedObject&)>;
    std::uint64_t addRemoveObjListener(RemoveObjListener listener);
    void removeRemoveObjListener(std::uint64_t id);
    void removeObj(int kind, CandyObj& object, const std::string& key);
    void removeObj(int kind, BarrierObj& object, const std::string& key);
    void removeObj(int kind, TopObj& object, const std::string& key);
    void removeObj(int kind, IceCreamObj& object, const std::string& key);

    // Gates kept by the rooms above the board: a panel open or opening, a booster playing or waiting
    // for its target. The level run installs it and the boosters wrap it; a board alone never blocks.
    std::function<bool()> isOutsideBlocking = [] { return false; };
    // The guided tutorial's say on a swap: true lets it go ahead (and starts the tutorial's next
    // step). The tutorial installs it; without one every swap may go ahead.
    std::function<bool(const CandyObj& pointer, const CandyObj& selected)> guideAllowsSwap =
        [](const CandyObj&, const CandyObj&) { return true; };
    // The free-swap mode (DataManager.isPanda) has made its one exchange and is off again; the power
    // that switched it on is spent (the panda power installs it).
    std::function<void()> onFreeSwapMade = [] {};
    // The moves counter shows a new count after a delay in seconds (GamePanelUI.IESetMovesView); the
    // level run installs it.
    std::function<void(int moves, double delay)> onMovesShown = [](int, double) {};
    static constexpr double kMovesViewDelay = 0.68;

    bool GameReday = false;
    bool isUserMove = false;
    bool isSetScale = false;
    bool isTouch = true;
    bool isChange = false;
    bool ishold = false;
    GameState mGameState = GameState::NONE;
    double checkTime = 0;
    // The piece under the finger when the drag started, and the neighbour the drag chose.
    PieceRef Pointer;
    PieceRef Selected;
    Vec3 startFingerPos;
    Vec3 nowFingerPos;
    float xMoveDistance = 0;
    float yMoveDistance = 0;
    // The camera and board placement chosen on the first frame.
    Resolution::Scale scale;

  private:
    void SetScale();
    // May the piece be dragged, or be dragged onto: it moves, rests, and no top holds it.
    bool Touchable(const CandyObj& piece) const;
    // A fence lies across the side the drag would cross.
    bool FenceBetween(const CandyObj& from, MoveType direction) const;
    void TrySwap(CandyObj& pointer, CandyObj& selected);
    void report(const RemovedObject& removed);
    void countForTasks(const std::string& key);

    struct Listener {
        std::uint64_t id;
        RemoveObjListener listener;
    };
    std::vector<Listener> listeners_;
    // The finger has been lifted since the input handler last ran.
    bool fingerLifted_ = false;
    bool settled_ = false;
    std::uint64_t nextListener_ = 1;

    BoardScene& scene_;
    SequenceOwner sequences_;
};

} // namespace sl
