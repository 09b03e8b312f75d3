#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <functional>

namespace sl {

class DataManager;
class GamePanelUI;
class LevelManager;
class SequenceRunner;

// The panda power: one swap of any two neighbours that needs no match and costs no move. Its meter
// fills toward the score collected for it, and when full the panda icon is ready; a tap switches the
// power on (the board frozen behind the booster mask, unless the tutorial has the power in hand) and a
// second tap off again. The next drag is the free swap (the board's free-swap mode), after which the
// power is spent and the meter fills again. The level's score fills it (up to the level file's
// iPandaScore); the tutorial's panda step makes it ready at once.
// Reached through `action` while it lives.
class pandaSkill final {
  public:
    static inline pandaSkill* action = nullptr;
    // The meter's step: every 0.1 s the shown score moves this far toward the collected one.
    static constexpr double kMeterTick = 0.1;
    static constexpr int kMeterStep = 58;
    // The level whose game screen runs no meter.
    static constexpr int kLevelWithoutMeter = 5;

    // hud: the in-game display with the panda icon, or nullptr (the power then has no picture).
    pandaSkill(DataManager& data, LevelManager& level, SequenceRunner& runner, GamePanelUI* hud);
    ~pandaSkill();
    pandaSkill(const pandaSkill&) = delete;
    pandaSkill& operator=(const pandaSkill&) = delete;

    // The game screen has started: the meter runs (not on level 5).
    void Start();
    // Score collected for the meter: every addition to the level's score.
    void AddScore(int score);
    // Ready: the meter full and the ready effect shown.
    void SetReady();
    // Not ready, nothing collected, the ready effect gone and the meter running again.
    void ResetScore();
    // A tap on the icon: switches the power on when it is ready and a player action may start, or off
    // again unless the tutorial holds it. True when it was switched on.
    bool OpenpandaSkill();
    // The free swap has been made: the freeze closes and the power is spent.
    void FreeSwapMade();
    // The meter's fill (0 … 1) as drawn.
    float meter() const;

    // Score that fills the meter (raised to the level's iPandaScore), collected, and shown.
    int iMarkScore = 0;
    int iScore = 0;
    int iNowScore = 0;
    bool skillReady = false;
    // The ready effect has not been shown yet.
    bool isShow = true;
    // Whether the tutorial holds the power (Guide.GET_PANDASKILL): no freeze, no switching off.
    std::function<bool()> isUnderTutorial = [] { return false; };
    // The power was switched on by a tap.
    std::function<void()> onSwitchedOn;

  private:
    Sequence meterLoop();
    void drawMeter(float fill);
    void showReadyEffect(bool shown);
    void freeze(bool frozen);

    DataManager& data_;
    LevelManager& level_;
    GamePanelUI* hud_;
    float fill_ = 0;
    SequenceOwner sequences_;
};

} // namespace sl
