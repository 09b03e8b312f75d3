/*
 * Runs the map screen of a started game and checks its level buttons, scrolling, avatar walk,
 * panels, rewards and quit handling. A test prepares a save, starts the game on it, steps frames
 * and then reads the live map, its controls, the open panels and the store. Time has two sources:
 * seconds() runs game frames, while the device clock behind the video countdown moves by
 * clock->advance(), so a test of that countdown has to move both.
 */
#include "GameFixture.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/headless/ScriptedFinger.h"
#include "progress/ChallengeRules.h"
#include "progress/LevelSceneUI.h"
#include "progress/MapController.h"
#include "progress/MapRewardBtnScript.h"
#include "progress/PayManager.h"
#include "progress/UserManager.h"
#include "shell/InitGame.h"
#include "shell/LanguageSettings.h"
#include "shell/LevelScene.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

// A point as a pair, so that tests compare and print it.
std::pair<float, float> xy(Vec2 v) {
    return {v.x, v.y};
}

class MapTest : public GameTest {
  protected:
    // The preparation goes to make() so that the save is ready when startUp() runs on it. A test
    // that needs the services before start-up calls the two steps itself.
    void open(Prepare prepare) {
        make(std::move(prepare));
        startUp();
    }
    // The cast to a reference throws if another screen is current, so a test that has left the map
    // stops here instead of going on with a wrong object.
    LevelScene& scene() { return dynamic_cast<LevelScene&>(current()); }
    MapController& map() { return scene().map(); }
    LevelSceneUI& controls() { return scene().controls(); }
    // With no panel open this answers Notice, so it cannot tell an empty stack from an open Notice
    // panel. Tests for emptiness use GetUICount().
    UIPanelType top() {
        BasePanel* panel = game->ui().Top();
        return panel ? panel->GetUIPanelType() : UIPanelType::Notice;
    }
    // Where the avatar stands, in map units.
    Vec2 avatar() { return {map().avatar().position.x, map().avatar().position.y}; }
    // One frame whose input carries what `feed` adds (a key, the wheel, a close request).
    void frameWith(std::function<void(Input&)> feed) {
        game->inputFeed = [feed = std::move(feed), this](Input& input) {
            feed(input);
            // Clearing the feed keeps the input to a single frame. It can also destroy the running
            // closure with its captures, so it has to stay the last step, after feed has been
            // used.
            game->inputFeed = nullptr;
        };
        game->frame();
    }
    // A player past level 9 who has seen today's sign-in offer, so no panel covers the map.
    static Prepare offeredToday(int passed) {
        // The key carries a day, which has to be the day the test's clock stands on; otherwise the
        // offer would not count as seen. The mark is written after usedSave() so that it stands
        // whatever that call stores.
        return [passed](SettingsStore& save) {
            usedSave(passed)(save);
            save.setInt(DbKeys::DB_Sgin_("20260310"), 1);
        };
    }
    ScriptedAds& ads() { return dynamic_cast<ScriptedAds&>(*game->services().ads); }
    bool goldFlying() { return current().canvas().root().findChild("GoldFlight") != nullptr; }
    // Searches the whole list of effects, so a sound from earlier in the test counts too.
    bool played(const std::string& sound) const {
        return std::count(audio->effects().begin(), audio->effects().end(), sound) > 0;
    }
};

TEST_F(MapTest, AFreshPlayerSeesTheFirstSectionWithLevel1OpenAndLevel2Locked) {
    open(usedSave(0));
    EXPECT_EQ(map().BuiltSections().front(), 0);
    EXPECT_FLOAT_EQ(map().contentY(), -480) << "the bottom of the map";
    MapBtn* first = map().ButtonOf(1);
    MapBtn* second = map().ButtonOf(2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->button->interactable);
    EXPECT_TRUE(first->levelText->node().visible);
    // The 13 characters are the folder "Map/button/1/" alone: the folder tells an open level from
    // a locked one, and the picture inside it may vary.
    EXPECT_EQ(first->image->sprite().substr(0, 13), "Map/button/1/");
    EXPECT_FALSE(second->button->interactable);
    EXPECT_FALSE(second->levelText->node().visible);
    EXPECT_EQ(second->image->sprite().substr(0, 13), "Map/button/2/");
    EXPECT_EQ(xy(avatar()), xy(map().layout().AvatarPoint(1)));
    seconds(1);
    EXPECT_FALSE(controls().topButton().node().visible);

    // A refused level returns false and opens nothing; an accepted one opens the level panel and
    // also becomes the selected level in the data.
    EXPECT_FALSE(map().SelectLevel(2));
    EXPECT_EQ(game->ui().GetUICount(), 0);
    EXPECT_TRUE(map().SelectLevel(1));
    EXPECT_EQ(top(), UIPanelType::Play);
    EXPECT_EQ(game->data().iSelectNowLv, 1);
}

TEST_F(MapTest, AFirstWinWalksTheAvatarToTheNextLevelUnlocksItAndOpensItsLevelPanel) {
    open([](SettingsStore& save) {
        usedSave(6)(save);
        // This flag makes the map show the FreeDrops notice for id 9 after the walk. Showing it
        // resets the flag to 0, as checked below.
        save.setInt(DbKeys::DB_SkillOpen_(9), 1);
    });
    // The first win of level 7 raises OpenNewLevel. The map entered next finds it raised and plays
    // the walk, so the win has to be recorded before the change of screen.
    game->user().SetLevelStarAndScore(7, 3, 9000);
    ASSERT_TRUE(game->user().OpenNewLevel);
    game->scenes().ChangeScene(EnumSceneType::LevelScene);
    settle();
    // Until the walk, level 7 is the current one and 8 still looks locked.
    EXPECT_EQ(map().CurrentLevel(), 7);
    EXPECT_FALSE(map().ButtonOf(8)->levelText->node().visible);
    // Half a second in, the avatar is on its way: it has left the point of level 7 and level taps
    // are refused.
    seconds(0.5);
    EXPECT_TRUE(map().walking());
    EXPECT_FALSE(map().SelectLevel(6)) << "taps wait for the walk";
    const Vec2 from = map().layout().AvatarPoint(7), to = map().layout().AvatarPoint(8);
    EXPECT_NE(xy(avatar()), xy(from));
    // By 1.1 s the walk has reached level 8, and the unlock sound, the button's label, the
    // selected level and the level index have all followed.
    seconds(0.6);
    EXPECT_EQ(xy(avatar()), xy(to));
    EXPECT_TRUE(played("ui_level_unlock"));
    EXPECT_EQ(map().CurrentLevel(), 8);
    EXPECT_TRUE(map().ButtonOf(8)->levelText->node().visible);
    EXPECT_EQ(game->data().iSelectNowLv, 8);
    EXPECT_EQ(game->level().iLevelIndex, 8);
    seconds(1.5);
    EXPECT_FALSE(map().walking());
    // The notice of play1 first, the level panel of level 8 once it closes.
    EXPECT_EQ(map().QueueOpened(), (std::vector{UIPanelType::FreeDrops, UIPanelType::Play}));
    // QueueOpened() already names both panels while only the first is in front, so it tells what
    // was queued, not what is visible.
    ASSERT_EQ(top(), UIPanelType::FreeDrops);
    EXPECT_EQ(map().FreeDropsID, 9);
    EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(9)), 0);
    EXPECT_FALSE(game->user().OpenNewLevel);
    Node* ok = game->ui().Top()->node().find("bg_ft/OkButton");
    ASSERT_NE(ok, nullptr);
    // The level panel waits for this tap; the time after it lets the notice close and the next
    // panel open.
    current().canvas().get<Button>(*ok)->click();
    seconds(1.5);
    EXPECT_EQ(top(), UIPanelType::Play);
    EXPECT_EQ(game->data().iSelectNowLv, 8);

    // Back on the map later: no second walk.
    game->scenes().ChangeScene(EnumSceneType::LevelScene);
    settle();
    seconds(2);
    // OpenNewLevel was cleared during the first visit, so this visit starts at level 8 with an
    // empty queue.
    EXPECT_EQ(map().CurrentLevel(), 8);
    EXPECT_TRUE(map().QueueOpened().empty());
}

TEST_F(MapTest, FarUpTheMapOpensAtTheHighestLevelAndTheTopButtonBringsTheListBack) {
    open(usedSave(600));
    // The current level is the one after the last passed: 600 passed gives 601.
    EXPECT_EQ(map().CurrentLevel(), 601);
    const std::vector<int> sections = map().BuiltSections();
    EXPECT_NE(std::find(sections.begin(), sections.end(), 46), sections.end());
    EXPECT_LE(sections.size(), 4u) << "only the sections near the screen exist";
    seconds(1);
    EXPECT_FALSE(controls().topButton().node().visible);

    // The largest content position is the bottom of the map, where section 0 is built again and
    // the top button has a reason to show.
    map().ScrollToY(MapLayout::MaxContentY(960));
    seconds(0.1);
    EXPECT_EQ(map().BuiltSections().front(), 0);
    ASSERT_TRUE(controls().topButton().node().visible);
    controls().topButton().click();
    seconds(1);
    // The way back is worked out from the last passed level, 600, not from the current level 601.
    EXPECT_FLOAT_EQ(map().contentY(), map().layout().TopButtonTarget(600));
    EXPECT_FALSE(controls().topButton().node().visible);
    EXPECT_NE(map().ButtonOf(600), nullptr);
}

TEST_F(MapTest, TheWheelAndTheFingerScrollTheMapAndADragOverALevelDoesNotOpenIt) {
    open(offeredToday(40));
    seconds(1);
    const float opened = map().contentY();
    // The content position falls towards the higher levels and rises towards the lower ones, so
    // the wheel has to lower it and the upward drag further down has to raise it.
    frameWith([](Input& input) { input.wheel(1); });
    seconds(6);
    EXPECT_LT(map().contentY(), opened - 300) << "the wheel goes towards the higher levels";
    EXPECT_TRUE(map().scroll().resting());

    const float start = map().contentY();
    // The scripted finger feeds the input from here on.
    ScriptedFinger finger(game->clock(), game->input());
    // Up the screen (window pixels: y down) brings the lower levels in.
    finger.drag({270, 700}, {270, 400}, 6, 2);
    // The finger moves only as frames pass, so frames are run until its drag is finished.
    while (!finger.idle())
        game->frame();
    // The finger travels 300 pixels, from 700 to 400; more than 250 of them must have reached the
    // map by the time it lifts.
    EXPECT_GT(map().contentY(), start + 250) << "one to one while held";
    const float thrown = map().contentY();
    seconds(6);
    EXPECT_GT(map().contentY(), thrown) << "coasts on";
    EXPECT_TRUE(map().scroll().resting());
    EXPECT_EQ(game->ui().GetUICount(), 0) << "no level panel from a drag";
}

TEST_F(MapTest, TheBackKeyAsksToQuitOrClosesTheFrontPanel) {
    open(usedSave(3));
    seconds(1);
    frameWith([](Input& input) { input.backKey(); });
    EXPECT_EQ(top(), UIPanelType::GameQuit);
    seconds(1);
    // With a panel in front the same key closes that panel instead of asking again. The count is
    // read a second later, when the closing has had time to end.
    frameWith([](Input& input) { input.backKey(); });
    seconds(1);
    EXPECT_EQ(game->ui().GetUICount(), 0);
    map().SelectLevel(2);
    seconds(1);
    frameWith([](Input& input) { input.backKey(); });
    seconds(1);
    EXPECT_EQ(game->ui().GetUICount(), 0) << "the level panel is closed";
}

TEST_F(MapTest, AQuitRequestAsksFirstAndASecondOneEndsTheAppAsALeaveWould) {
    open(usedSave(3));
    seconds(1);
    frameWith([](Input& input) { input.quitRequest(); });
    EXPECT_EQ(top(), UIPanelType::Exit);
    // The first request only opens the question; the app is not yet to end.
    EXPECT_FALSE(game->quitRequested);
    // Its Sure on the map goes to the title screen; here the player asks again instead.
    game->store().setString(DbKeys::DB_PlayGame, "20200101");
    seconds(1);
    frameWith([](Input& input) { input.quitRequest(); });
    EXPECT_TRUE(game->quitRequested);
    // The old stamp put in the store above differs from sTime, so a match here can only come from
    // the work done by the second request.
    EXPECT_EQ(game->store().getString(DbKeys::DB_PlayGame, ""), game->initGame().sTime)
        << "the save is left as a normal exit leaves it";
}

TEST_F(MapTest, RewardsGoldWithItsFlightAndTheOpenCountCyclesEveryFourCalls) {
    open(usedSave(3));
    seconds(1);
    const int gold = game->user().getGold();
    // Reward type 6 is gold. It is credited at once, while the counter on the map is read only
    // after the flight has ended; an unknown type such as 99 is refused.
    ASSERT_TRUE(map().SendReward(6, 25));
    EXPECT_EQ(game->user().getGold(), gold + 25);
    EXPECT_TRUE(played("reward"));
    EXPECT_NE(current().canvas().root().findChild("GoldFlight"), nullptr);
    seconds(1);
    EXPECT_EQ(current().canvas().root().findChild("GoldFlight"), nullptr);
    EXPECT_EQ(controls().goldText(), std::to_string(gold + 25));
    EXPECT_FALSE(map().SendReward(99, 1));

    std::vector<int> trueOn;
    // With the argument 3 the answer is true once and then false three times, so nine calls give
    // true on 1, 5 and 9.
    for (int call = 1; call <= 9; ++call)
        if (map().GetOpenCount(3))
            trueOn.push_back(call);
    EXPECT_EQ(trueOn, (std::vector<int>{1, 5, 9}));
}

TEST_F(MapTest, TheDrawerTakesNoSecondTapWithinHalfASecondAndTheBoosterPreviewShowsItsTip) {
    open([](SettingsStore& save) {
        usedSave(2)(save);
        save.setInt(DbKeys::DB_SkillOpen_(1), 1);
        save.setInt(DbKeys::DB_SkillOpen_(4), 0);
    });
    seconds(1);
    controls().ToggleDrawer();
    EXPECT_TRUE(controls().drawerOpen());
    seconds(0.3);
    controls().ToggleDrawer();
    EXPECT_TRUE(controls().drawerOpen()) << "too soon";
    seconds(0.3);
    // This tap comes 0.6 s after the first but only 0.3 s after the refused one. It works, so a
    // refused tap does not start the half second anew.
    controls().ToggleDrawer();
    EXPECT_FALSE(controls().drawerOpen());

    MapRewardBtnScript& previews = controls().boosterPreviews();
    EXPECT_TRUE(previews.Shown(3));
    EXPECT_FALSE(previews.Shown(5)) << "already unlocked";
    previews.OnTap(3);
    EXPECT_TRUE(previews.TipShown());
    EXPECT_EQ(previews.TipText(), game->language().GetText("SkillOpenRemark1"));
    // No tap closes the tip: it goes by itself within these three seconds.
    seconds(3);
    EXPECT_FALSE(previews.TipShown());
}

TEST_F(MapTest, OnlyLevelsWithAFileAndAListRowAreOffered) {
    open(offeredToday(30));
    seconds(1);
    EXPECT_TRUE(map().Playable(1));
    // With 30 levels passed, 31 is the current level: playable and shown without its lock.
    EXPECT_TRUE(map().Playable(31));
    EXPECT_FALSE(map().ButtonOf(31)->lock->visible);
    // One past each end of the range 1 to maxLevel is refused, and selecting such a level opens no
    // panel either.
    EXPECT_FALSE(map().Playable(MapController::maxLevel + 1));
    EXPECT_FALSE(map().Playable(0));
    EXPECT_FALSE(map().SelectLevel(MapController::maxLevel + 1));
    EXPECT_EQ(game->ui().GetUICount(), 0);
}

TEST_F(MapTest, TheFreeVideoGivesTheNextCatalogueRewardThenRestsWithItsCountdown) {
    open(offeredToday(12));
    seconds(1);
    LevelSceneUI& ui = controls();
    ASSERT_TRUE(ui.videoButton().interactable);
    EXPECT_FALSE(ui.videoCountdownShown());
    // No video ready: the tap does nothing and arms nothing.
    ui.OnVideoButton();
    EXPECT_TRUE(ads().showing().empty());
    EXPECT_EQ(ui.indexads, 0);

    ads().setReady(true);
    seconds(1);
    ui.OnVideoButton();
    ASSERT_EQ(ads().showing(), (std::vector<std::string>{"AdFree"}));
    // Closed early: no reward, the flag stays armed for the next completion here.
    ASSERT_TRUE(ads().abandon());
    game->frame();
    // No row was paid: the number reads -999 until the first reward and 1 after it.
    EXPECT_EQ(stored(DbKeys::db_AwardCatalogueNumber), -999);
    EXPECT_EQ(ui.indexads, 1);

    const int gold = game->user().getGold();
    seconds(1);
    ui.OnVideoButton();
    ASSERT_TRUE(ads().finish());
    // The completion is acted on by the end of this frame: it disarms the flag, pays the row and
    // starts the rest.
    game->frame();
    EXPECT_EQ(ui.indexads, 0);
    EXPECT_EQ(stored(DbKeys::db_AwardCatalogueNumber), 1);
    EXPECT_EQ(game->user().getGold(), gold + 10) << "row 1: 10 gold";
    EXPECT_TRUE(goldFlying()) << "the coins fly to the map's counter";
    EXPECT_FALSE(ui.videoButton().interactable);
    EXPECT_TRUE(ui.videoCountdownShown());
    EXPECT_EQ(ui.videoCountdown(), "05:00") << "row 1 rests 300 s";
    seconds(1);
    ui.OnVideoButton();
    EXPECT_TRUE(ads().showing().empty()) << "no video while it rests";
}

TEST_F(MapTest, TheFreeVideoCountdownRunsEverySecondAndTheButtonReturnsPastZero) {
    open([](SettingsStore& save) {
        offeredToday(12)(save);
        // The store holds the moment at which the rest ends, not its length, so 30 s from now
        // reads as 00:30.
        save.setInt(DbKeys::db_AdPointTime, static_cast<int>(kNow + 30));
    });
    LevelSceneUI& ui = controls();
    EXPECT_EQ(ui.videoCountdown(), "00:30");
    EXPECT_FALSE(ui.videoButton().interactable);
    // The remaining time comes from the device clock and the display is renewed as frames run. One
    // second of each takes exactly one second off, which shows that seconds() alone does not move
    // the device clock.
    clock->advance(1);
    seconds(1);
    EXPECT_EQ(ui.videoCountdown(), "00:29");
    clock->advance(29);
    seconds(1);
    // After 1 + 29 seconds the end is reached exactly, and the countdown still stands at 00:00.
    // The button comes back only with the next second, when the end has passed.
    EXPECT_EQ(ui.videoCountdown(), "00:00");
    EXPECT_TRUE(ui.videoCountdownShown());
    clock->advance(1);
    seconds(1);
    EXPECT_FALSE(ui.videoCountdownShown());
    EXPECT_TRUE(ui.videoButton().interactable);
}

TEST_F(MapTest, TheBackpackAndMessagesButtonsOpenTheirPanelsAndTheBannerGoesOnTheMap) {
    // The banner has to be up before start-up, so that entering the map is what takes it down;
    // open() would leave no room for that step.
    make(offeredToday(12));
    game->services().ads->showBanner();
    startUp();
    EXPECT_FALSE(game->services().ads->isBannerShown());
    seconds(1);
    controls().button("BackpackButton").click();
    seconds(1);
    EXPECT_EQ(top(), UIPanelType::BeiBao);
    game->ui().ClosePanel(true, false);
    seconds(1);

    // The messages button sits inside the drawer, so the drawer is opened first.
    controls().ToggleDrawer();
    seconds(1);
    controls().button("Drawer/MessageButton").click();
    seconds(1);
    EXPECT_FALSE(controls().drawerOpen()) << "the drawer closes first";
    ASSERT_EQ(top(), UIPanelType::Message);
    Node* text = game->ui().Top()->node().find("bg_ft/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(current().canvas().get<Text>(*text)->text(), game->language().GetText("Message_Empty"));
}

TEST_F(MapTest, GoldOfADailyTaskClaimedOverTheMapFliesToItsCounter) {
    // Task 3 (start five levels) pays 30 gold and is done.
    open([](SettingsStore& save) {
        offeredToday(12)(save);
        save.setInt(DbKeys::DB_ChallengeOpen, 1);
        // Slot 1 is given task 3. Claim(1) below names the slot, while the counter's key names the
        // task.
        save.setInt(DbKeys::DB_ChallengeID(1), 3);
        save.setInt(DbKeys::ChallengeCounter(3, "start"), 5);
    });
    seconds(1);
    const int gold = game->user().getGold();
    ASSERT_EQ(game->tasks().Claim(1).refusal, ChallengeRules::Refusal::None);
    EXPECT_EQ(game->user().getGold(), gold + 30);
    EXPECT_TRUE(goldFlying());
    seconds(1);
    EXPECT_EQ(controls().goldText(), std::to_string(gold + 30));
}

} // namespace
} // namespace sl::test
