/*
 * Tests real-money purchases from the order the game opens to the goods in the save. BuyProduct
 * hands a request to the scripted store and returns an order id; the store then completes, fails
 * or reports that order, and the tests read the save's keys to see whether anything was granted.
 * Save, store and clock are shared by the steps of a test, so later counts build on earlier ones.
 */
#include "DailyPanelsFixture.h"
#include "RefusedWrites.h"
#include "platform/DataError.h"
#include "platform/headless/ScriptedPurchases.h"

#include <string>

namespace sl::test {
namespace {

// Purchases on the shipped PayGold table: started by the game, completed or failed by a scripted
// store, granted by the dispatcher.
class PurchasesTest : public DailyPanelsTest {
  protected:
    // The scripted store is in place before a test body runs, so BuyProduct puts its requests into
    // purchases.pending().
    PurchasesTest() { pay->UseStore(purchases, ui, frames); }

    // Buys a product and has the store complete it; the order id.
    std::string buyAndComplete(const std::string& product) {
        const std::string order = pay->BuyProduct(product);
        // An empty id is how BuyProduct refuses a product, so a mistyped name shows up here and
        // not later as a missing grant.
        EXPECT_FALSE(order.empty()) << product;
        EXPECT_TRUE(purchases.complete());
        return order;
    }
    // The key holds the end of the infinite lives in clock seconds, so the time left is the
    // difference to now.
    int infiniteSeconds() const { return count(DbKeys::DB_LoveInfinite) - static_cast<int>(clock.now()); }

    // Opens its own connection to the file behind store. dir belongs to the base fixture and so
    // exists before this member takes its path.
    RefusedWrites refused{dir.path() / "save.db"};
};

TEST_F(PurchasesTest, EachProductGrantsItsRowAndTheFlagsOfARealMoneyPurchase) {
    struct Case {
        const char* product;
        int gold;
        int spoons;
        int cream;
        int infinite; // seconds
    };
    const Case cases[] = {
        {"gold199", 100, 0, 0, 0},       {"gold999", 660, 0, 0, 1800},   {"gold1999", 1320, 0, 0, 3600},
        {"gold9999", 8800, 0, 0, 18000}, {"bravogift", 600, 2, 2, 7200},
    };
    for (const Case& c : cases) {
        // Zeroing the counts each round makes the values below the grant of one product alone.
        // Lives start at 2, so that a fill to 5 can be told from no change.
        store->transaction([&] {
            for (auto key : {DbKeys::db_gold, DbKeys::skill_spoon, DbKeys::skill_cream,
                             DbKeys::DB_LoveInfinite, DbKeys::db_ADFree, DbKeys::db_BuyOneUp})
                store->setInt(key, 0);
            store->setInt(DbKeys::DB_LoveCount, 2);
        });
        buyAndComplete(c.product);
        EXPECT_EQ(count(DbKeys::db_gold), c.gold) << c.product;
        EXPECT_EQ(count(DbKeys::skill_spoon), c.spoons) << c.product;
        EXPECT_EQ(count(DbKeys::skill_cream), c.cream) << c.product;
        EXPECT_EQ(c.infinite == 0 ? 0 : infiniteSeconds(), c.infinite) << c.product;
        // Infinite lives fill the lives to 5.
        EXPECT_EQ(count(DbKeys::DB_LoveCount), c.infinite == 0 ? 2 : 5) << c.product;
        EXPECT_EQ(count(DbKeys::db_ADFree), 1) << c.product;
        EXPECT_EQ(count(DbKeys::db_BuyOneUp), 1) << c.product;
        EXPECT_EQ(count(DbKeys::db_ADHGFree), 0) << c.product;
    }
    // The one-hour pack shows its hour on the reward display.
    buyAndComplete("gold1999");
    EXPECT_EQ(pay->LastGrantIds(), std::vector<int>{14});

    // The purchases above left both flags at 1; they are cleared to show that adsfree sets its own
    // flag and leaves these two and the gold alone.
    store->setInt(DbKeys::db_ADFree, 0);
    store->setInt(DbKeys::db_BuyOneUp, 0);
    const int gold = count(DbKeys::db_gold);
    buyAndComplete("adsfree");
    EXPECT_EQ(count(DbKeys::db_ADHGFree), 1);
    EXPECT_EQ(count(DbKeys::db_ADFree), 0);
    EXPECT_EQ(count(DbKeys::db_BuyOneUp), 0);
    EXPECT_EQ(count(DbKeys::db_gold), gold);
}

TEST_F(PurchasesTest, OnlyTheFirstCompletionOfAnOpenOrderGrants) {
    const std::string order = buyAndComplete("gold199");
    EXPECT_EQ(count(DbKeys::db_gold), 100);
    // Repeated, forged (an id never handed out, another product on a real id, no id), late (after
    // the purchase failed).
    purchases.report("gold199", order);
    purchases.report("gold199", "1-0000000000000000");
    purchases.report("gold9999", order);
    purchases.report("gold199", "");
    const std::string failed = pay->BuyProduct("gold4999");
    EXPECT_TRUE(purchases.fail("cancelled"));
    purchases.report("gold4999", failed);
    EXPECT_EQ(count(DbKeys::db_gold), 100);
    // The report that paired this id with gold9999 has not disturbed the order, which still counts
    // as granted for its own product.
    EXPECT_EQ(pay->Orders().StateOf(order, "gold199"), PurchaseOrders::State::Granted);
    EXPECT_EQ(pay->Orders().StateOf(failed, "gold4999"), PurchaseOrders::State::Failed);

    // Every order id is new, also after a restart of the game.
    EXPECT_NE(pay->BuyProduct("gold199"), order);
    // An unknown product is never sent to the store.
    EXPECT_EQ(pay->BuyProduct("gold1"), "");
    // The one waiting request is the gold199 just bought: the completed and the failed order have
    // left the list, and gold1 did not enter it.
    EXPECT_EQ(purchases.pending().size(), 1U);
}

TEST_F(PurchasesTest, AMessageOfThePlatformSideGrantsItsOpenOrderOnTheNextFrame) {
    const std::string order = pay->BuyProduct("gold499");
    const std::string store = "com.sugarlane.gold499";
    // The fields are product, package, store id and order id, parted by #. The store id has to be
    // the one of the product.
    pay->GoogleCallBack("gold499#com.sugarlane#" + store + "#" + order);
    // The callback itself grants nothing; the gold arrives with the next frame.
    EXPECT_EQ(count(DbKeys::db_gold), 0);
    frames.advanceFrame();
    EXPECT_EQ(count(DbKeys::db_gold), 330);
    // The same message again, one with a made-up token, one whose store id is not the product's,
    // and malformed ones.
    for (const std::string& message :
         {"gold499#com.sugarlane#" + store + "#" + order, "gold499#com.sugarlane#" + store + "#2-abc",
          "gold499#com.sugarlane#com.sugarlane.gold9999#" + pay->BuyProduct("gold499"),
          std::string("gold499"), std::string("#####")})
        pay->GoogleCallBack(message);
    // A whole second of frames gives a waiting message time to be handled, so an unchanged 330
    // means refused, not late.
    frames.advanceSeconds(1);
    EXPECT_EQ(count(DbKeys::db_gold), 330);
}

TEST_F(PurchasesTest, AGrantStoppedAtAnyOfItsWritesLeavesNothingAndTheOrderOpen) {
    store->setInt(DbKeys::DB_LoveCount, 2);
    const std::string open = pay->BuyProduct("bravogift");
    // The order's own record is among the refused keys, so goods and order state must be written
    // together or not at all.
    for (const std::string& key : {DbKeys::DB_PayOrder_(open), std::string(DbKeys::skill_spoon),
                                   std::string(DbKeys::skill_cream), std::string(DbKeys::DB_LoveInfinite),
                                   std::string(DbKeys::db_gold), std::string(DbKeys::db_ADFree)}) {
        const std::string before = RefusedWrites::everything(*store);
        refused.refuse(key);
        EXPECT_THROW(purchases.report("bravogift", open), DataError) << key;
        // The triggers must go before the next round, because creating them again under the same
        // names would fail.
        refused.acceptAgain();
        EXPECT_EQ(RefusedWrites::everything(*store), before) << key;
        EXPECT_TRUE(pay->Orders().IsOpen(open, "bravogift")) << key;
    }
    const int gold = count(DbKeys::db_gold);
    // The order that failed six times is still good: with writes accepted again it grants its full
    // 600 gold once and closes.
    purchases.report("bravogift", open);
    EXPECT_EQ(count(DbKeys::db_gold), gold + 600);
    EXPECT_FALSE(pay->Orders().IsOpen(open, "bravogift"));
}

TEST_F(PurchasesTest, PayTakesOneRequestPerFiveSecondsAndIgnoresShortKeys) {
    EXPECT_TRUE(pay->Pay("gold199"));
    clock.advance(4);
    EXPECT_FALSE(pay->Pay("gold499"));
    // Now 5 seconds have passed since the first request. The refusal at 4 seconds did not start
    // the wait anew, nor does the short key below, since gold499 goes through without a further
    // clock step.
    clock.advance(1);
    EXPECT_FALSE(pay->Pay("ab"));
    EXPECT_TRUE(pay->Pay("gold499"));
    ASSERT_EQ(purchases.pending().size(), 2U);
    EXPECT_EQ(purchases.pending()[1].product, "gold499");
}

TEST_F(PurchasesTest, EachPriceListReplacesTheWholeMap) {
    EXPECT_EQ(pay->CommodityPricesDic(), nullptr);
    EXPECT_EQ(pay->PriceText("gold199", "$1.99"), "$1.99");
    // Entries are parted by | and hold a store id, # and a price. The entry without # and the one
    // without an id are dropped, which leaves 2 of 4.
    purchases.deliverPrices("com.sugarlane.gold199#1,99 €|com.sugarlane.gold499#4,99 €|broken|#x");
    ASSERT_NE(pay->CommodityPricesDic(), nullptr);
    EXPECT_EQ(pay->CommodityPricesDic()->size(), 2U);
    EXPECT_EQ(pay->PriceText("gold199", "$1.99"), "1,99 €");
    purchases.deliverPrices("com.sugarlane.gold499#5 €");
    // The second list has no gold199, so the caller's fallback text comes back and not the 1,99 €
    // of the first list.
    EXPECT_EQ(pay->PriceText("gold199", "$1.99"), "$1.99");
    EXPECT_EQ(pay->PriceText("gold499", "$4.99"), "5 €");
}

} // namespace
} // namespace sl::test
