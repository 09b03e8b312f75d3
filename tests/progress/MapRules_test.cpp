#include "ProgressFixture.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "progress/MapLayout.h"
#include "progress/MapQueue.h"
#include "progress/MapScroll.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace sl::test {
namespace {

// A point as a pair, so that tests compare and print it.
std::pair<float, float> xy(Vec2 v) {
    return {v.x, v.y};
}

// The 52 places: row r at x = 100 + r, y = 1280 - 20 r (section pixels from the top).
DataTable places(int rows = 52, const std::string& bad = {}) {
    std::string text = "Map places\nkey,x,y,end\n";
    for (int r = 1; r <= rows; ++r)
        text += std::to_string(r) + "," + (r == 7 && !bad.empty() ? bad : std::to_string(100 + r)) + "," +
                std::to_string(1280 - 20 * r) + ",0\n";
    return DataTable::parse(text, "Data/MapBtnConf");
}

TEST(MapLayout, PlacesRepeatEveryFourSectionsAndSectionsCycleFourPictures) {
    const MapLayout layout(places());
    // Level 1 uses row 1, level 52 row 52, level 53 row 1 again, four sections higher.
    EXPECT_EQ(xy(layout.InSection(1)), xy(Vec2{101 - 360, 20}));
    EXPECT_EQ(MapLayout::PlaceOf(52), 52);
    EXPECT_EQ(MapLayout::PlaceOf(53), 1);
    EXPECT_EQ(xy(layout.LevelPoint(53)), xy(Vec2{101 - 360, 20 + 4 * 1280}));
    EXPECT_EQ(xy(layout.LevelPoint(14)), xy(Vec2{114 - 360, 280 + 1280}));
    EXPECT_EQ(MapLayout::SectionOf(13), 0);
    EXPECT_EQ(MapLayout::SectionOf(14), 1);
    const std::vector<std::string> pictures{MapLayout::SectionPicture(0), MapLayout::SectionPicture(1),
                                            MapLayout::SectionPicture(2), MapLayout::SectionPicture(3),
                                            MapLayout::SectionPicture(4)};
    EXPECT_EQ(pictures, (std::vector<std::string>{"Img/map/map1", "Img/map/map2", "Img/map/map3",
                                                  "Img/map/map4", "Img/map/map1"}));
    // The cloud ends the buttons at level 637.
    EXPECT_TRUE(MapLayout::HasButton(637));
    EXPECT_FALSE(MapLayout::HasButton(638));
    EXPECT_TRUE(MapLayout::IsCloud(49));
}

TEST(MapLayout, OpensAtTheBottomBelowLevel7AndOtherwiseJustBelowTheHighestPassedLevel) {
    const MapLayout layout(places());
    const float view = 960;
    EXPECT_FLOAT_EQ(layout.OpeningContentY(0, view), -480);
    EXPECT_FLOAT_EQ(layout.OpeningContentY(6, view), -480);
    // Level 600 is in section 46 at row 28 (y = 1280 - 560): it stands 200 below the middle.
    const float y = layout.OpeningContentY(600, view);
    EXPECT_FLOAT_EQ(layout.LevelPoint(600).y + y, -200);
    EXPECT_FALSE(layout.TopButtonShown(600, y));
    EXPECT_FALSE(layout.TopButtonShown(600, y + 499));
    EXPECT_TRUE(layout.TopButtonShown(600, y + 500));
    EXPECT_TRUE(layout.TopButtonShown(600, MapLayout::MaxContentY(view)));
    // The way back keeps a low level at least 400 up its section.
    EXPECT_FLOAT_EQ(layout.TopButtonTarget(600), -46 * 1280.f - 560 - 200);
    EXPECT_FLOAT_EQ(layout.TopButtonTarget(14), -1280.f - 400 - 200);
}

TEST(MapLayout, ABrokenButtonTableNamesTheTableAndTheRow) {
    try {
        MapLayout layout(places(51));
        FAIL() << "a missing row was taken";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("Data/MapBtnConf: row 52"), std::string::npos)
            << error.what();
    }
    try {
        MapLayout layout(places(52, "12x"));
        FAIL() << "a value that is no number was taken";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("row 7, column x"), std::string::npos) << error.what();
    }
}

class MapQueueTest : public ProgressTest {
  protected:
    MapQueue::Plan plan(MapQueue::Situation now) const { return MapQueue(*db, clock).Make(now); }
};

TEST_F(MapQueueTest, AFirstWinQueuesTheLevelPanelThenTheBoosterNoticeAndTheRatePrompt) {
    struct Case {
        int passed;
        int lockedFlag; // the unlock flag left at 1, or 0
        std::vector<UIPanelType> opening;
        int freeDropsId;
    };
    const std::vector<Case> cases{
        // Level 7 unlocks play1: its notice opens first, the level panel of 8 after it.
        {7, 9, {UIPanelType::FreeDrops, UIPanelType::Play}, 9},
        {11, 2, {UIPanelType::FreeDrops, UIPanelType::Play}, 4},
        {5, 4, {UIPanelType::FreeDrops, UIPanelType::Play}, 2},
        // Flags already cleared by the win: only the level panel.
        {7, 0, {UIPanelType::Play}, 0},
        // Level 3's booster is the win sequence's to announce.
        {3, 1, {UIPanelType::Play}, 0},
        {20, 0, {UIPanelType::RateUs, UIPanelType::Play}, 0},
        {40, 0, {UIPanelType::RateUs, UIPanelType::Play}, 0},
        {80, 0, {UIPanelType::RateUs, UIPanelType::Play}, 0},
        {60, 0, {UIPanelType::Play}, 0},
    };
    for (const Case& c : cases) {
        for (int flag : {1, 2, 3, 4, 5, 9, 10, 11})
            db->SaveDBKey(DbKeys::DB_SkillOpen_(flag), flag == c.lockedFlag ? 1 : 0);
        const MapQueue::Plan made = plan({.newLevel = true, .passed = c.passed});
        EXPECT_EQ(made.OpeningOrder(), c.opening) << "level " << c.passed;
        EXPECT_EQ(made.FreeDropsID, c.freeDropsId) << "level " << c.passed;
        // Planning changes nothing; applying clears the announced booster's flag.
        if (c.freeDropsId != 0) {
            EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(c.lockedFlag)), 1);
            MapQueue(*db, clock).Apply(made);
            EXPECT_EQ(stored(DbKeys::DB_SkillOpen_(c.lockedFlag)), 0);
        }
    }
    // A player who rated is not asked at 20 again, but still at 40.
    db->SaveDBKey(DbKeys::DB_Google_Score, 1);
    EXPECT_EQ(plan({.newLevel = true, .passed = 20}).OpeningOrder(), std::vector{UIPanelType::Play});
    EXPECT_EQ(plan({.newLevel = true, .passed = 40}).list.back(), UIPanelType::RateUs);
}

TEST_F(MapQueueTest, AReplayOpensItsLevelPanelAloneAndTheSignInComesOncePastLevel9) {
    const MapQueue::Plan replay = plan({.passed = 30, .bReplay = true, .iReplay = 12, .IsSignTan = true});
    EXPECT_EQ(replay.replayLevel, 12);
    EXPECT_EQ(replay.OpeningOrder(), std::vector{UIPanelType::Play});
    EXPECT_FALSE(replay.signOffered);

    EXPECT_TRUE(plan({.passed = 9, .IsSignTan = true}).list.empty());
    EXPECT_TRUE(plan({.passed = 10}).list.empty()) << "only the first visit after start-up";
    EXPECT_EQ(plan({.passed = 10, .IsSignTan = true}).OpeningOrder(), std::vector{UIPanelType::Sign});
    // With a new level the sign-in comes first, the level panel after it.
    EXPECT_EQ(plan({.newLevel = true, .passed = 10, .IsSignTan = true}).OpeningOrder(),
              (std::vector{UIPanelType::Sign, UIPanelType::Play}));
    db->SaveDBKey(DbKeys::DB_Sgin_(clock.dayStamp()), 1);
    EXPECT_TRUE(plan({.passed = 10, .IsSignTan = true}).list.empty()) << "offered today already";
}

TEST(MapScroll, FollowsTheFingerCoastsToRestAndSpringsBackFromAnEnd) {
    MapScroll scroll(-10000, -480, 960);
    scroll.JumpTo(-5000);
    scroll.Press();
    for (int i = 0; i < 10; ++i)
        scroll.Drag(-20, 1.0 / 60);
    EXPECT_FLOAT_EQ(scroll.y(), -5200) << "one to one with the finger inside the map";
    scroll.Release();
    scroll.Step(1.0 / 60);
    EXPECT_LT(scroll.y(), -5200) << "thrown on";
    for (int i = 0; i < 600 && !scroll.resting(); ++i)
        scroll.Step(1.0 / 60);
    EXPECT_TRUE(scroll.resting());
    EXPECT_LT(scroll.y(), -5300);
    EXPECT_GT(scroll.y(), -7000) << "friction stops it";

    // Dragged 300 past the bottom end it follows less and less, then comes back on its own.
    scroll.JumpTo(-480);
    scroll.Press();
    for (int i = 0; i < 15; ++i)
        scroll.Drag(20, 1.0 / 60);
    EXPECT_GT(scroll.y(), -480);
    EXPECT_LT(scroll.y(), -480 + 300);
    scroll.Release();
    for (int i = 0; i < 120; ++i)
        scroll.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(scroll.y(), -480);
    EXPECT_TRUE(scroll.resting());

    // Coasting into the top end bounces back to it.
    scroll.JumpTo(-9900);
    scroll.Wheel(2);
    for (int i = 0; i < 300; ++i)
        scroll.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(scroll.y(), -10000);

    // A move asked for arrives on time, clamped to the map.
    scroll.MoveTo(-20000, 0.5);
    for (int i = 0; i < 31; ++i)
        scroll.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(scroll.y(), -10000);
    EXPECT_TRUE(scroll.resting());
}

} // namespace
} // namespace sl::test
