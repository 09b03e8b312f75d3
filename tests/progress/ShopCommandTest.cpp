#include "CommandRun.h"
#include "ProgressFixture.h"
#include "data/DbKeys.h"
#include "platform/SettingsStore.h"

#include <nlohmann/json.hpp>
#include <string>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
// The shop, the backpack and the free videos through the real command line on a save file.
class ShopCommandTest : public ::testing::Test {
  protected:
    int run(const std::string& args) {
        const std::string command = std::string("'") + SUGARLANE_CLI_BINARY +
                                    "' --log-level off --data-dir '" + SUGARLANE_TEST_DATA_DIR +
                                    "' --save '" + save.string() + "' " + args + " --json 2>/dev/null";
        const CommandRun run = runCommand(command);
        out = run.out.empty() ? nlohmann::json() : nlohmann::json::parse(run.out, nullptr, false);
        return run.status;
    }
    int stored(std::string_view key) const { return SettingsStore::open(save)->getInt(key, 0); }

    TempDir dir;
    std::filesystem::path save = dir.path() / "save.db";
    nlohmann::json out;
};

TEST_F(ShopCommandTest, APackIsConfirmedOrDeclinedAndWrongNamesAreRefused) {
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
    SettingsStore::open(save)->setInt(DbKeys::db_gold, 1000);
    ASSERT_EQ(run("shop offer 1 --now 2027-03-05T10:00"), 0);
    EXPECT_EQ(stored(DbKeys::db_gold), 1000 - first["price"].get<int>());
    ASSERT_EQ(run("shop list --now 2027-03-05T12:00"), 0);
    EXPECT_EQ(out["offers"].size(), 5U);

    ASSERT_EQ(run("video buyGold --now 2027-03-05T12:00"), 0);
    EXPECT_EQ(out["row"], 1);
    EXPECT_EQ(run("video AdFree --now 2027-03-05T12:01"), 1);
    ASSERT_EQ(run("video AdFree --now 2027-03-05T12:06"), 0);
    EXPECT_EQ(out["row"], 2);
    ASSERT_EQ(run("shop rewards --now 2027-03-05T12:06"), 0);
    EXPECT_EQ(out["next"], 3);
}
#endif

} // namespace
} // namespace sl::test
