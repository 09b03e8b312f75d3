#pragma once

#include "data/EnumSceneType.h"

#include <string>

namespace sl {

class Game;

// The second half of start-up, on the player's save: the lives rules, the level-file variants, the
// first-run grants and booster unlocks, the once-a-day marks and the days since the last pause; then
// the choice of the first real screen. Also keeps "DB_PlayGame" when the app is paused or resumed.
// Reached through `Action`.
class InitGame final {
  public:
    static inline InitGame* Action = nullptr;

    // sTime is today as the object is made.
    explicit InitGame(Game& game);
    ~InitGame();
    InitGame(const InitGame&) = delete;
    InitGame& operator=(const InitGame&) = delete;

    // The start-up steps on the save, in order (the player's managers exist by now).
    void Init();
    // Booster unlock flags from the highest passed level.
    void initOpenSkill();
    // The daily tasks switch on, and today's new task is added once a day.
    void CheckChallengeOpen();
    // first: task 1 in slot 1; otherwise a drawn task in the first empty slot (false when none is).
    bool AddChallenge(bool first);
    // The app went to the background (true) or came back (false): either way "DB_PlayGame" = sTime.
    void OnApplicationPause(bool paused);

    // The first screen after the start screen: the level asked for at start, else a level (1 on a
    // fresh save) on the very first launch, the map on every later one. Sets launchType and marks
    // the first launch as used.
    EnumSceneType ChooseFirstScene();

    std::string sTime;
    int iDB_FirstLogin = 0;
    bool bUpdateFlag = false;
    bool bFirstInLevelS = false;

  private:
    Game& game_;
};

} // namespace sl
