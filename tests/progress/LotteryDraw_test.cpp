/*
 * Checks how a prize wheel turns weights into a won slot and what it remembers within a day. Table
 * text built here is parsed and read into a LotteryTable; a LotteryDraw on it settles the wheel's
 * order with RandomList, then for each spin CheckZhuan gives the weight column that Draw uses. The
 * slots won, the spin count and the order are stored under the day's key, so a test sets up a
 * state by writing those keys. Slots count from 0, wheel places and table rows from 1.
 */
#include "ProgressFixture.h"
#include "data/DataTable.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/Random.h"
#include "progress/LotteryDraw.h"
#include "progress/LotteryTable.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sl::test {
namespace {

constexpr const char* kZhuanpanHeader =
    "Prize wheel\nkey,icon,name,inumber,imax0,imax1,imax2,imax3,imax4,end\n";
// The two malformed price tables further down are this text with one cell of row 4 changed.
constexpr const char* kMoney = "Spins\nkey,Type,money,end\n1,1,0,0\n2,1,0,0\n3,1,0,0\n4,2,50,0\n5,2,50,0\n";

// Eight prizes whose weights in every column are the given ones (row i gets weights[i - 1]).
std::string prizes(const std::vector<int>& weights) {
    std::string text = kZhuanpanHeader;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // One weight fills all five columns, so a result does not depend on the column a spin
        // uses.
        const std::string w = std::to_string(weights[i]);
        text += std::to_string(i + 1) + ",6,gold," + std::to_string(10 * (i + 1)) + "," + w + "," + w + "," +
                w + "," + w + "," + w + ",0\n";
    }
    return text;
}

LotteryTable table(const std::vector<int>& weights) {
    return LotteryTable::Read(DataTable::parse(prizes(weights), "Data/zhuanpan"),
                              DataTable::parse(kMoney, "Data/zhuanpanMoney"));
}

TEST(LotteryDraw, TheRunningSumRuleGivesTheFirstSlotTwoMoreChancesAndTheLastOneLess) {
    // Each set of weights against how many of the T values of x choose each slot.
    struct Case {
        // T is the sum of w + 1. The expected counts fit taking the first slot whose running sum
        // of w + 1 is at least x. With eight weights of 3, T is 32: slot 0 takes x from 0 to 4,
        // slot 1 from 5 to 8, and the last keeps 29 to 31.
        LotteryDraw::Weights weights;
        std::array<int, 8> chances;
    };
    for (const Case& c : std::vector<Case>{
             {{3, 3, 3, 3, 3, 3, 3, 3}, {5, 4, 4, 4, 4, 4, 4, 3}},
             {{30, 15, 8, 0, 10, 2, 12, 8}, {32, 16, 9, 1, 11, 3, 13, 8}},
             // A middle slot of weight 0 still has one chance; the last slot of weight 0 none.
             {{0, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 1, 1, 1, 1, 1, 0}},
         }) {
        int total = 0;
        for (int w : c.weights)
            total += w + 1;
        std::array<int, 8> hits{};
        for (int x = 0; x < total; ++x)
            ++hits[static_cast<std::size_t>(LotteryDraw::SlotOf(c.weights, x))];
        EXPECT_EQ(hits, c.chances);
    }
}

class LotteryDrawTest : public ProgressTest {
  protected:
    // The order is made or read back in here, so a test that wants a prepared one must store it
    // before this call.
    LotteryDraw draw(const LotteryTable& prizes, const std::string& day = "20260101") {
        LotteryDraw d(*db, random, prizes, day);
        d.RandomList();
        return d;
    }
    // The seed makes runs repeatable. All draws of a test share this source, so a second
    // LotteryDraw does not start from the same numbers.
    Random random{11};
};

TEST_F(LotteryDrawTest, EightSpinsWinEightDifferentSlotsAndTheNinthMayWinAnyAgain) {
    const LotteryTable prizes = table({30, 15, 8, 15, 10, 2, 12, 8});
    std::set<int> ninth;
    for (int round = 0; round < 12; ++round) {
        // The rounds share one day, so without this the last round's ninth slot would still count
        // as won.
        store->setString(DbKeys::DB_ZhuanpanOldData("20260101"), "");
        LotteryDraw d = draw(prizes);
        std::set<int> won;
        for (int spin = 1; spin <= 8; ++spin) {
            int column = d.CheckZhuan();
            won.insert(d.Draw(column));
        }
        EXPECT_EQ(won.size(), 8u);
        int column = d.CheckZhuan();
        ninth.insert(d.Draw(column));
        EXPECT_EQ(d.Won().size(), 1u) << "the list starts again after all eight";
    }
    EXPECT_GT(ninth.size(), 2u);
}

TEST_F(LotteryDrawTest, WithSevenSlotsWonTheNextSpinAlwaysWinsTheEighth) {
    // The eighth slot has weight 0 and so no chance of its own: it is still the prize.
    const LotteryTable prizes = table({30, 30, 30, 30, 30, 30, 30, 0});
    for (int missing = 0; missing < 8; ++missing) {
        // Slot numbers parted by commas: with slot 2 missing, 0,1,3,4,5,6,7.
        std::string won;
        for (int slot = 0; slot < 8; ++slot)
            if (slot != missing)
                won += (won.empty() ? "" : ",") + std::to_string(slot);
        store->setString(DbKeys::DB_ZhuanpanOldData("20260101"), won);
        LotteryDraw d = draw(prizes);
        int column = 1;
        EXPECT_EQ(d.RandomQuanzhong(column), missing);
    }
}

TEST_F(LotteryDrawTest, TheSpinsOfADayUseColumnsOneToFourAndThenZero) {
    const LotteryTable prizes = table({1, 1, 1, 1, 1, 1, 1, 1});
    LotteryDraw d = draw(prizes);
    std::vector<int> columns;
    for (int spin = 1; spin <= 7; ++spin) {
        int column = d.CheckZhuan();
        d.Draw(column);
        columns.push_back(column);
    }
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 3, 4, 0, 0, 0}));
    // After seven spins the stored count stands at 5, just as the column stays at 0 from the fifth
    // spin on.
    EXPECT_EQ(store->getInt(DbKeys::DB_ZhuanpanClickCount("20260101"), 0), 5);
}

TEST_F(LotteryDrawTest, TheWheelOrderIsKeptForItsDayAndAHandEditedOneIsDrawnAgain) {
    const LotteryTable prizes = table({1, 1, 1, 1, 1, 1, 1, 1});
    const LotteryDraw first = draw(prizes);
    std::vector<int> order;
    for (int i = 1; i <= 8; ++i)
        order.push_back(first.GetZPIndex(i));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::string stored;
    for (int row : order)
        stored += std::to_string(row) + ",";
    EXPECT_EQ(store->getString(DbKeys::DB_ZhuanpansResultList("20260101"), ""), stored);
    // The random source has moved on since the first draw, so an equal order must come from the
    // store.
    const LotteryDraw again = draw(prizes);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(again.GetZPIndex(i), order[static_cast<std::size_t>(i - 1)]);

    // Too short, and row 2 appears twice; used as it is, it would leave prizes off the wheel.
    store->setString(DbKeys::DB_ZhuanpansResultList("20260101"), "1,2,2,4,");
    const LotteryDraw remade = draw(prizes);
    std::set<int> rows;
    for (int i = 1; i <= 8; ++i)
        rows.insert(remade.GetZPIndex(i));
    EXPECT_EQ(rows.size(), 8u);
}

TEST(LotteryTable, AMalformedTableNamesItsFileRowAndColumn) {
    struct Case {
        std::string zhuanpan;
        std::string money;
        std::string file;
        std::string place;
    };
    const std::string good = prizes({1, 1, 1, 1, 1, 1, 1, 1});
    std::string negative = good;
    // The 13 characters replaced end with row 3's first weight, so only imax0 turns negative and
    // the error must name that column.
    negative.replace(negative.find("3,6,gold,30,1"), 13, "3,6,gold,30,-1");
    for (const Case& c : std::vector<Case>{
             {prizes({1, 1, 1, 1, 1, 1, 1}), kMoney, "Data/zhuanpan", "row 8"},
             {negative, kMoney, "Data/zhuanpan", "row 3, column imax0"},
             {good, "Spins\nkey,Type,money,end\n1,1,0,0\n2,1,0,0\n3,1,0,0\n4,3,50,0\n5,2,50,0\n",
              "Data/zhuanpanMoney", "row 4, column Type"},
             {good, "Spins\nkey,Type,money,end\n1,1,0,0\n2,1,0,0\n3,1,0,0\n4,2,fifty,0\n5,2,50,0\n",
              "Data/zhuanpanMoney", "row 4, column money"},
         }) {
        SCOPED_TRACE(c.place);
        try {
            LotteryTable::Read(DataTable::parse(c.zhuanpan, "Data/zhuanpan"),
                               DataTable::parse(c.money, "Data/zhuanpanMoney"));
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << "read";
        } catch (const DataError& error) {
            EXPECT_EQ(error.file(), c.file);
            EXPECT_EQ(error.place(), c.place);
        }
    }
}

} // namespace
} // namespace sl::test
