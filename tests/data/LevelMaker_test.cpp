#include "data/GuideFile.h"
#include "data/LevelMaker.h"
#include "data/LevelPlan.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sl {
namespace {

// The key of a level file's cell text ("STONE1#@#0#@#" is "STONE1").
std::string keyOf(const nlohmann::json& cell) {
    const std::string text = cell.get<std::string>();
    return text.substr(0, text.find('#'));
}

// A level that brings in a mechanic runs a tutorial whose first step lifts exactly the cells that
// show it, the board's way up, then points at the goal and ends; its file asks for the tutorial.
TEST(LevelMaker, ALevelBringingInAMechanicShowsItsCellsInItsTutorial) {
    struct Case {
        int level;
        const char* layer;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {21, "obj", {"STONE1"}},    {31, "barrier", {"CO3"}}, {41, "obj", {"STONE2"}},
        {55, "obj", {"GD", "GD2"}}, {26, "sub", {"X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const LevelMaker::Made made = LevelMaker::Make(LevelPlan::For(c.level, 2027), 0);
        const nlohmann::json level = nlohmann::json::parse(made.text);
        EXPECT_EQ(level.value("isOpenGuide", ""), "1");
        const nlohmann::json& rows = level["board"][c.layer];
        const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
        const GuideFile guide = GuideFile::Parse(made.guide, "lv.json", Size{width, height});
        ASSERT_EQ(guide.guideListCount, 3);
        const Grid<int>& lifted = guide.guideList[0].guideCandy;
        ASSERT_FALSE(lifted.empty());
        int shown = 0;
        for (int r = 0; r < height; ++r)
            for (int col = 0; col < width; ++col) {
                const std::string key = keyOf(rows[static_cast<std::size_t>(height - 1 - r)][col]);
                const bool shows = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
                EXPECT_EQ(lifted.at(r, col) > 0, shows) << "board row " << r << ", column " << col;
                shown += shows ? 1 : 0;
            }
        EXPECT_GT(shown, 0);
        EXPECT_EQ(guide.guideList[0].sText, "Guide_" + std::to_string(c.level) + "_1");
        EXPECT_EQ(guide.guideList[1].SpecialUI, "TASK");
        EXPECT_EQ(guide.guideList[2].SpecialUI, "END");
    }
    const LevelMaker::Made plain = LevelMaker::Make(LevelPlan::For(22, 2027), 0);
    EXPECT_TRUE(plain.guide.empty());
    EXPECT_FALSE(nlohmann::json::parse(plain.text).contains("isOpenGuide"));
}

} // namespace
} // namespace sl
