/*
 * Keeps the daily tasks in the key store: one key per slot with the task's id, 0 when empty, and a
 * flag per day for the new task and another for the replacement. Progress lives apart, in the
 * counters, and is looked up by the task's kind and id. Claim and Replace make their checks first,
 * then save their changes in a single transaction, and call ResChallenge only afterwards. A claim
 * can also bring in the day's task through AddTodaysTask, which takes the lowest free slot.
 */
#include "progress/ChallengeRules.h"

#include "data/ChallengeStore.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/Random.h"
#include "progress/LatestDay.h"
#include "progress/MapController.h"
#include "progress/MapRewards.h"
#include "progress/UserManager.h"

#include <algorithm>
#include <array>

namespace sl {

namespace {

// Tasks 2 … 20 are drawn; task 1 is only ever the first one.
constexpr int kFirstDrawn = ChallengeTasks::kFirstTask + 1;

} // namespace

ChallengeRules::ChallengeRules(Services services)
    : services_(std::move(services)), tasks_(ChallengeTasks::Read(services_.table)) {}

std::string ChallengeRules::Today() const {
    return LatestDay::Of(services_.db, services_.clock, DbKeys::DB_ChallengeLastDay);
}

// The day is part of the flag's key, so nothing needs resetting: a new day reads a key not yet
// written, which counts as 0. Keeping the latest day stops a clock turned back from opening an
// earlier day again.
void ChallengeRules::markDay(const std::string& dayKey) {
    services_.db.SaveDBKey(dayKey, 1);
    LatestDay::Keep(services_.db, DbKeys::DB_ChallengeLastDay, Today());
}

void ChallengeRules::changed() const {
    if (ResChallenge)
        ResChallenge();
}

int ChallengeRules::TaskInSlot(int slot) const {
    return services_.db.GetDBKey(DbKeys::DB_ChallengeID(slot), 0);
}

int ChallengeRules::Progress(int id) const {
    const ChallengeTask* task = Task(id);
    // An empty slot's id 0 has no task and counts as no progress. IsComplete still needs its own
    // check, as there is then no number to compare with.
    return task ? services_.counters.getChallenge(task->kind, id) : 0;
}

bool ChallengeRules::IsComplete(int id) const {
    const ChallengeTask* task = Task(id);
    return task && Progress(id) >= task->number;
}

bool ChallengeRules::IsCompleteTask() const {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (IsComplete(TaskInSlot(slot)))
            return true;
    return false;
}

bool ChallengeRules::ReplacedToday() const {
    return services_.db.GetDBKey(DbKeys::DB_ChallengeRes(Today()), 0) == 1;
}

bool ChallengeRules::AddChallenge(bool first) {
    if (first) {
        // Writes over whatever slot 1 holds and sets no day flag.
        services_.db.SaveDBKey(DbKeys::DB_ChallengeID(1), ChallengeTasks::kFirstTask);
        changed();
        return true;
    }
    int emptySlot = 0;
    std::vector<int> held;
    // Counting down leaves the lowest free slot in emptySlot: with 2 and 3 free it becomes 3, then
    // 2.
    for (int slot = kSlots; slot >= 1; --slot) {
        // An id the table does not have (a save edited by hand) leaves its slot free.
        const int id = TaskInSlot(slot);
        if (Task(id))
            held.push_back(id);
        else
            emptySlot = slot;
    }
    if (emptySlot == 0)
        return false;
    // A uniform draw among the tasks no slot holds, as drawing again and again until one differs.
    std::vector<int> candidates;
    // At most two tasks are held here, so at least 17 of the 19 ids remain and the draw has
    // something to pick from.
    for (int id = kFirstDrawn; id <= ChallengeTasks::kLastTask; ++id)
        if (std::find(held.begin(), held.end(), id) == held.end())
            candidates.push_back(id);
    const int drawn =
        candidates[static_cast<std::size_t>(services_.random.range(0, static_cast<int>(candidates.size())))];
    services_.db.SaveDBKey(DbKeys::DB_ChallengeID(emptySlot), drawn);
    changed();
    return true;
}

bool ChallengeRules::AddTodaysTask() {
    const std::string dayKey = DbKeys::DB_OpenToDayUI(Today());
    // The order matters: a task is drawn only if the day's flag is unset, and the flag is set only
    // if a task went in.
    if (services_.db.GetDBKey(dayKey, 0) != 0 || !AddChallenge(false))
        return false;
    markDay(dayKey);
    return true;
}

ChallengeRules::Claimed ChallengeRules::Claim(int slot) {
    Claimed claimed;
    claimed.task = TaskInSlot(slot);
    const ChallengeTask* task = Task(claimed.task);
    if (!task) {
        claimed.refusal = Refusal::EmptySlot;
        return claimed;
    }
    if (!IsComplete(claimed.task)) {
        claimed.refusal = Refusal::NotComplete;
        return claimed;
    }
    // The slot emptied and the rewards paid together, so a claim is never saved without them.
    services_.db.store().transaction([&] {
        // Emptied before AddTodaysTask runs, so there is room for the new task even when all three
        // slots were taken. task points into the table, not the slot, and stays valid.
        services_.db.SaveDBKey(DbKeys::DB_ChallengeID(slot), 0);
        services_.counters.SetChallenge(task->kind, 0, true, claimed.task);
        // Compared afterwards to find the slot the new task took: 4, 0, 9 becoming 4, 12, 9 gives
        // added 12 and addedSlot 2.
        std::array<int, kSlots> before{};
        for (int s = 1; s <= kSlots; ++s)
            before[static_cast<std::size_t>(s - 1)] = TaskInSlot(s);
        if (AddTodaysTask())
            for (int s = 1; s <= kSlots; ++s)
                if (TaskInSlot(s) != before[static_cast<std::size_t>(s - 1)]) {
                    claimed.added = TaskInSlot(s);
                    claimed.addedSlot = s;
                }
        for (const TaskReward& reward : task->rewards)
            MapRewards::SendReward(services_.user, services_.db, reward.id, reward.count,
                                   services_.playSound);
    });
    claimed.rewards = task->rewards;
    for (const TaskReward& reward : task->rewards)
        MapController::ShowGranted(reward.id);
    changed();
    return claimed;
}

ChallengeRules::Replaced ChallengeRules::Replace(int slot) {
    Replaced replaced;
    replaced.from = TaskInSlot(slot);
    const ChallengeTask* old = Task(replaced.from);
    if (!old) {
        replaced.refusal = Refusal::EmptySlot;
        return replaced;
    }
    if (IsComplete(replaced.from)) {
        replaced.refusal = Refusal::Complete;
        return replaced;
    }
    if (ReplacedToday()) {
        replaced.refusal = Refusal::ReplacedToday;
        return replaced;
    }
    // Checked after the day's limit, so a player who already replaced a task today is not sent to
    // the gold shop.
    if (!services_.user.hasGold(kReplacePrice)) {
        replaced.refusal = Refusal::TooLittleGold;
        return replaced;
    }
    // A uniform draw among the tasks whose kind no slot holds, as drawing again and again until one
    // differs; a table with no such task (edited by hand) is refused before anything is paid.
    std::vector<std::string> kinds;
    // The outgoing task's kind is in the list too, so the new task differs from it as well.
    for (int s = 1; s <= kSlots; ++s)
        if (const ChallengeTask* held = Task(TaskInSlot(s)))
            kinds.push_back(held->kind);
    std::vector<int> candidates;
    // Reading the table fails unless each of these ids has a row, so Task(id) is not null here.
    for (int id = kFirstDrawn; id <= ChallengeTasks::kLastTask; ++id)
        if (std::find(kinds.begin(), kinds.end(), Task(id)->kind) == kinds.end())
            candidates.push_back(id);
    if (candidates.empty()) {
        replaced.refusal = Refusal::NoOtherTask;
        return replaced;
    }
    replaced.to =
        candidates[static_cast<std::size_t>(services_.random.range(0, static_cast<int>(candidates.size())))];
    const ChallengeTask& fresh = *Task(replaced.to);
    services_.db.store().transaction([&] {
        services_.user.delGold(kReplacePrice);
        markDay(DbKeys::DB_ChallengeRes(Today()));
        // Both counters restart: the old task begins at 0 if it is drawn again, and the new one
        // does not inherit earlier counting.
        services_.counters.SetChallenge(old->kind, 0, true, replaced.from);
        services_.counters.SetChallenge(fresh.kind, 0, true, replaced.to);
        services_.db.SaveDBKey(DbKeys::DB_ChallengeID(slot), replaced.to);
    });
    changed();
    return replaced;
}

std::string describe(ChallengeRules::Refusal refusal) {
    switch (refusal) {
    case ChallengeRules::Refusal::None:
        return "none";
    case ChallengeRules::Refusal::EmptySlot:
        return "the slot holds no task";
    case ChallengeRules::Refusal::NotComplete:
        return "the task is not finished yet";
    case ChallengeRules::Refusal::Complete:
        return "the task is finished: claim it instead";
    case ChallengeRules::Refusal::ReplacedToday:
        return "a task was replaced today already";
    case ChallengeRules::Refusal::TooLittleGold:
        return "replacing costs 10 gold";
    case ChallengeRules::Refusal::NoOtherTask:
        return "no task of another kind is left to draw";
    }
    // Reached only by a value outside the enum.
    return "refused";
}

} // namespace sl
