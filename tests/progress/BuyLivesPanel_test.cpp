/*
 * Taps through the lives panel and the gold shop that it opens when gold is short, checking lives,
 * gold, toasts and how many panels remain. Time moves only when a test advances the frames, so
 * each opening and closing is given its time explicitly. GetUICount drops as soon as a panel
 * starts to leave, while LiveCount reaches zero only when its exit is over.
 */
#include "PanelTaps.h"
#include "ProgressFixture.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/headless/ScriptedFinger.h"
#include "progress/ProgressPanels.h"
#include "ui/GameController.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UITemplates.h"

#include <string>
#include <vector>

namespace sl::test {
namespace {

// The lives panel and the gold shop on the shipped panel list and layouts, tapped with a finger.
class BuyLivesPanelTest : public ProgressTest {
  protected:
    // Gives the UI a canvas with a hidden Mask under its root, which the first test expects to be
    // hidden again once the panels are gone, and then registers the panels on the store, user and
    // clock of the base fixture.
    BuyLivesPanelTest() {
        dataManager.setSettingsStore(store.get());
        Node& mask = canvas.createChild(canvas.root(), "Mask", UICanvas::kReferenceSize);
        canvas.add<Image>(mask);
        mask.visible = false;
        ui.SetCanvas(&canvas);
        registerProgressPanels(ui, {dataManager, *user, clock});
    }

    void holding(int lives, int gold) {
        store->setInt(DbKeys::DB_LoveCount, lives);
        // Each missing life adds 1800 seconds: with 3 lives the time lies 3600 seconds ahead, with
        // 5 it is now, and with 7 it is 3600 seconds in the past.
        store->setInt(DbKeys::DB_FullLoveTime, static_cast<int>(clock.now()) + (5 - lives) * 1800);
        store->setInt(DbKeys::db_gold, gold);
    }
    BasePanel& open(UIPanelType type) {
        BasePanel* panel = ui.OpenPanel(type);
        EXPECT_NE(panel, nullptr);
        frames.advanceSeconds(1); // set up and dropped into place
        return *panel;
    }
    Node& child(const BasePanel& panel, const char* path) const { return panelChild(panel, path); }
    std::string text(const BasePanel& panel, const char* path) const { return child(panel, path).text; }
    void tap(const BasePanel& panel, const char* path) { tapNode(finger, frames, child(panel, path)); }
    std::vector<std::string> toasts() { return toastTexts(controller); }

    // The order of the members matters: the templates are built from the resources, the context
    // refers to frames, templates and input, and the UI and the controller are built from the
    // context.
    Resources resources{SUGARLANE_TEST_DATA_DIR};
    DataManager dataManager{resources};
    GameClock frames;
    Input input;
    sl::ScriptedFinger finger{frames, input};
    UITemplates templates{resources};
    UICanvas canvas;
    UIContext context{.clock = frames,
                      .templates = templates,
                      .input = &input,
                      .text = [](const std::string& key) { return "[" + key + "]"; }};
    UI ui{context, resources};
    GameController controller{context};
};

TEST_F(BuyLivesPanelTest, FiftyNineGoldOpensTheShopSixtyRefillsAndThePanelCloses) {
    holding(3, 59);
    // Set beforehand to show that opening the panel clears it.
    dataManager.bBuyLivesUI = true;
    BasePanel& lives = open(UIPanelType::BuyLives);
    EXPECT_FALSE(dataManager.bBuyLivesUI);
    EXPECT_EQ(text(lives, "bg_ft/LivesNum"), "3/5");
    EXPECT_EQ(text(lives, "bg_ft/TitleBar/Title"), "[BuyLives_Title]");
    EXPECT_EQ(text(lives, "bg_ft/Title2"), "[BuyLives_Title2]");
    EXPECT_EQ(text(lives, "bg_ft/Retryt_BUtton/freeText"), "[Game_freeText]");

    // Short of gold: the shop comes up on top with the gold held; nothing is paid.
    tap(lives, "bg_ft/Retryt_BUtton");
    // An ASSERT, because the lines below go on to use the top panel as the shop.
    ASSERT_EQ(ui.GetUICount(), 2);
    EXPECT_EQ(ui.Top()->GetUIPanelType(), UIPanelType::BuyGold);
    EXPECT_EQ(user->getGold(), 59);
    EXPECT_EQ(user->getPower(), 3);
    frames.advanceSeconds(1);
    BasePanel& shop = *ui.Top();
    EXPECT_EQ(text(shop, "bg_ft/Gold/GoldNum"), "59");
    EXPECT_EQ(text(shop, "bg_ft/TitleBar/Title"), "[Shop_Title]");

    // The shop closes: the lives panel is in front again and closes itself, the mask with it.
    tap(shop, "bg_ft/S_CloseButton");
    // Long enough for both exits, the shop's and then that of the lives panel, which nobody taps.
    frames.advanceSeconds(3);
    EXPECT_EQ(ui.GetUICount(), 0);
    EXPECT_EQ(ui.LiveCount(), 0u);
    EXPECT_FALSE(ui.maskTransform()->visible);

    // With 60 gold the refill fills all five and the panel leaves; a second tap during its exit
    // neither buys again nor says anything.
    store->setInt(DbKeys::db_gold, 60);
    BasePanel& again = open(UIPanelType::BuyLives);
    tap(again, "bg_ft/Retryt_BUtton");
    EXPECT_EQ(user->getPower(), 5);
    EXPECT_EQ(user->getGold(), 0);
    EXPECT_EQ(stored(DbKeys::DB_FirstBuyPower(clock.dayStamp())), 1);
    EXPECT_EQ(text(again, "bg_ft/LivesNum"), "5/5");
    // The panel no longer counts as open, but its nodes still exist until the exit ends, which is
    // why it can be read and tapped here.
    EXPECT_EQ(ui.GetUICount(), 0);
    tap(again, "bg_ft/Retryt_BUtton");
    EXPECT_TRUE(toasts().empty());
    frames.advanceSeconds(1);
    EXPECT_EQ(ui.LiveCount(), 0u);
}

TEST_F(BuyLivesPanelTest, InfiniteLivesCloseAtOnceAndFullLivesAreNotSold) {
    holding(2, 500);
    store->setInt(DbKeys::DB_LoveInfinite, static_cast<int>(clock.now()) + 600);
    // Opened directly, since open() would let a whole second pass; the panel has to be gone after
    // one frame.
    ui.OpenPanel(UIPanelType::BuyLives);
    frames.advanceFrame();
    EXPECT_EQ(ui.GetUICount(), 0);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"    [Infinite strength]    "}));

    store->setInt(DbKeys::DB_LoveInfinite, 0);
    // Seven is above the five of a full set, so the refusal must cover more than five lives and
    // must not cut the count down to five.
    holding(7, 500);
    BasePanel& lives = open(UIPanelType::BuyLives);
    EXPECT_EQ(text(lives, "bg_ft/LivesNum"), "7/5");
    tap(lives, "bg_ft/Retryt_BUtton");
    EXPECT_EQ(ui.GetUICount(), 0);
    // Only the last toast is compared, as the one about infinite lives may still be listed.
    EXPECT_EQ(toasts().back(), "    [Your strength is full]    ");
    EXPECT_EQ(user->getGold(), 500);
    EXPECT_EQ(user->getPower(), 7);
}

} // namespace
} // namespace sl::test
