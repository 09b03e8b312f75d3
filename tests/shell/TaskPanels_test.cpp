// The daily-task panel and the rate prompt in the game on the map.
#include "GameFixture.h"
#include "platform/Node.h"
#include "platform/headless/RecordingWebPages.h"
#include "progress/ChallengePanel.h"
#include "progress/ChallengeRules.h"
#include "progress/RateUsPanel.h"
#include "progress/UserManager.h"
#include "ui/BasePanel.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <algorithm>

namespace sl::test {
namespace {

// Has to be the day the fixture's clock starts on, because start-up and the panels look up their
// per-day keys by that day.
constexpr const char* kToday = "20260310";

class TaskPanels : public GameTest {
  protected:
    // A played save whose day's task was added already; slots 1 … 3 hold these tasks with these counts.
    void onMap(std::vector<std::pair<int, int>> slots) {
        make([slots](SettingsStore& save) {
            usedSave(10)(save);
            save.setInt(DbKeys::DB_OpenToDayUI(kToday), 1);
            // Today's sign-in offered already, so the map opens nothing over the panels.
            save.setInt(DbKeys::DB_Sgin_(kToday), 1);
            // Slot keys count from 1, the vector from 0. Id 0 is an empty slot and gets no
            // counter.
            for (std::size_t i = 0; i < slots.size(); ++i) {
                save.setInt(DbKeys::DB_ChallengeID(static_cast<int>(i) + 1), slots[i].first);
                if (slots[i].first > 0)
                    save.setInt(DbKeys::ChallengeCounter(slots[i].first, kind(slots[i].first)),
                                slots[i].second);
            }
        });
        startUp();
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_EQ(currentType(), EnumSceneType::LevelScene);
    }
    // Gives the word that goes into a task's counter key. Ids other than 6, 9 and 12 fall through
    // to "pass", so a test using a task with another word must add it here, or its count lands
    // under the wrong key.
    static std::string kind(int id) {
        return id == 6 ? "killhong" : id == 9 ? "killbg" : id == 12 ? "skill" : "pass";
    }
    ChallengePanel& openTasks() {
        game->ui().OpenPanel(UIPanelType::Challenge);
        // A second of frames lets the panel finish opening before a test reads or clicks it.
        seconds(1);
        EXPECT_NE(ChallengePanel::panel, nullptr);
        return *ChallengePanel::panel;
    }
    // i is the position in the displayed list, not the slot: with slot 1 empty, entry 0 shows slot
    // 2.
    const ChallengeObjDetail& entry(const ChallengePanel& panel, std::size_t i) {
        return panel.detail.objs[i];
    }
    int sounds(const std::string& key) const {
        return static_cast<int>(std::count(audio->effects().begin(), audio->effects().end(), key));
    }
};

TEST_F(TaskPanels, EntriesFollowTheSlotsAndOnlyAFinishedTaskIsClaimed) {
    // Slot 1 empty, slot 2 red candies 60 / 60 (20 gold), slot 3 cookie tiles 4 / 20.
    onMap({{0, 0}, {6, 60}, {9, 4}});
    EXPECT_TRUE(game->tasks().IsCompleteTask());
    ChallengePanel& panel = openTasks();
    EXPECT_EQ(panel.detail.title_Text->text(), "Daily tasks");
    // Empty slots are skipped and the rest move up, so two tasks fill entries 0 and 1 and the
    // third entry is hidden.
    EXPECT_EQ(panel.Obj(0).slot, 2);
    EXPECT_EQ(panel.Obj(1).slot, 3);
    EXPECT_FALSE(entry(panel, 2).node->visible);
    EXPECT_FALSE(panel.PlaceholderShown());
    EXPECT_EQ(entry(panel, 0).Title_Text->text(), "Clear red candies");
    EXPECT_EQ(entry(panel, 1).Progress_Text->text(), "4 / 20");
    EXPECT_FALSE(entry(panel, 0).Btn2_Button->node().visible) << "a finished task is not replaced";
    EXPECT_TRUE(entry(panel, 1).Btn2_Button->node().visible);
    EXPECT_EQ(entry(panel, 1).rewards[0].num_Text->text(), "x1");
    EXPECT_EQ(entry(panel, 1).rewards[1].Image_Image->sprite(), "Img/ShowIcon/boosters_icon_6");
    EXPECT_FALSE(entry(panel, 1).rewards[2].node->visible);

    // The unfinished one's claim does nothing; the finished one pays 20 gold and goes.
    entry(panel, 1).Btn1_Button->click();
    EXPECT_EQ(game->user().getGold(), 0);
    entry(panel, 0).Btn1_Button->click();
    seconds(0.5);
    EXPECT_EQ(game->user().getGold(), 20);
    // Two claims were clicked but one sound was played: the refused click is silent too.
    EXPECT_EQ(sounds("button"), 1);
    // Claiming empties slot 2 in the save, and the task of slot 3 moves up into the first entry.
    // At 4 / 20 it leaves nothing to claim.
    EXPECT_EQ(stored(DbKeys::DB_ChallengeID(2)), 0);
    EXPECT_EQ(panel.Obj(0).slot, 3);
    EXPECT_FALSE(entry(panel, 1).node->visible);
    EXPECT_FALSE(game->tasks().IsCompleteTask());
}

TEST_F(TaskPanels, ReplacingOpensTheGoldShopBelowTenGoldAndGreysEveryReplaceButton) {
    onMap({{12, 3}, {9, 4}, {0, 0}});
    // One below the price of 10, the highest amount that must still be refused.
    store->setInt(DbKeys::db_gold, 9);
    ChallengePanel& panel = openTasks();
    entry(panel, 0).Btn2_Button->click();
    seconds(1);
    ASSERT_NE(game->ui().Top(), nullptr);
    EXPECT_EQ(game->ui().Top()->GetUIPanelType(), UIPanelType::BuyGold);
    // Being sent to the shop costs nothing: the task stays in its slot.
    EXPECT_EQ(stored(DbKeys::DB_ChallengeID(1)), 12);
    // Closes the shop on top; the task panel below stays open, so the panel reference is used
    // again further down.
    game->ui().ClosePanel(false, false);
    seconds(1);

    store->setInt(DbKeys::db_gold, 10);
    entry(panel, 0).Btn2_Button->click();
    EXPECT_EQ(stored(DbKeys::db_gold), 0);
    const int drawn = stored(DbKeys::DB_ChallengeID(1));
    // The new task is random, so the test only asks that it differs from the old one and that the
    // entry shows what the save holds.
    EXPECT_NE(drawn, 12);
    EXPECT_EQ(panel.Obj(0).id, drawn);
    // Only the start of the text is compared, as the goal depends on the task drawn. The old
    // task's count of 3 must not carry over.
    EXPECT_EQ(panel.Obj(0).progressText.substr(0, 4), "0 / ");
    // Both entries are checked although only the first was replaced: one replacement uses up the
    // day for the whole list.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(entry(panel, i).Btn2_Button->interactable);
        EXPECT_EQ(entry(panel, i).Btn2_Image->sprite(), "UI/button/grey");
    }
    // Opened again the same day, the replace buttons are still grey.
    game->ui().ClosePanel(false, false);
    seconds(1);
    EXPECT_FALSE(entry(openTasks(), 1).Btn2_Button->interactable);
}

TEST_F(TaskPanels, NoTaskShowsThePlaceholder) {
    // onMap marks the day's task as added, so start-up draws none and all the slots stay empty.
    onMap({});
    ChallengePanel& panel = openTasks();
    EXPECT_TRUE(panel.PlaceholderShown());
    EXPECT_EQ(panel.detail.NoTask->text, "No tasks right now. Come back tomorrow!");
    EXPECT_FALSE(entry(panel, 0).node->visible);
}

TEST_F(TaskPanels, TheRateButtonOpensTheGamesPageOnceAndRemembersIt) {
    onMap({});
    auto* pages = dynamic_cast<RecordingWebPages*>(game->services().pages.get());
    ASSERT_NE(pages, nullptr);
    // Level 20 is due while the game is unrated; the same level is checked again after rating and
    // must then be refused.
    EXPECT_TRUE(RateUsPanel::Due(20, game->data().DB()));

    game->ui().OpenPanel(UIPanelType::RateUs);
    seconds(1);
    ASSERT_NE(RateUsPanel::panel, nullptr);
    EXPECT_TRUE(game->data().bRateUsUIOpen);
    RateUsPanel::panel->detail.LaterButton_Button->click();
    seconds(1);
    EXPECT_EQ(game->ui().GetUICount(), 0);
    EXPECT_TRUE(pages->opened().empty());
    // Choosing Later does not count as rating: the score changes to 1 only through the rate
    // button.
    EXPECT_EQ(stored(DbKeys::DB_Google_Score), -999);

    game->ui().OpenPanel(UIPanelType::RateUs);
    seconds(1);
    Button& rate = *RateUsPanel::panel->detail.RateButton_Button;
    // Both clicks come before the next frame, while the panel is still there, yet the page may
    // open only once.
    rate.click();
    rate.click();
    seconds(1);
    EXPECT_EQ(pages->opened(), (std::vector<std::string>{"https://sugarlane.game/"}));
    EXPECT_EQ(stored(DbKeys::DB_Google_Score), 1);
    EXPECT_EQ(game->ui().GetUICount(), 0);

    // Rated: asked again only at every 40th level.
    struct Case {
        int passed;
        bool due;
    };
    // Level 0 is listed because it divides by 40 as well, but with no level passed the prompt must
    // stay away.
    for (const Case c : {Case{20, false}, Case{19, false}, Case{40, true}, Case{80, true}, Case{0, false}})
        EXPECT_EQ(RateUsPanel::Due(c.passed, game->data().DB()), c.due) << c.passed;
}

} // namespace
} // namespace sl::test
