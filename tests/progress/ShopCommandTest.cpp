/*
 * Runs the shop, backpack, video and map commands of the built binary on a save file and checks
 * exit codes, the JSON they print and the keys they leave behind. The commands of a test share one
 * save, so a purchase or a video changes what later ones may do, and --now fixes the time for a
 * command.
 */
#include "CliSaveTest.h"
#include "data/DbKeys.h"

#include <nlohmann/json.hpp>
#include <string>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
// The shop, the backpack and the free videos through the real command line on a save file.
class ShopCommandTest : public CliSaveTest {};

TEST_F(ShopCommandTest, APackIsConfirmedOrDeclinedAndWrongNamesAreRefused) {
    // Declining is a valid answer, so the command ends with 0 and the gold stays at 0.
    ASSERT_EQ(run("shop buy gold999 --cancel"), 0);
    EXPECT_EQ(out["answer"], "cancelled");
    EXPECT_EQ(out["price"], "$9.99");
    EXPECT_EQ(stored(DbKeys::db_gold), 0);
    ASSERT_EQ(run("shop buy gold999"), 0);
    EXPECT_EQ(out["granted"][0], nlohmann::json::parse(R"({"name": "gold", "count": 660})"));
    EXPECT_EQ(out["granted"][1]["name"], "infinite lives (minutes)");
    EXPECT_EQ(out["granted"][1]["count"], 30);
    EXPECT_EQ(stored(DbKeys::db_gold), 660);
    EXPECT_EQ(stored(DbKeys::db_ADFree), 1);

    // Code 2 means an unknown name or number, while 1 below means a valid request that the rules
    // refuse.
    EXPECT_EQ(run("shop buy gold1"), 2);
    EXPECT_EQ(run("shop offer 7"), 2);
    EXPECT_EQ(run("backpack use five"), 2);
    EXPECT_EQ(run("video winPlay"), 2);
}

TEST_F(ShopCommandTest, OffersAndFreeVideosFollowTheShopsRules) {
    ASSERT_EQ(run("shop list --now 2027-03-05T10:00"), 0);
    ASSERT_EQ(out["offers"].size(), 6U);
    const nlohmann::json first = out["offers"][0];
    EXPECT_LT(first["price"].get<int>(), first["regular"].get<int>());
    // Without gold the offer is refused; with it, bought at its reduced price and gone from the list.
    EXPECT_EQ(run("shop offer 1 --now 2027-03-05T10:00"), 1);
    store(DbKeys::db_gold, 1000);
    ASSERT_EQ(run("shop offer 1 --now 2027-03-05T10:00"), 0);
    EXPECT_EQ(stored(DbKeys::db_gold), 1000 - first["price"].get<int>());
    ASSERT_EQ(run("shop list --now 2027-03-05T12:00"), 0);
    EXPECT_EQ(out["offers"].size(), 5U);

    ASSERT_EQ(run("video buyGold --now 2027-03-05T12:00"), 0);
    EXPECT_EQ(out["row"], 1);
    // The 300 s begun at 12:00 end at 12:05: at 12:01 the video is refused with four minutes left,
    // at 12:06 it runs.
    EXPECT_EQ(run("video AdFree --now 2027-03-05T12:01"), 1);
    ASSERT_EQ(run("map --now 2027-03-05T12:01"), 0);
    EXPECT_EQ(out["video_rest"], "04:00") << "the map's free video rests with row 1's 300 s";
    ASSERT_EQ(run("video AdFree --now 2027-03-05T12:06"), 0);
    EXPECT_EQ(out["row"], 2);
    ASSERT_EQ(run("shop rewards --now 2027-03-05T12:06"), 0);
    EXPECT_EQ(out["next"], 3);
}
#endif

} // namespace
} // namespace sl::test
