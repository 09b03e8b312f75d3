#pragma once

#include "board/GameState.h"
#include "board/Resolution.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

namespace sl {

class BoardScene;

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
    // The screen's start: loads the level (unless it is already in hand), waits for the end of the
    // frame, builds grid, tops, pieces and outline, then sets GameReday.
    Sequence GameStart(bool loadLevel);
    // Steps 4 to 9 of the start at once; a level that cannot be filled is a DataError.
    void BuildBoard();

    // The heartbeat, once per frame.
    void Update();
    // True at most once per 0.05 s of game time.
    bool DelayUpdata();
    // One settle step: a drop pass, then match resolution.
    void SettleStep();

    bool GameReday = false;
    bool isUserMove = false;
    bool isSetScale = false;
    bool isTouch = true;
    bool isChange = false;
    bool ishold = false;
    GameState mGameState = GameState::NONE;
    double checkTime = 0;
    // The camera and board placement chosen on the first frame.
    Resolution::Scale scale;

  private:
    void SetScale();

    BoardScene& scene_;
    SequenceOwner sequences_;
};

} // namespace sl
