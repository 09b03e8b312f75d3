/*
 * Checks how daily task progress is shared out among the tasks in the save's slots, and that a
 * table with an unusable target is refused. A slot key holds a task id from the fixture's table,
 * and the counters are kept by task id and kind. SetChallenge() adds progress by kind, while
 * getChallenge() and isComplete() look at one task. The last test needs no player, so it builds
 * its own table on an in-memory store.
 */
#include "ProgressFixture.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"

namespace sl::test {
namespace {

using ChallengeStoreTest = ProgressTest;

TEST_F(ChallengeStoreTest, ProgressFillsTheFirstTaskOfItsKindAndSpillsOverToTheNext) {
    store->setInt(DbKeys::DB_ChallengeID(1), 1); // pass ×2, another kind
    store->setInt(DbKeys::DB_ChallengeID(2), 2); // start ×3
    store->setInt(DbKeys::DB_ChallengeID(3), 3); // start ×5

    tasks->SetChallenge("start", 2);
    EXPECT_EQ(tasks->getChallenge("start", 2), 2);
    EXPECT_EQ(tasks->getChallenge("start", 3), 0);

    // 2 + 3 = 5: the first task stops at its 3 and the 2 beyond go to the next one.
    tasks->SetChallenge("start", 3);
    EXPECT_EQ(tasks->getChallenge("start", 2), 3);
    EXPECT_EQ(tasks->getChallenge("start", 3), 2);
    EXPECT_TRUE(tasks->isComplete(2));
    EXPECT_FALSE(tasks->isComplete(3));

    // A finished task passes everything on.
    tasks->SetChallenge("start", 1);
    EXPECT_EQ(tasks->getChallenge("start", 2), 3);
    EXPECT_EQ(tasks->getChallenge("start", 3), 3);

    // What goes beyond the last task of the kind is dropped; other kinds are untouched.
    tasks->SetChallenge("start", 10);
    // Task 3 stood at 3 of 5, so it takes 2 of the 10 and the other 8 are lost.
    EXPECT_EQ(tasks->getChallenge("start", 3), 5);
    EXPECT_EQ(tasks->getChallenge("pass", 1), 0);
    EXPECT_FALSE(store->hasKey(DbKeys::ChallengeCounter(1, "start")));
    reopen();
    // tasks is a new object after reopen(), so this count was read from the file.
    EXPECT_EQ(tasks->getChallenge("start", 3), 5);
}

TEST_F(ChallengeStoreTest, EmptySlotsUnknownTasksAndTheResetForm) {
    store->setInt(DbKeys::DB_ChallengeID(2), 77); // not in the table
    store->setInt(DbKeys::DB_ChallengeID(3), 6);  // killhong ×10
    tasks->SetChallenge("killhong", 4);
    // Zero and negative amounts change nothing, so the count stays at the 4 added above.
    tasks->SetChallenge("killhong", 0);
    tasks->SetChallenge("killhong", -3);
    EXPECT_EQ(tasks->getChallenge("killhong", 6), 4);
    EXPECT_FALSE(store->hasKey(DbKeys::ChallengeCounter(77, "killhong")));
    EXPECT_EQ(tasks->taskInSlot(1), 0);
    EXPECT_EQ(tasks->targetOf(77), 0);
    EXPECT_FALSE(tasks->isComplete(77));

    // With true the count of task 6 is set to the given value, so 4 becomes 0. With false, as in
    // the next call, the value is added again.
    tasks->SetChallenge("killhong", 0, true, 6);
    EXPECT_EQ(tasks->getChallenge("killhong", 6), 0);
    tasks->SetChallenge("killhong", 2, false, 6);
    EXPECT_EQ(tasks->getChallenge("killhong", 6), 2);
}

TEST(ChallengeStoreTable, ATaskWithoutAUsableTargetIsReportedWithItsRow) {
    auto store = SettingsStore::openInMemory();
    DbKeyStore db(*store);
    for (const char* number : {"", "0", "-2", "3x", "Y"}) {
        // Row 1 is valid and the faulty row is the second one, so finding "row 7" in the message
        // shows that rows are named by their id and not by their position.
        const std::string text =
            std::string("tasks\nid,titlekey,number,end\n1,pass,2,\n7,start,") + number + ",\n";
        const DataTable table = DataTable::parse(text, "Data/Challenge");
        try {
            ChallengeStore tasks(db, table);
            // The constructor has to throw; reaching the next line means that the target was
            // accepted.
            ADD_FAILURE() << "accepted number '" << number << "'";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "Data/Challenge");
            EXPECT_NE(std::string(e.what()).find("row 7"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace sl::test
