#pragma once

#include "progress/ChallengeTasks.h"

#include <functional>
#include <string>
#include <vector>

namespace sl {

class ChallengeStore;
class DataTable;
class DbKeyStore;
class DeviceClock;
class Random;
class UserManager;

// The daily tasks: up to three at a time in slots 1 … 3, one new task a day, a finished task claimed
// for its rewards (which makes room for a new one), and once a day one task replaced for gold. The
// day is the device's local date, but a clock turned back keeps counting on the latest day used.
class ChallengeRules final {
  public:
    static constexpr int kSlots = 3;
    static constexpr int kReplacePrice = 10;

    struct Services {
        DbKeyStore& db;
        const DataTable& table;
        ChallengeStore& counters;
        UserManager& user;
        const DeviceClock& clock;
        // The tasks' own draws, so a task drawn at start-up never shifts the boards of a seed.
        Random& random;
        std::function<void(const std::string& key)> playSound;
    };

    // A malformed Challenge table is a DataError from here.
    explicit ChallengeRules(Services services);
    ChallengeRules(const ChallengeRules&) = delete;
    ChallengeRules& operator=(const ChallengeRules&) = delete;

    // The day the day flags are kept under.
    std::string Today() const;

    // first: task 1 goes into slot 1. Otherwise a task of 2 … 20 that no slot holds goes into the
    // first empty slot; false, changing nothing, when all three are taken.
    bool AddChallenge(bool first);
    // Today's new task, once a day: true when it was added now. With every slot taken nothing is
    // added and the day stays open, so a claim later that day adds it.
    bool AddTodaysTask();

    int TaskInSlot(int slot) const;
    const ChallengeTask* Task(int id) const { return tasks_.Find(id); }
    // Progress of a task toward its "number".
    int Progress(int id) const;
    bool IsComplete(int id) const;
    // Some slot holds a finished task (the map's red dot on its tasks button).
    bool IsCompleteTask() const;
    bool ReplacedToday() const;

    enum class Refusal { None, EmptySlot, NotComplete, Complete, ReplacedToday, TooLittleGold, NoOtherTask };

    // Claims the finished task of a slot: the slot empties, its counter restarts, today's new task
    // is added when it is still due, and the rewards are granted through the map's grant.
    struct Claimed {
        Refusal refusal = Refusal::None;
        int task = 0;
        std::vector<TaskReward> rewards;
        // The task the claim added (0 when none).
        int added = 0;
        int addedSlot = 0;
    };
    Claimed Claim(int slot);

    // Replaces the unfinished task of a slot with one of another kind than every slot holds, for 10
    // gold, once a day for all slots. TooLittleGold changes nothing: the caller opens the gold shop.
    struct Replaced {
        Refusal refusal = Refusal::None;
        int from = 0;
        int to = 0;
    };
    Replaced Replace(int slot);

    // The tasks changed (added, claimed, replaced): the map refreshes its red dot. May be empty.
    std::function<void()> ResChallenge;

  private:
    void markDay(const std::string& dayKey);
    void changed() const;

    Services services_;
    ChallengeTasks tasks_;
};

// A short reason for a refusal, as the headless tool reports it.
std::string describe(ChallengeRules::Refusal refusal);

} // namespace sl
