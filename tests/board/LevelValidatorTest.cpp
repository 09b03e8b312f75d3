// The level validator: each broken level prints the one line that says what and where, and the
// shipped levels print none.
#include "board/LevelValidator.h"

#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sl {
namespace {

using Json = nlohmann::ordered_json;

// Each test gets its own freshly loaded set of game tables. The tests feed level text through
// lines(), so they compare exactly what a user of the validator would read, not the fault objects
// behind it.
class LevelValidatorTest : public ::testing::Test {
  protected:
    LevelValidatorTest() : resources(SUGARLANE_TEST_DATA_DIR), tables(resources) {
        // The level is set through the class, not an object, so it holds for the whole test
        // process until the destructor sets it again.
        Log::setLevel("off");
        tables.LocalStaticLoadData();
    }
    // Sets "info" outright instead of the level found at the start, so a test that runs after this
    // fixture logs at "info".
    ~LevelValidatorTest() override { Log::setLevel("info"); }

    // The file name is part of the input: it heads each printed line and picks the map row and the
    // guide a level is checked against. The default "t.json" has neither, which keeps those checks
    // out of the way of the other cases.
    std::vector<std::string> lines(const std::string& text, const std::string& file = "t.json") {
        std::vector<std::string> out;
        // Before C++23 the loop keeps only the result of Check alive, not the temporary validator,
        // so the faults must not point back into it.
        for (const LevelFault& fault : LevelValidator(tables).Check(text, file))
            out.push_back(fault.Text());
        return out;
    }

    // Must stay declared before tables: members are built in this order, and tables is built from
    // resources.
    Resources resources;
    DataManager tables;
};

// A 5 × 4 level of open cells with random pieces (file rows top first), one goal of red candies.
Json plainLevel() {
    // Fills a whole layer with one cell text, four rows of five. The size is fixed here, so it has
    // to change together with visibleSize below.
    auto layer = [](const char* cell) {
        return Json::array(
            {Json::array({cell, cell, cell, cell, cell}), Json::array({cell, cell, cell, cell, cell}),
             Json::array({cell, cell, cell, cell, cell}), Json::array({cell, cell, cell, cell, cell})});
    };
    // The keys keep the spelling the faults print, "levelTpye" included. The values have to pass
    // all checks at once: the three star scores rise, and the 20 moves and the candy goal agree
    // with map row "1_1", so the same level can also be checked under the name levels/lv1_1.json.
    return Json{{"name", 1},
                {"Objective",
                 {{"imove", 20},
                  {"levelTpye", 1},
                  {"target", Json::array({{{"A", 10}}})},
                  {"targetPeople", {{"A", "cow"}}},
                  {"RemainMoveChangeSkill", {{"V_SKILL", 1}}}}},
                {"levelMasteryScore1", 100},
                {"levelMasteryScore2", 200},
                {"levelMasteryScore3", 300},
                {"iPandaScore", 100},
                {"gemSpawnChance", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}},
                {"board",
                 {{"visibleSize", {{"width", 5}, {"height", 4}}},
                  {"sub", layer("X#@#0#@#")},
                  {"obj", layer("@#@#0#@#")},
                  {"top", layer("@#0#0#")},
                  {"ice", layer("X#0#N#")},
                  {"transfer", layer("N#0#")},
                  {"barrier", layer("N#0#")}}}};
}

// The baseline for the table below: if the unbroken level printed a line, it would turn up in the
// cases there too.
TEST_F(LevelValidatorTest, APlainLevelHasNoFault) {
    EXPECT_EQ(lines(plainLevel().dump()), std::vector<std::string>{});
}

// Each case breaks a fresh plain level in one way, and the whole output must equal one line. A
// break that sets off a second fault therefore fails, which is why some cases change several cells
// to keep the rest of the level sound.
TEST_F(LevelValidatorTest, EachBrokenLevelPrintsTheLineThatSaysWhatAndWhere) {
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        std::string line;
        // Left at the default by the cases that need no map row; the last two name lv1_1 to bring
        // in row "1_1".
        std::string file = "t.json";
    };
    // The return type has to be spelled out: without it the lambda would return a copy, and the
    // assignments in the cases would be lost. Row and column count as in the file and in the
    // printed faults, with row 0 on top.
    auto cell = [](Json& level, const char* layer, int row, int col) -> Json& {
        return level["board"][layer][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    };
    const std::vector<Case> cases{
        {"a cell kind no table has", [&](Json& l) { cell(l, "sub", 1, 2) = "Q#@#0#@#"; },
         R"(t.json:sub:1:2: cell "Q#@#0#@#": key "Q" is not in GameSub)"},
        {"a move count in words", [](Json& l) { l["Objective"]["imove"] = "ten"; },
         "t.json: Objective.imove: expected a whole number, found string"},
        {"no board", [](Json& l) { l.erase("board"); }, "t.json: board: missing"},
        {"a level kind the game does not know", [](Json& l) { l["Objective"]["levelTpye"] = 7; },
         "t.json: Objective.levelTpye: must be 1 (goals), 2 (friends' treats), 3 (boss) or 4 (floor cover), "
         "found 7, which plays as 1"},
        {"star scores that fall", [](Json& l) { l["levelMasteryScore3"] = 150; },
         "t.json: levelMasteryScore3: must be above levelMasteryScore2 (200), found 150"},
        {"an animal the goals do not know", [](Json& l) { l["Objective"]["targetPeople"]["A"] = "cat"; },
         "t.json: Objective.targetPeople.A: \"cat\" is none of the goal animals (cow, dog, elephant, "
         "leopard, "
         "penguin, hippo, eagle, crocodile, owl, sloth), so a cow carries the goal"},
        {"a goal no piece ever brings",
         [](Json& l) {
             // Replaces the whole first goal entry, so the A goal is gone. The spawn keys are A to
             // D and no cell holds E, so nothing can supply it.
             l["Objective"]["target"][0] = {{"E", 5}};
         },
         "t.json: Objective.target[0].E: goal \"E\" can never be met: nothing on the board, in the spawn "
         "keys, the scripted drops or the refill becomes it"},
        {"cakes without a plate",
         [](Json& l) {
             l["Objective"]["target"][0] = {{"DG", 2}};
         },
         "t.json: Objective.target[0].DG: cakes are served on a cake plate (top \"S\"), and the board has "
         "none"},
        {"a portal exit without its entrance", [&](Json& l) { cell(l, "top", 2, 3) = "O#4#0#"; },
         "t.json:top:2:3: portal exit 4 has no entrance 4"},
        {"a conveyor that runs off the board", [&](Json& l) { cell(l, "transfer", 3, 4) = "LHLR#1#"; },
         "t.json:transfer:3:4: the conveyor from row 3, column 4 leaves the board here"},
        {"a pipe that stops before its end",
         [&](Json& l) {
             // The path starts at 0:0 and goes on through 0:1. The next cell, 0:2, is still plain,
             // so the fault names that cell and gives the start in its text.
             cell(l, "transfer", 0, 0) = "JR#1#";
             cell(l, "transfer", 0, 1) = "JR#0#";
         },
         "t.json:transfer:0:2: the pipe from row 0, column 0 leaves its path here before its end cell"},
        {"a path piece outside any path", [&](Json& l) { cell(l, "transfer", 1, 1) = "JD#0#"; },
         "t.json:transfer:1:1: pipe piece \"JD\" lies on no path from a start cell"},
        {"a cookie tile of two layers under a row no piece passes",
         [&](Json& l) {
             // Row 1 is closed from side to side, so nothing falls from row 0 to the rows beneath.
             // The tile at 3:0 has two layers, but the one piece on it can be cleared only once.
             l["Objective"]["target"][0] = {{"CO1", 1}};
             for (int c = 0; c < 5; ++c)
                 cell(l, "sub", 1, c) = "N#@#0#@#";
             cell(l, "barrier", 3, 0) = "CO2#0#";
         },
         "t.json:barrier:3:0: ground layer \"CO2\" is cleared for goal \"CO1\", but no piece reaches this "
         "cell "
         "again once its piece is gone"},
        {"more cookie tiles asked for than the board holds",
         [&](Json& l) {
             // Tiles are counted, not layers: the CO2 and the CO1 make 2, although their layers
             // add up to 3 and would meet the goal.
             l["Objective"]["target"][0] = {{"CO1", 3}};
             cell(l, "barrier", 0, 0) = "CO2#0#";
             cell(l, "barrier", 0, 1) = "CO1#0#";
         },
         "t.json: Objective.target[0].CO1: goal asks for 3 of \"CO1\", and the board holds 2"},
        {"more ice creams asked for than are buried",
         [&](Json& l) {
             // One ice cream lies under a cookie tile at 1:1, so the count falls short by one.
             l["Objective"]["target"][0] = {{"ICE1", 2}};
             cell(l, "ice", 1, 1) = "ICE1#0#N#";
             cell(l, "barrier", 1, 1) = "CO1#0#";
         },
         "t.json: Objective.target[0].ICE1: the goals ask for 2 buried objects, and the board holds 1"},
        {"one spawn colour, so every fill makes lines",
         [](Json& l) {
             // With a single colour, three neighbouring cells in a row always match, so the search
             // for a first fill has to give up.
             l["gemSpawnChance"] = {{"A", 1}};
         },
         "t.json: first fill: no arrangement of the spawn keys avoids ready-made lines and leaves a move "
         "(1001 "
         "plans tried)"},
        {"a move count the map does not show", [](Json& l) { l["Objective"]["imove"] = 19; },
         "levels/lv1_1.json: LevelSelect: row \"1_1\" gives 20 moves, the file's Objective.imove 19",
         "levels/lv1_1.json"},
        {"a goal kind the map does not show",
         [](Json& l) {
             // The goal and its tile are added together, so the level can be won and only the
             // mismatch with the map is left to report.
             l["Objective"]["target"][0] = {{"CO1", 1}};
             l["board"]["barrier"][0][0] = "CO1#0#";
         },
         "levels/lv1_1.json: LevelSelect: row \"1_1\" gives type 1 (collect candies), the file's level kind "
         "and goals make type 2 (clear cookie tiles)",
         "levels/lv1_1.json"},
    };
    for (const Case& c : cases) {
        Json level = plainLevel();
        c.breakIt(level);
        // The level goes through dump(), so the validator parses text just as it does for a file
        // on disk.
        EXPECT_EQ(lines(level.dump(), c.file), std::vector<std::string>{c.line}) << c.what;
    }
}

// A level that runs a tutorial needs its guide, and a guide that fits its board.
TEST_F(LevelValidatorTest, ATutorialLevelNeedsAGuideThatFitsItsBoard) {
    Json level = plainLevel();
    level["isOpenGuide"] = "1";
    // Looks for a part of a line among all lines, because a made-up level under a shipped name may
    // print other faults as well.
    auto has = [](const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    const std::vector<std::string> missing = lines(level.dump(), "levels/lv921.json");
    EXPECT_TRUE(has(missing,
                    "levels/lv921.json: isOpenGuide: the level runs a guided tutorial, and there is no "
                    "guide file Data/guide/lv921"))
        << ::testing::PrintToString(missing);
    // Level 5's guide masks a board of 8 × 9, not this one of 5 × 4.
    const std::vector<std::string> misfit = lines(level.dump(), "levels/lv5_1.json");
    // The guide is found by the name without its "_1" ending: lv5_1 leads to guide/lv5.
    EXPECT_TRUE(has(misfit, "guide/lv5")) << ::testing::PrintToString(misfit);
    // The counterpart: the same board under the same name prints nothing about a guide once the
    // flag is gone.
    level.erase("isOpenGuide");
    EXPECT_FALSE(has(lines(level.dump(), "levels/lv5_1.json"), "guide"));
}

TEST_F(LevelValidatorTest, TheShippedLevelsHaveNoFault) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(SUGARLANE_TEST_DATA_DIR) / "Data" / "level")) {
        // Counted so that an empty folder fails the test below instead of passing without a single
        // check.
        ++files;
        const std::string file = entry.path().string();
        EXPECT_EQ(lines(Resources::readFile(file, Resources::kLevelFileLimit), file),
                  std::vector<std::string>{});
    }
    EXPECT_GT(files, 0u);
}

} // namespace
} // namespace sl
