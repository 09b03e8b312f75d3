// The daily tasks: the day's new task, claiming and replacing, on a table of twenty tasks.
#include "data/ChallengeStore.h"
#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "progress/ChallengeRules.h"
#include "progress/UserManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// Task 1 pays two spoons and 50 gold; tasks 2 … 20 cycle through five kinds.
std::string taskTable() {
    // The two reward cells run in parallel, ids in reward1 and counts in reward2, split at the
    // bar: 1|6 against 2|50 gives two of reward 1 and fifty of reward 6.
    std::string text = "Daily tasks\nkey,titlekey,title,number,icon,reward1,reward2,end\n"
                       "1,pass,T1,2,task_pass,1|6,2|50,0\n";
    const char* kinds[] = {"usegb", "killhong", "skill", "pass3", "start"};
    // The kind follows from id % 5: task 5 gives index 0 and is a usegb task, 6 a killhong and 7 a
    // skill one. Tests below put these ids into slots by hand, so a new order of kinds would break
    // them.
    for (int id = 2; id <= 20; ++id)
        text += std::to_string(id) + "," + kinds[id % 5] + ",T,5,task,6,10,0\n";
    return text;
}

// Builds the rules on real stores over an in-memory save, with a clock moved by hand. Members are
// constructed in the order they are declared and hold references to earlier ones, so store must
// stay first and rules last.
class ChallengeRulesTest : public ::testing::Test {
  protected:
    static constexpr std::int64_t kDay = 86'400;

    // Starts at noon, 43,200 seconds into the day, so that a step of kDay lands in the middle of
    // the neighbouring day, well away from midnight.
    ChallengeRulesTest() { clock.set(1'767'225'600 + kDay / 2); }

    int stored(std::string_view key) const { return store->getInt(key, 0); }
    void put(std::string_view key, int value) { store->setInt(key, value); }
    // The slot must hold a task, because the pointer from Task() is dereferenced unchecked; the
    // same goes for finish().
    std::string kindIn(int slot) const { return rules.Task(rules.TaskInSlot(slot))->kind; }
    void finish(int slot) {
        const ChallengeTask& task = *rules.Task(rules.TaskInSlot(slot));
        // Writes the counter straight to the task's target, which completes it without playing
        // through the events that would raise it.
        put(DbKeys::ChallengeCounter(task.id, task.kind), task.number);
    }

    std::unique_ptr<SettingsStore> store = SettingsStore::openInMemory();
    DbKeyStore db{*store};
    DataTable table = DataTable::parse(taskTable(), "Data/Challenge");
    ChallengeStore counters{db, table};
    ManualDeviceClock clock;
    UserManager user{db, clock, counters, DataTable::parse("Rewards\nkey,end\n", "Data/AwardCatalogue")};
    // A fixed seed makes the draws repeat from run to run; the tests still check ranges and
    // differences rather than particular ids.
    Random random{7};
    std::vector<std::string> sounds;
    ChallengeRules rules{{.db = db,
                          .table = table,
                          .counters = counters,
                          .user = user,
                          .clock = clock,
                          .random = random,
                          .playSound = [this](const std::string& key) { sounds.push_back(key); }}};
};

TEST_F(ChallengeRulesTest, OneNewTaskADayAndNoneWhileAllThreeSlotsAreTaken) {
    EXPECT_TRUE(rules.AddTodaysTask());
    EXPECT_FALSE(rules.AddTodaysTask()) << "one a day";
    const int first = rules.TaskInSlot(1);
    // The day's draw is expected from 2 to 20; task 1 comes in through AddChallenge(true), as the
    // next test does it.
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 20);
    EXPECT_EQ(rules.TaskInSlot(2), 0);
    clock.advance(kDay);
    ASSERT_TRUE(rules.AddTodaysTask());
    clock.advance(kDay);
    ASSERT_TRUE(rules.AddTodaysTask());
    // A set drops duplicates, so its size is 3 just when the three slots hold three different
    // tasks.
    EXPECT_EQ((std::set<int>{rules.TaskInSlot(1), rules.TaskInSlot(2), rules.TaskInSlot(3)}.size()), 3u)
        << "no task twice";

    // All three taken: the day's task waits, and the claim later that day brings it.
    clock.advance(kDay);
    // Built after the clock has moved, since the key carries the day's stamp; taken earlier it
    // would name the day before.
    const std::string today = DbKeys::DB_OpenToDayUI(clock.dayStamp());
    EXPECT_FALSE(rules.AddTodaysTask());
    // The refused call must leave the day's mark at 0, or the claim below could no longer bring
    // the waiting task.
    EXPECT_EQ(stored(today), 0);
    const int kept1 = rules.TaskInSlot(1), kept3 = rules.TaskInSlot(3);
    finish(2);
    const ChallengeRules::Claimed claimed = rules.Claim(2);
    ASSERT_EQ(claimed.refusal, ChallengeRules::Refusal::None);
    EXPECT_EQ(claimed.addedSlot, 2) << "the first empty slot is the one just emptied";
    EXPECT_EQ(rules.TaskInSlot(2), claimed.added);
    EXPECT_NE(claimed.added, kept1);
    EXPECT_NE(claimed.added, kept3);
    EXPECT_EQ(stored(today), 1);
    // A second claim that day adds nothing.
    finish(1);
    // The mark is 1 by now, so this claim pays out but adds no task, and slot 1 stays empty.
    EXPECT_EQ(rules.Claim(1).added, 0);
    EXPECT_EQ(rules.TaskInSlot(1), 0);
}

TEST_F(ChallengeRulesTest, AClaimPaysEveryRewardPairOnceTheTaskIsFinished) {
    ASSERT_TRUE(rules.AddChallenge(true));
    ASSERT_EQ(rules.TaskInSlot(1), 1);
    // SetChallenge adds to the counter instead of overwriting it: this call makes 1 of 2, and the
    // same call further down makes 2 of 2.
    counters.SetChallenge("pass", 1);
    EXPECT_FALSE(rules.IsCompleteTask());
    EXPECT_EQ(rules.Claim(1).refusal, ChallengeRules::Refusal::NotComplete);
    EXPECT_EQ(rules.Claim(2).refusal, ChallengeRules::Refusal::EmptySlot);
    EXPECT_EQ(user.getGold(), 0);

    counters.SetChallenge("pass", 1);
    EXPECT_TRUE(rules.IsCompleteTask());
    // Kept as a baseline, so the check measures the two spoons paid and not what the save began
    // with.
    const int spoons = user.getSkill_spoon();
    const ChallengeRules::Claimed claimed = rules.Claim(1);
    ASSERT_EQ(claimed.refusal, ChallengeRules::Refusal::None);
    EXPECT_EQ(user.getSkill_spoon(), spoons + 2);
    EXPECT_EQ(user.getGold(), 50);
    EXPECT_EQ(stored(DbKeys::ChallengeCounter(1, "pass")), 0) << "the counter restarts";
    // One sound for each reward pair, and task 1 has two.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "reward"), 2);
    // The day's task took the emptied slot; claiming again is refused.
    EXPECT_EQ(rules.TaskInSlot(1), claimed.added);
    EXPECT_NE(claimed.added, 0);
    // The refusal is NotComplete and not EmptySlot, because the slot already holds the day's new
    // task with its counter short of the target.
    EXPECT_EQ(rules.Claim(1).refusal, ChallengeRules::Refusal::NotComplete);
}

TEST_F(ChallengeRulesTest, AReplacementCostsTenGoldOnceADayAndDrawsAnotherKind) {
    // A usegb task in slot 1, others in 2 and 3.
    put(DbKeys::DB_ChallengeID(1), 5);
    put(DbKeys::DB_ChallengeID(2), 6);
    put(DbKeys::DB_ChallengeID(3), 7);
    // Progress of 3 out of 5 leaves the task unfinished, so it may be replaced, yet is not zero,
    // so the reset checked below can be seen.
    put(DbKeys::ChallengeCounter(6, "killhong"), 3);
    const std::string day = clock.dayStamp();

    // One gold short of the price of ten; the refusal must leave gold, slot and the day's
    // allowance untouched.
    user.addGold(9);
    EXPECT_EQ(rules.Replace(2).refusal, ChallengeRules::Refusal::TooLittleGold);
    EXPECT_EQ(user.getGold(), 9);
    EXPECT_EQ(rules.TaskInSlot(2), 6);
    EXPECT_FALSE(rules.ReplacedToday());

    user.addGold(1);
    const ChallengeRules::Replaced replaced = rules.Replace(2);
    ASSERT_EQ(replaced.refusal, ChallengeRules::Refusal::None);
    EXPECT_EQ(user.getGold(), 0);
    EXPECT_EQ(counters.getChallenge("usegb", 5), 1) << "paying counts as gold spent";
    EXPECT_EQ(stored(DbKeys::DB_ChallengeRes(day)), 1);
    EXPECT_EQ(rules.TaskInSlot(2), replaced.to);
    // Holds the kinds of all three slots, the replaced one included. Among tasks 2 to 20 that
    // leaves pass3 and start, such as tasks 8 and 9.
    const std::set<std::string> before{"usegb", "killhong", "skill"};
    EXPECT_EQ(before.count(kindIn(2)), 0u) << kindIn(2);
    EXPECT_EQ(stored(DbKeys::ChallengeCounter(6, "killhong")), 0);
    EXPECT_EQ(rules.Progress(replaced.to), 0);

    // Once a day for all tasks, with the clock turned back too; the next day again.
    user.addGold(30);
    EXPECT_EQ(rules.Replace(3).refusal, ChallengeRules::Refusal::ReplacedToday);
    clock.advance(-kDay);
    EXPECT_EQ(rules.Replace(3).refusal, ChallengeRules::Refusal::ReplacedToday);
    EXPECT_EQ(user.getGold(), 30);
    EXPECT_EQ(rules.TaskInSlot(3), 7);
    // The clock stands one day back, so two days forward reach the day after the first
    // replacement. The price then takes the gold from 30 to 20.
    clock.advance(2 * kDay);
    EXPECT_EQ(rules.Replace(3).refusal, ChallengeRules::Refusal::None);
    EXPECT_EQ(user.getGold(), 20);

    // A finished task is claimed, never replaced.
    finish(1);
    // A new day with 20 gold in hand rules out the other refusals, leaving the finished task as
    // the reason.
    clock.advance(kDay);
    EXPECT_EQ(rules.Replace(1).refusal, ChallengeRules::Refusal::Complete);
}

// Swaps row 3 of the good table for a faulty one and expects the reader to throw with the row and
// the columns at fault.
TEST(ChallengeTable, ABrokenRowIsADataErrorNamingIt) {
    struct Case {
        const char* row;
        const char* place;
    };
    // In order: two reward ids against one count, a reward id that is not accepted, an unknown
    // kind, and a target of zero.
    const Case cases[] = {{"3,killhong,T,5,task,6|1,10,0", "row 3, column reward1 and reward2"},
                          {"3,killhong,T,5,task,12,1,0", "row 3, column reward1"},
                          {"3,uselove,T,5,task,6,10,0", "row 3, column titlekey"},
                          {"3,killhong,T,0,task,6,10,0", "row 3, column number"}};
    for (const Case& c : cases) {
        std::string text = taskTable();
        // The leading newline keeps the search from stopping at row 13. The replacement starts
        // behind that newline and ends before the next, so both line breaks survive.
        const std::size_t at = text.find("\n3,");
        text.replace(at + 1, text.find('\n', at + 1) - at - 1, c.row);
        // Parsed outside the try block: the faulty rows are still well-formed text, and the error
        // has to come from Read().
        const DataTable table = DataTable::parse(text, "Data/Challenge");
        try {
            ChallengeTasks::Read(table);
            ADD_FAILURE() << c.row;
        } catch (const DataError& error) {
            EXPECT_EQ(error.place(), c.place) << c.row;
        }
    }
}

} // namespace
} // namespace sl::test
