/*
 * Runs the sign, spin and tasks commands as separate processes on one save file and checks their
 * JSON output, their exit status and the values left behind. State passes from one command to the
 * next through the save alone, which the tests also read and edit between runs with stored() and
 * store(). Time comes from --now, so midnights and rests are crossed without waiting. Status 0
 * means the action was done, 1 that it was refused with the reason in "refused", and 2 that the
 * arguments were wrong.
 */
#include "CliSaveTest.h"
#include "data/DbKeys.h"

#include <nlohmann/json.hpp>
#include <string>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
// The sign-in and the prize wheel through the real command line on a save file, the device clock set
// with --now in a time zone of its own.
class DailyCommandTest : public CliSaveTest {};

TEST_F(DailyCommandTest, SignClaimsOncePerLocalDayAndGoesOnTheNext) {
    // ASSERT rather than EXPECT, because the lines below read the output of a command that
    // succeeded.
    ASSERT_EQ(run("sign --now 2027-03-01T23:59:00+09:00"), 0);
    EXPECT_EQ(out["date"], "20270301");
    EXPECT_EQ(out["day"], 1);
    EXPECT_EQ(out["rewards"], nlohmann::json::parse(R"([{"id": 6, "name": "gold", "count": 20}])"));
    EXPECT_EQ(stored(DbKeys::db_gold), 20);

    EXPECT_EQ(run("sign --now 2027-03-01T23:59:40+09:00"), 1);
    EXPECT_EQ(out["refused"], "today's sign-in was claimed already");
    EXPECT_EQ(stored(DbKeys::db_gold), 20);

    // A minute later it is the next day in Tokyo, though still the same day in UTC.
    ASSERT_EQ(run("sign --now 2027-03-02T00:00:30+09:00"), 0);
    EXPECT_EQ(out["date"], "20270302");
    EXPECT_EQ(out["day"], 2);
    EXPECT_EQ(out["streak"], 2);
    EXPECT_EQ(stored(DbKeys::skill_spoon), 2) << "the first-run spoon and the one of day 2";

    // The clock turned back to the day before: still claimed.
    EXPECT_EQ(run("sign --now 2027-03-01T12:00:00+09:00"), 1);
    // The refused command must not touch the streak count either, so it stays at 2.
    EXPECT_EQ(stored(DbKeys::DB_GGQianDaoCount), 2);
}

TEST_F(DailyCommandTest, SpinsAreVideoThenGoldAndRefusedDuringARest) {
    EXPECT_EQ(run("spin --now 2027-03-01T10:00:00Z --gold"), 1);
    EXPECT_EQ(out["refused"], "the day's first spins are paid by a video (--video)");
    ASSERT_EQ(run("spin --now 2027-03-01T10:00:00Z --video"), 0);
    EXPECT_EQ(out["spin"], 1);
    EXPECT_EQ(out["paid"], "video");
    // The rest runs to 10:02, so the try at 10:01 is refused and the one at 10:03 accepted. The
    // second rest of five minutes ends at 10:08, before the spin at 10:09.
    EXPECT_EQ(out["rest"], "02:00");
    EXPECT_EQ(out["prize"].size(), 1u);

    EXPECT_EQ(run("spin --now 2027-03-01T10:01:00Z --video"), 1);
    EXPECT_EQ(out["rest"].get<std::string>().substr(0, 3), "01:");
    ASSERT_EQ(run("spin --now 2027-03-01T10:03:00Z --video"), 0);
    EXPECT_EQ(out["rest"], "05:00");
    ASSERT_EQ(run("spin --now 2027-03-01T10:09:00Z --video"), 0);
    EXPECT_EQ(out["spin"], 3);
    EXPECT_EQ(out["rest"], "none");

    EXPECT_EQ(run("spin --now 2027-03-01T10:09:30Z --video"), 1);
    EXPECT_EQ(out["refused"], "the day's video spins are used: a spin costs 50 gold (--gold)");
    // Sets the gold outright, one short of the price, so that whatever the three prizes paid does
    // not matter.
    store(DbKeys::db_gold, 49);
    EXPECT_EQ(run("spin --now 2027-03-01T10:09:30Z --gold"), 1);
    EXPECT_EQ(out["refused"], "not enough gold: 50 needed, 49 held");
    store(DbKeys::db_gold, 50);
    ASSERT_EQ(run("spin --now 2027-03-01T10:09:30Z --gold"), 0);
    EXPECT_EQ(out["spin"], 4);
    EXPECT_EQ(out["paid"], "gold");
    EXPECT_EQ(stored(DbKeys::DB_Lottey_ChargesPaid), 0);
    // Three video spins and one for gold; the four refused commands are not counted.
    EXPECT_EQ(stored(DbKeys::DB_ZhuanpanClickCount("20270301")), 4);
}

TEST_F(DailyCommandTest, WrongFlagsExitWithTwo) {
    EXPECT_EQ(run("spin"), 2);
    EXPECT_EQ(run("spin --video --gold"), 2);
    EXPECT_EQ(run("sign --now 2027-02-30T10:00:00"), 2);
    EXPECT_EQ(run("sign --now tomorrow"), 2);
    // Looks for the file itself instead of calling stored(), which would open the save.
    EXPECT_FALSE(std::filesystem::exists(save)) << "nothing ran";
}
TEST_F(DailyCommandTest, TasksAreListedClaimedOnceFinishedAndReplacedOnceADay) {
    const std::string now = "--now 2027-03-01T10:00:00Z ";
    ASSERT_EQ(run("tasks " + now + "list"), 0);
    EXPECT_EQ(out["date"], "20270301");
    const int first = out["slots"][0]["task"];
    EXPECT_GE(first, 2) << "the day's first task";
    EXPECT_EQ(out["slots"][1]["task"], nullptr);

    // Red candies 60 / 60 in slot 2: twenty gold.
    store(DbKeys::DB_ChallengeID(2), 6);
    store(DbKeys::ChallengeCounter(6, "killhong"), 60);
    ASSERT_EQ(run("tasks " + now + "claim 2"), 0);
    EXPECT_EQ(out["claimed"], 6);
    EXPECT_EQ(out["rewards"], nlohmann::json::parse(R"([{"id": 6, "name": "gold", "count": 20}])"));
    EXPECT_EQ(out["gold"], 20);
    // The claim emptied slot 2 and the day's new task was already given out by the list command,
    // so nothing refilled it.
    EXPECT_EQ(run("tasks " + now + "claim 2"), 1);
    EXPECT_EQ(out["refused"], "slot 2 holds no task");
    EXPECT_EQ(run("tasks " + now + "claim 1"), 1);
    // The first 34 characters are exactly this sentence; what the message says after it is left
    // open.
    EXPECT_EQ(out["refused"].get<std::string>().substr(0, 34), "the task in slot 1 is not finished");

    ASSERT_EQ(run("tasks " + now + "replace 1"), 0);
    EXPECT_EQ(out["replaced"], first);
    EXPECT_NE(out["with"], first);
    // The twenty gold from the claim less the price of ten.
    EXPECT_EQ(out["gold"], 10);
    EXPECT_EQ(run("tasks " + now + "replace 1"), 1);
    EXPECT_EQ(out["refused"], "a task was replaced today already");
    EXPECT_EQ(stored(DbKeys::db_gold), 10);

    // A missing slot number, a slot beyond the third, a slot where none belongs, and an unknown
    // action.
    for (const char* wrong : {"claim", "claim 4", "list 1", "swap 1"})
        EXPECT_EQ(run(std::string("tasks ") + wrong), 2) << wrong;
}

#endif

} // namespace
} // namespace sl::test
