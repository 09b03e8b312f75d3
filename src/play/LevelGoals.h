#pragma once

#include "data/LevelTypes.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "play/LevelRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class Bubble;
class LevelRun;
class Node;

// The goals of a level and their counters: the set-up (LoadPassLevellData, InitTarget with the slot
// table), the countdown as pieces and layers leave the board (RemoveTarget, ClearCommon, the
// floor-cover count), the goal icons flying to their counters, and the pass test. A counter changes
// only when its icon lands, so the win is declared when the last icon lands, not when the last piece
// goes.
class LevelGoals final {
  public:
    // Seconds of a goal icon's pop and of its flight to the counter.
    static constexpr double kPopSeconds = 0.1;
    static constexpr double kFlightSeconds = 0.5;
    // Where the goal bar hangs in the world, above the board.
    static constexpr float kBarY = 4.3f;

    explicit LevelGoals(LevelRun& run);
    ~LevelGoals();
    LevelGoals(const LevelGoals&) = delete;
    LevelGoals& operator=(const LevelGoals&) = delete;

    // The goal list of the level's kind; the boss's values on boss levels.
    void LoadPassLevellData();
    // One counter per goal at its slot, drawn with its picture and count; then isStartGame.
    void InitTarget();
    // The slot of goal i of n: local x and posx (none beyond five goals).
    struct Slot {
        bool placed = false;
        float e = 0;
        float d = 0;
    };
    static Slot SlotOf(int index, int count);

    // A piece (kind 1), ground layer (2), top layer (3) or buried object (4) has left the board at
    // (row, col); position is where its picture was inside the board's root.
    void RemoveTarget(Vec3 position, int row, int col, const std::string& key, int kind);
    // The cake effect (a key whose table row's "special" is "Y") or the pie effect ("A", in the
    // colour its "specialtype" names) at a cell; any other key shows nothing.
    void PlayTreatEffect(int row, int col, const std::string& key);
    // The spark a counted piece gives off where it left the board.
    void PlayMachineAdd(Vec3 boardPosition);
    // The countdown of levels other than floor cover.
    void ClearCommon(Vec3 position, int row, int col, const std::string& key);
    // Floor cover: the open cells (no piece, or one that is not a launcher, jar or striper) less the
    // cells under jam.
    int CountOpenFloor() const;
    // A goal icon from a board position (inside the board's root) to counter `index`.
    void FlyNew(int index, Vec3 boardPosition, const std::string& key);

    // Boss levels pass when the boss has no hit points left; others when every counter is at 0 or less.
    bool CheckPass() const;
    // The counter of the "GD" pieces shows n.
    void refreshTarget(int n);
    // A plain colour 1 … 6 is still wanted by an open counter.
    bool isTargetCandy(int candyType) const;
    bool isTarget(const std::string& key) const;
    // How many pieces of a key the open counters still want.
    int Wanted(const std::string& key) const;
    // Every counter is below 1.
    bool AllMet() const;
    // The counters as shown (key and value), in goal order.
    std::vector<LevelRecord::Goal> Shown() const;
    // The layer of a goal key: Bubble::kPiece, kBarrier, kTop or kIce.
    int ObjType(const std::string& key) const;

    std::vector<LevelObject> AllTarget;
    std::vector<std::unique_ptr<Bubble>> AllTargetBubbles;
    int iAllTarget = 0;
    int _ShowiAllTarget = 0;
    int LeveNum = 3;
    int LeveNumOnline = 3;
    // Goal icons in the air.
    int flyCount = 0;
    // The next remaining-goal milestone reported to analytics.
    int targetindex = 3;
    // Open floor cells on floor-cover levels.
    int olddibancount = 0;

    // The goal bar in the world, under which the counters hang.
    Node& bar() const { return *bar_; }

  private:
    Sequence flight(int index, Node* icon, std::string key);
    void landed(int index, const std::string& key);
    bool matches(const std::string& goalKey, const std::string& removedKey) const;

    LevelRun& run_;
    Node* bar_ = nullptr;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
