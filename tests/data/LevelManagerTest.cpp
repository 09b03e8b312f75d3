/*
 * Checks how level files are chosen, read, validated and turned into the state a level starts
 * with. The fixture gives each test fresh tables, an in-memory store and a hand-set clock, then
 * passes JSON text to LevelManager, which also reads the level number and writes results through
 * the shared DataManager and store. Tests take a small valid level, change a copy and load it, or
 * let LoadLevelData find a shipped file by number. Since the number is read during loading, it
 * must be set beforehand. Bad levels must throw DataError naming file and place, and leave the
 * earlier level's data in place.
 */
#include "data/LevelManager.h"

#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sl {
namespace {

using Json = nlohmann::ordered_json;

// A fresh run: the shipped tables, an empty store, a clock standing at 2026-01-01.
class LevelLoading : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, not in the order listed here: data needs
    // resources, and levels needs data, the store, the clock and random. Moving a declaration can
    // hand a constructor an object that doesn't exist yet.
    LevelLoading()
        : resources(SUGARLANE_TEST_DATA_DIR), data(resources), store(SettingsStore::openInMemory()),
          levels(data, *store, clock, random) {
        // Loads the static tables before any test body runs; tests read them straight from data,
        // as with dDataLevel1_1.
        data.LocalStaticLoadData();
    }

    // A small valid level: two rows by three columns, every layer filled in.
    static Json smallLevel() {
        // Returns a new document on each call, so a test can spoil its copy freely. Every key is a
        // valid one, and cells differ between the two rows so that a missing row flip shows. Tests
        // that change the board size must change all six layers with it, or the layer check fails
        // as well.
        return Json::parse(R"({
            "name": 7,
            "Objective": {"imove": 20, "levelTpye": 1, "target": [{"A": 10, "B": 5}, {"PDB": 3}],
                          "targetPeople": {"A": "dog", "B": "unicorn"},
                          "RemainMoveChangeSkill": {"V_SKILL": 30, "X_5_SKILL": 80}},
            "levelMasteryScore1": 100, "levelMasteryScore2": 200, "levelMasteryScore3": 300,
            "iPandaScore": 50,
            "gemSpawnChance": {"C": 1, "A": 4, "B": 1},
            "board": {
                "visibleSize": {"width": 3, "height": 2},
                "sub": [["X#@#0#@#", "N#@#0#@#", "K#@#0#@#"], ["X#@#0#@#", "X#@#0#@#", "X#@#0#@#"]],
                "obj": [["A#1#0#@#", "@#@#0#@#", "@#@#0#G#"], ["B#@#0#@#", "C#@#0#D#", "@#@#0#@#"]],
                "top": [["@#0#0#", "@#0#0#", "SZ1#0#1001#"], ["I#2#0#", "@#0#0#", "@#0#0#"]],
                "ice": [["ICE2V#0#N#", "X#0#N#", "X#0#N#"], ["ICE2V#1#N#", "X#0#N#", "X#0#N#"]],
                "transfer": [["N#0#", "N#0#", "N#0#"], ["LHLR#1#", "LHLR#0#", "LHLR#2#"]],
                "barrier": [["CO1#0#", "N#0#", "N#0#"], ["CO2#0#", "PDB#0#", "N#0#"]]
            }
        })");
    }

    // The level number travels through data, not through the text, so a test can load the same
    // level as number 6 or 7. The second argument of LoadLevelText is the name that a DataError
    // reports as its file.
    void load(const Json& level, int number = 7) {
        data.iSelectNowLv = number;
        // Json is the ordered kind, so dump() keeps the keys in the order written. The plain kind
        // would sort C, A, B into A, B, C and defeat the check on spawn order.
        levels.LoadLevelText(level.dump(), "Data/level/test");
    }

    Resources resources;
    DataManager data;
    std::unique_ptr<SettingsStore> store;
    ManualDeviceClock clock;
    Random random{7};
    LevelManager levels;
};

TEST_F(LevelLoading, ReadsEveryFieldAndFlipsTheRows) {
    load(smallLevel());
    EXPECT_TRUE(levels.isNetLoadOver);
    // The file gives the name as the number 7, and it is kept as text; dJsonData at the end of the
    // test still holds the number.
    EXPECT_EQ(levels.LevelName, "7");
    EXPECT_EQ(levels.iLevelIndex, 7);
    EXPECT_EQ(levels.iConfigMove, 20);
    EXPECT_EQ(levels.iNowMove, 20);
    EXPECT_EQ(levels.ilevelMove, 20);
    EXPECT_EQ(levels.levelTpye, LevelsType::COMMON);
    EXPECT_FALSE(levels.bDIBAN);
    EXPECT_TRUE(levels.bLose);
    // The two objects in the target array are joined into one list in file order. iAllTarget is
    // then the number of goals, 3, and not the sum of their amounts, 18.
    EXPECT_EQ(levels.ObjTarget, (std::vector<LevelObject>{{"A", 10}, {"B", 5}, {"PDB", 3}}));
    EXPECT_EQ(levels.iAllTarget, 3);
    EXPECT_FALSE(levels.isSingleRoom);
    // The names in the file and the enumerators don't all match: "unicorn" maps to cow, and below
    // "X_5_SKILL" maps to C_5_SKILL.
    EXPECT_EQ(levels.ObjTargetPeople,
              (std::vector<LevelObjectPeople>{{"A", SpritePeopleType::dog}, {"B", SpritePeopleType::cow}}));
    EXPECT_EQ(levels.RemainMoveChangeSkill,
              (std::vector<LevelMoveChangeSkill>{{SkillType::V_SKILL, 30}, {SkillType::C_5_SKILL, 80}}));
    EXPECT_EQ(levels.levelMasteryScore3, 300);
    EXPECT_EQ(levels.iPandaScore, 50);
    // Spawn keys keep file order, not key order.
    EXPECT_EQ(levels.gemSpawnChance, (std::vector<LevelObject>{{"C", 1}, {"A", 4}, {"B", 1}}));
    // The file names three spawn keys, yet this list has six entries, and F, which the file leaves
    // out, still gets a weight of 1.
    ASSERT_EQ(levels.gemSpawnChanceAll.size(), 6u);
    EXPECT_EQ(levels.gemSpawnChanceAll.back(), (LevelObject{"F", 1}));

    EXPECT_EQ(levels.GribVisibleSize, (Size{3, 2}));
    // The file's first row is the upper board row.
    EXPECT_EQ(levels.obj.at(1, 0), "A#1#0#@#");
    EXPECT_EQ(levels.obj.at(0, 0), "B#@#0#@#");
    // This is the middle cell of the file's first row. Reading one cell from each layer shows that
    // all six are flipped the same way.
    EXPECT_EQ(levels.sub.at(1, 1), "N#@#0#@#");
    EXPECT_EQ(levels.top.at(1, 2), "SZ1#0#1001#");
    EXPECT_EQ(levels.ice.at(0, 0), "ICE2V#1#N#");
    EXPECT_EQ(levels.transfer.at(0, 2), "LHLR#2#");
    EXPECT_EQ(levels.barrier.at(1, 0), "CO1#0#");
    EXPECT_EQ(levels.dJsonData["name"], 7);
}

// The same document is changed step by step and loaded again by the same manager, so each load
// must also clear what the last one set: bDIBAN goes from true back to false, and the boss level
// empties ObjTarget.
TEST_F(LevelLoading, LevelKindsDecideWhichGoalsAreRead) {
    Json level = smallLevel();
    level["Objective"]["target"] = Json::parse(R"([{"PDB": 40}])");
    level["Objective"]["levelTpye"] = 4;
    load(level);
    EXPECT_EQ(levels.levelTpye, LevelsType::COMMON);
    EXPECT_TRUE(levels.bDIBAN);
    EXPECT_TRUE(levels.isSingleRoom);

    level["Objective"]["levelTpye"] = 9; // any other kind plays as a common level
    load(level);
    EXPECT_EQ(levels.levelTpye, LevelsType::COMMON);
    EXPECT_FALSE(levels.bDIBAN);

    level["Objective"]["levelTpye"] = 2;
    // targetPeople may be absent. The pairs from the earlier loads must be gone afterwards, not
    // carried over.
    level["Objective"].erase("targetPeople");
    load(level);
    EXPECT_EQ(levels.levelTpye, LevelsType::TIGER);
    EXPECT_EQ(levels.ObjTarget.size(), 1u);
    EXPECT_TRUE(levels.ObjTargetPeople.empty());

    // A boss level never reads target or targetPeople, not even to check them.
    level["Objective"]["levelTpye"] = 3;
    level["Objective"]["target"] = "not read";
    level["Objective"]["wolfHp"] = 60;
    level["Objective"]["wolfbout"] = 4;
    // The JSON library reads a braced list of pairs that each start with a string as an object, so
    // this is {"B": 3} and not an array.
    level["Objective"]["wolfskill"] = {{"B", 3}};
    level["Objective"]["wolftarget"] = {{"D", 30}, {"B", 20}};
    load(level);
    EXPECT_EQ(levels.levelTpye, LevelsType::WOLF);
    EXPECT_EQ(levels.wolfHp, 60);
    EXPECT_EQ(levels.wolfbout, 4);
    EXPECT_EQ(levels.ObjWolfSkill, (std::vector<LevelObject>{{"B", 3}}));
    EXPECT_EQ(levels.ObjWolfTarget, (std::vector<LevelObject>{{"D", 30}, {"B", 20}}));
    EXPECT_TRUE(levels.ObjTarget.empty());
    EXPECT_EQ(levels.iAllTarget, 0);
    EXPECT_FALSE(levels.isSingleRoom);
}

// Every field is first set to something other than its starting value, so a field the load forgets
// to reset is caught. The level is loaded twice to show that the callback and the daily counter go
// up once per load.
TEST_F(LevelLoading, ResetsTheLevelStateAndCountsTheDaysLevels) {
    int resets = 0;
    levels.onResetLevelState = [&] { ++resets; };
    data.isPanda = data.NowPanda = data.bRateUsUIOpen = data.bLoseTip = true;
    data.iPandaCount = 2;
    levels.LevelScore = 999;
    levels.iStarResult = 3;
    levels.bBuySetupOne = 2;
    levels.bPowerFlag = false;
    levels.ifiveadd = 1;
    load(smallLevel());
    load(smallLevel());
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(data.isPanda || data.NowPanda || data.bRateUsUIOpen || data.bLoseTip);
    EXPECT_EQ(data.iPandaCount, 0);
    // The cleared value is -1 and not 0.
    EXPECT_EQ(data.SkillRow, -1);
    EXPECT_EQ(levels.LevelScore, 0);
    EXPECT_EQ(levels.iStarResult, 0);
    EXPECT_EQ(levels.bBuySetupOne, 0);
    // Unlike the other flags here, this one starts a level as true, which is why the test sets it
    // to false beforehand.
    EXPECT_TRUE(levels.bPowerFlag);
    EXPECT_EQ(levels.ifiveadd, 0);
    // The counter's key ends in the clock's date, 20260101, so each day has its own count. The
    // default of 0 would show that nothing was stored.
    EXPECT_EQ(store->getInt("FB_levelnum20260101", 0), 2);
}

TEST_F(LevelLoading, RetryHelpCountsInTheMovesLeftButNotInTheMovesGranted) {
    // Stands in for the real help and adds 3 moves. It has to run after iNowMove is filled from
    // the file: 20 + 3 gives 23, while an earlier call would be overwritten. ilevelMove stays at
    // the 20 the file grants.
    levels.applyRetryHelp = [&] { levels.iNowMove += 3; };
    store->setInt("FB_isreplay", 1);
    // Level 6 is the last one passed, so level 7 counts as a replay and level 6 does not.
    store->setInt("DB_iNowPassLevelID", 6);
    load(smallLevel(), 7);
    EXPECT_TRUE(data.isreplay);
    EXPECT_EQ(levels.iNowMove, 23);
    EXPECT_EQ(levels.ilevelMove, 20);

    // A level already passed is no replay.
    load(smallLevel(), 6);
    EXPECT_FALSE(data.isreplay);
    EXPECT_EQ(levels.iNowMove, 20);
}

struct FileChoice {
    int level;
    int levelType;
    const char* file;
};

// Joins the fixture with gtest's parameter support, so each FileChoice runs as its own test with a
// fresh store.
class LevelFileChoice : public LevelLoading, public ::testing::WithParamInterface<FileChoice> {};

TEST_P(LevelFileChoice, PicksTheVariantByLevelAndStoredType) {
    store->setInt("DB_Level_Type", GetParam().levelType);
    EXPECT_EQ(levels.LevelFileName(GetParam().level), GetParam().file);
    // The store began empty, so this 2 was written by LevelFileName itself, whichever level and
    // type were asked for.
    EXPECT_EQ(store->getInt("DB_Level_10_Type", 0), 2);
}

// The cases sit on both sides of each limit. With type 1 the "_1" ending stops between 25 and 26;
// with type 2 level 26 and level 100 have it, and 101 does not.
INSTANTIATE_TEST_SUITE_P(Levels, LevelFileChoice,
                         ::testing::Values(FileChoice{7, 1, "lv7_1"}, FileChoice{25, 1, "lv25_1"},
                                           FileChoice{26, 1, "lv26"}, FileChoice{26, 2, "lv26_1"},
                                           FileChoice{100, 2, "lv100_1"}, FileChoice{101, 2, "lv101"},
                                           FileChoice{150, 1, "lv150"}));

// With nothing stored, the first call must draw a type and store it. Later calls have to reuse it,
// or a player could meet a different variant of the same level at each try.
TEST_F(LevelLoading, AnUnsetLevelTypeIsDrawnOnce) {
    std::string first = levels.LevelFileName(50);
    int drawn = store->getInt("DB_Level_Type", 0);
    EXPECT_TRUE(drawn == 1 || drawn == 2);
    // Both outcomes are accepted, but the file name must agree with the type that was stored.
    EXPECT_EQ(first, drawn == 2 ? "lv50_1" : "lv50");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(levels.LevelFileName(50), first);
}

TEST_F(LevelLoading, FirstLevelsGetTheirScriptedDrops) {
    data.iSelectNowLv = 1;
    levels.LoadLevelData();
    EXPECT_EQ(levels.LevelName, "1");
    // Row n of Level1_1 feeds list n, first entry first.
    std::string column1 = data.dDataLevel1_1.get("1", "col");
    // Stops the test before front(), which is undefined on an empty deque.
    ASSERT_FALSE(data.level1.empty());
    // With no bar, find returns npos and substr gives the whole text, so a single entry is handled
    // too. For "A|B|C" the front is A, and two bars mean three entries.
    EXPECT_EQ(data.level1.front(), column1.substr(0, column1.find('|')));
    EXPECT_EQ(data.level1.size(),
              static_cast<std::size_t>(std::count(column1.begin(), column1.end(), '|') + 1));
    EXPECT_TRUE(data.level8.empty()); // level 1 is seven columns wide

    // Level 1 has just filled the lists, so finding all nine empty shows that loading level 3
    // clears the old drops.
    data.iSelectNowLv = 3;
    levels.LoadLevelData();
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(data.levelList(i)->empty()) << i;

    levels.duquLevel("5"); // only the four scripted tables exist
    EXPECT_TRUE(data.level1.empty());
    levels.SaveListLevel("A|B||C", 2);
    // The empty entry between the two bars is kept as its own drop, so later entries don't move
    // up.
    EXPECT_EQ(data.level2, (std::deque<std::string>{"A", "B", "", "C"}));
    // Lists are numbered 1 to 9. Nothing is checked afterwards: the call only has to return
    // without throwing or crashing.
    levels.SaveListLevel("A", 10);
}

// A cell is a row of fields, each closed by "#", and every getter picks one by position. In
// "A#7#0#B#" the key is A, the created skill 7, the picture 0 and the created piece B.
TEST_F(LevelLoading, CellFieldsAndPlacedSpecials) {
    EXPECT_EQ(LevelManager::GetObjKeyByID("A#7#0#B#"), "A");
    EXPECT_EQ(LevelManager::GetObjCreateSkillByID("A#7#0#B#"), "7");
    EXPECT_EQ(LevelManager::GetObjPicByID("QP#@#3#@#"), "3");
    EXPECT_EQ(LevelManager::GetObjCreateCandy("@#@#0#G#"), "G");
    EXPECT_EQ(LevelManager::GetSubKeyByID("N#@#0#@#"), "N");
    EXPECT_EQ(LevelManager::GetTopKeyByID("I#4#0#"), "I");
    EXPECT_EQ(LevelManager::GetTopIndexByID("I#4#0#"), "4");
    EXPECT_EQ(LevelManager::GetTopTransferByID("SZ2#0#0110#"), "0110");
    // The third field is absent here, and the result is an empty text rather than an error.
    EXPECT_EQ(LevelManager::GetTopTransferByID("SZ2#0"), "");

    using C = CreateSkillType;
    // Ids match only as a whole: "7" gives C_SKILL but "7x" gives NONE, as do unlisted numbers,
    // "@" and the empty text.
    const std::vector<std::pair<std::string, C>> ids{{"1", C::H_SKILL}, {"2", C::V_SKILL}, {"3", C::L_SKILL},
                                                     {"4", C::T_SKILL}, {"5", C::NONE},    {"6", C::NONE},
                                                     {"7", C::C_SKILL}, {"8", C::NONE},    {"@", C::NONE},
                                                     {"", C::NONE},     {"7x", C::NONE}};
    for (const auto& [id, want] : ids)
        EXPECT_EQ(LevelManager::GetCreateSkillTypeForID(id), want) << id;
}

// One way to spoil the small level. name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. place must equal the error's place exactly, while
// problem need only occur somewhere in the message.
struct BadLevel {
    const char* name;
    std::function<void(Json&)> spoil;
    std::string place;
    std::string problem;
};

// Makes the small level a boss level with these hit points and goals.
void makeBoss(Json& level, int wolfHp, const char* wolftarget) {
    // A reference into the caller's document, so the changes below take effect there. target stays
    // as it was, since a boss level doesn't read it.
    Json& objective = level["Objective"];
    objective["levelTpye"] = 3;
    objective["wolfHp"] = wolfHp;
    objective["wolfbout"] = 4;
    objective["wolfskill"] = Json::parse(R"({"CO1": 2})");
    objective["wolftarget"] = Json::parse(wolftarget);
}

class BadLevels : public LevelLoading, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevels, AreDataErrorsThatLeaveThePreviousLevelAlone) {
    load(smallLevel());
    // The spoiled level is named 7 as well, so the name is changed by hand; otherwise a load that
    // failed after writing the name would go unseen.
    levels.LevelName = "previous";
    Json level = smallLevel();
    GetParam().spoil(level);
    try {
        // A successful load would reach FAIL, which returns from the test, so the checks below run
        // only after a DataError has been caught.
        load(level);
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "Data/level/test");
        EXPECT_EQ(e.place(), GetParam().place);
        EXPECT_NE(std::string(e.what()).find(GetParam().problem), std::string::npos) << e.what();
    }
    // The first load left this true, so a failing load must set it back to false even though it
    // leaves the level's data alone.
    EXPECT_FALSE(levels.isNetLoadOver);
    EXPECT_EQ(levels.LevelName, "previous");
    EXPECT_EQ(levels.obj.at(1, 0), "A#1#0#@#");
}

// Each case breaks one rule, so the place and message can only come from that rule. The boss goals
// that add up to 1200000000 would still fit an int, so the limit on the sum lies lower than the
// type's own. The last argument turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Levels, BadLevels,
    ::testing::Values(
        BadLevel{"MissingKey", [](Json& j) { j["Objective"].erase("imove"); }, "Objective.imove", "missing"},
        BadLevel{"MissingBoard", [](Json& j) { j.erase("board"); }, "board", "missing"},
        BadLevel{"WrongType", [](Json& j) { j["levelMasteryScore1"] = "100"; }, "levelMasteryScore1",
                 "whole number"},
        BadLevel{"FractionalMoves", [](Json& j) { j["Objective"]["imove"] = 20.5; }, "Objective.imove",
                 "whole number"},
        BadLevel{"HugeNumber", [](Json& j) { j["iPandaScore"] = 5000000000LL; }, "iPandaScore", "too large"},
        BadLevel{"ShortLayer", [](Json& j) { j["board"]["top"].erase(1); }, "board.top", "1 rows"},
        BadLevel{"ShortRow", [](Json& j) { j["board"]["obj"][1].erase(2); }, "board.obj[1]", "2 cells"},
        BadLevel{"HugeWidth", [](Json& j) { j["board"]["visibleSize"]["width"] = 2000000000; },
                 "board.visibleSize.width", "from 1 to 16"},
        // The layers agree with the size, so only the size itself is wrong.
        BadLevel{"SeventeenRows",
                 [](Json& j) {
                     j["board"]["visibleSize"]["height"] = 17;
                     // Adds copies of the first row for rows 2 to 16, which takes every layer from
                     // 2 rows to 17.
                     for (const char* layer : {"sub", "obj", "top", "ice", "transfer", "barrier"})
                         for (int r = 2; r < 17; ++r)
                             j["board"][layer].push_back(j["board"][layer][0]);
                 },
                 "board.visibleSize.height", "from 1 to 16"},
        BadLevel{"NoMoves", [](Json& j) { j["Objective"]["imove"] = 0; }, "Objective.imove", "found 0"},
        BadLevel{"NegativeMoves", [](Json& j) { j["Objective"]["imove"] = -1; }, "Objective.imove",
                 "from 1 to 1000000000"},
        BadLevel{"NoGoals", [](Json& j) { j["Objective"]["target"] = Json::array(); }, "Objective.target",
                 "names no goal"},
        BadLevel{"EmptyGoalObjects", [](Json& j) { j["Objective"]["target"] = Json::parse("[{}, {}]"); },
                 "Objective.target", "names no goal"},
        BadLevel{"AllGoalsZero",
                 [](Json& j) { j["Objective"]["target"] = Json::parse(R"([{"A": 0, "B": 0}, {"PDB": 0}])"); },
                 "Objective.target", "every goal is 0"},
        BadLevel{"NegativeGoal", [](Json& j) { j["Objective"]["target"][0]["B"] = -5; },
                 "Objective.target[0].B", "found -5"},
        BadLevel{"GoalsOverflowTogether",
                 [](Json& j) {
                     // Each goal passes by itself, as the error is placed on the whole list. The
                     // sum, 3000000000, is beyond what a 32-bit int holds, so it must be added up
                     // in a wider type to be reported correctly.
                     j["Objective"]["target"] =
                         Json::parse(R"([{"A": 1000000000, "B": 1000000000}, {"PDB": 1000000000}])");
                 },
                 "Objective.target", "add up to 3000000000"},
        BadLevel{"BossWithoutHitPoints", [](Json& j) { makeBoss(j, 0, R"({"A": 30})"); }, "Objective.wolfHp",
                 "found 0"},
        BadLevel{"BossGoalsOverflowTogether",
                 [](Json& j) { makeBoss(j, 60, R"({"A": 600000000, "B": 600000000})"); },
                 "Objective.wolftarget", "add up to 1200000000"},
        BadLevel{"BossGoalsAllZero", [](Json& j) { makeBoss(j, 60, R"({"A": 0})"); }, "Objective.wolftarget",
                 "every goal is 0"},
        BadLevel{"NegativeSpawnWeight", [](Json& j) { j["gemSpawnChance"]["A"] = -4; }, "gemSpawnChance.A",
                 "at least 0"},
        BadLevel{"StarScoreTooHigh", [](Json& j) { j["levelMasteryScore3"] = 2147483647; },
                 "levelMasteryScore3", "from 0 to 1000000000"},
        BadLevel{"NegativeStarScore", [](Json& j) { j["levelMasteryScore1"] = -2147483647 - 1; },
                 "levelMasteryScore1", "from 0 to 1000000000"},
        BadLevel{"UnknownPiece", [](Json& j) { j["board"]["obj"][0][1] = "Q#@#0#@#"; }, "board.obj[0][1]",
                 "\"Q\" is not in GameObj"},
        BadLevel{"UnknownCreatedPiece", [](Json& j) { j["board"]["obj"][0][1] = "@#@#0#Q#"; },
                 "board.obj[0][1]", "created-piece key \"Q\""},
        BadLevel{"UnknownCellKind", [](Json& j) { j["board"]["sub"][1][2] = "Y#@#0#@#"; }, "board.sub[1][2]",
                 "not in GameSub"},
        BadLevel{"TooFewFields", [](Json& j) { j["board"]["obj"][0][1] = "A#@#0"; }, "board.obj[0][1]",
                 "fewer than 4 fields"},
        BadLevel{"NoCellText", [](Json& j) { j["board"]["barrier"][0][0] = true; }, "board.barrier[0][0]",
                 "text or a number"},
        BadLevel{"FenceWithoutSides", [](Json& j) { j["board"]["top"][0][2] = "SZ1#0#12#"; },
                 "board.top[0][2]", "four sides"},
        BadLevel{"BeltWithoutRole", [](Json& j) { j["board"]["transfer"][1][1] = "LHLR#x#"; },
                 "board.transfer[1][1]", "field 1"},
        BadLevel{"UnknownGoal", [](Json& j) { j["Objective"]["target"][1]["NOPE"] = 2; },
                 "Objective.target[1].NOPE", "goal key"},
        BadLevel{"UnknownSpawnKey", [](Json& j) { j["gemSpawnChance"]["CO1"] = 1; }, "gemSpawnChance.CO1",
                 "not in GameObj"},
        BadLevel{"NoSpawnKeys", [](Json& j) { j["gemSpawnChance"] = Json::object(); }, "gemSpawnChance",
                 "no piece key"},
        BadLevel{"AnimalNotText", [](Json& j) { j["Objective"]["targetPeople"]["A"] = 3; },
                 "Objective.targetPeople.A", "animal name"},
        BadLevel{"NotAnObject", [](Json& j) { j = Json::array(); }, "", "JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoading, UnreadableFilesAreDataErrors) {
    EXPECT_THROW(levels.LoadLevelText("{\"name\": 1,", "Data/level/cut"), DataError);
    // A number too large for any type (found by the fuzzer) is a data error too, not a crash.
    EXPECT_THROW(levels.LoadLevelText("{\"name\": " + std::string(400, '6') + ".0}", "Data/level/huge"),
                 DataError);
    data.iSelectNowLv = 921; // past the last level: no file
    try {
        levels.LoadLevelData();
        FAIL() << "no error";
    } catch (const DataError& e) {
        // The reported file shows the path LoadLevelData builds: "Data/level/" plus the name
        // chosen for the level.
        EXPECT_EQ(e.file(), "Data/level/lv921");
    }
    EXPECT_FALSE(levels.isNetLoadOver);
}

TEST_F(LevelLoading, EveryShippedLevelLoads) {
    // Fixes the stored type so that no variant is drawn at random and each run loads the same
    // files.
    store->setInt("DB_Level_Type", 2);
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101}) {
        data.iSelectNowLv = number;
        // An ASSERT, because after a failed load the checks below would read the previous level's
        // data.
        ASSERT_NO_THROW(levels.LoadLevelData()) << number;
        EXPECT_EQ(levels.LevelName, std::to_string(number));
        EXPECT_TRUE(levels.isNetLoadOver);
        EXPECT_GT(levels.iNowMove, 0);
        // Strictly rising, so no two star ratings share a score.
        EXPECT_TRUE(levels.levelMasteryScore1 < levels.levelMasteryScore2 &&
                    levels.levelMasteryScore2 < levels.levelMasteryScore3)
            << number;
        // Ordinary levels fill the first list and boss levels the second, so one of them must hold
        // a goal.
        EXPECT_FALSE(levels.ObjTarget.empty() && levels.ObjWolfTarget.empty()) << number;
        // The map's goal text for the level comes from its level-select row.
        std::string row = number <= 100 ? std::to_string(number) + "_1" : std::to_string(number);
        EXPECT_TRUE(data.dDataLevelSelect.has(row)) << number;
    }
}

} // namespace
} // namespace sl
