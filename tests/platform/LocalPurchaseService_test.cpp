#include "platform/Input.h"
#include "platform/local/LocalPurchaseService.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sl {
namespace {

// The local store with two products, its answers recorded.
class LocalPurchaseServiceTest : public ::testing::Test {
  protected:
    LocalPurchaseServiceTest() {
        store.setProducts({{"gold199", "com.x.gold199", "1.99"}, {"gold499", "com.x.gold499", "4.99"}});
        store.setDescribe([](const std::string& product) {
            return LocalPurchaseService::Offer{"title " + product, "contents", "note", "Buy", "Cancel"};
        });
        store.onCompleted(
            [this](const std::string& p, const std::string& o) { results.push_back("done " + p + " " + o); });
        store.onFailed([this](const std::string& p, const std::string& o, const std::string&) {
            results.push_back("failed " + p + " " + o);
        });
        store.onPrices([this](const std::string& message) { prices = message; });
    }
    std::string text(const char* path) const { return store.overlay().find(path)->text; }
    // One frame's finger on a dialog node, in a window twice the overlay's size.
    bool finger(const char* path, bool press) {
        const Vec3 at = store.overlay().find(path)->worldPosition();
        const float x = (at.x + LocalPurchaseService::kScreen.x / 2) * 2;
        const float y = (LocalPurchaseService::kScreen.y / 2 - at.y) * 2;
        input.beginFrame();
        press ? input.fingerDown(x, y) : input.fingerUp(x, y);
        return store.handleInput(input, {1080, 1920});
    }

    LocalPurchaseService store;
    std::vector<std::string> results;
    std::string prices;
    Input input;
};

TEST_F(LocalPurchaseServiceTest, TheDialogShowsTheProductAndItsAnswerIsReportedOnce) {
    store.buy("gold499", "7-a");
    ASSERT_TRUE(store.isAsking());
    EXPECT_EQ(text("Dialog/Box/Title"), "title gold499");
    EXPECT_EQ(text("Dialog/Box/Price"), "$4.99");
    EXPECT_EQ(text("Dialog/Box/Buy/Label"), "Buy");
    // A second purchase while one is asked for fails at once; the dialog stays with the first.
    store.buy("gold199", "8-b");
    EXPECT_EQ(store.askingOrder(), "7-a");
    // A press on Buy released off it does nothing; a tap on Cancel fails the purchase.
    EXPECT_TRUE(finger("Dialog/Box/Buy", true));
    EXPECT_TRUE(finger("Dialog/Box/Cancel", false));
    EXPECT_TRUE(store.isAsking());
    finger("Dialog/Box/Cancel", true);
    finger("Dialog/Box/Cancel", false);
    EXPECT_FALSE(store.isAsking());
    EXPECT_FALSE(store.confirm());

    store.buy("gold199", "9-c");
    finger("Dialog/Box/Buy", true);
    finger("Dialog/Box/Buy", false);
    EXPECT_FALSE(store.cancel());
    EXPECT_EQ(results,
              (std::vector<std::string>{"failed gold199 8-b", "failed gold499 7-a", "done gold199 9-c"}));
    // Without the dialog the finger belongs to the game.
    EXPECT_FALSE(finger("Dialog/Box/Buy", true));
}

TEST_F(LocalPurchaseServiceTest, AnUnknownProductFailsAndPricesFollowThePlayersWriting) {
    store.buy("gold1", "1-a");
    EXPECT_FALSE(store.isAsking());
    EXPECT_EQ(results, std::vector<std::string>{"failed gold1 1-a"});
    store.requestPrices();
    EXPECT_EQ(prices, "com.x.gold199#$1.99|com.x.gold499#$4.99");
    store.setPriceStyle({.prefix = "", .suffix = " $", .decimalPoint = ','});
    EXPECT_EQ(store.localisedPrice("gold199"), "1,99 $");
    EXPECT_EQ(store.localisedPrice("gold1"), "");
}

} // namespace
} // namespace sl
