/*
 * Holds the shipped data tables against the picture library and the lists built into the drawing
 * code. The tests load tables through table(), turn rows into picture names such as "Candy/" plus
 * a key, and ask the one shared library whether it contains the name, what canonical name it has,
 * or what size it draws. Coverage tests gather the wanted names first and pass them to missing()
 * and joined(), so one failure message lists the gaps together. Other tests compare extents,
 * directions and button places the art code keeps for itself with the columns of the matching
 * table. Since an empty table leaves nothing to miss, several tests also check how many names they
 * gathered.
 */
#include "DataTable.h"
#include "art/BoardKeys.h"
#include "art/MapPainter.h"
#include "art/PictureLibrary.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace sl::art {
namespace {

using test::DataTable;

const PictureLibrary& library() {
    return PictureLibrary::instance();
}

// Names from `wanted` that the library cannot draw.
std::vector<std::string> missing(const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    // Order and repeats are kept, so a name wanted twice is reported twice; an empty input gives
    // an empty result, which reads as full coverage.
    for (const auto& name : wanted) {
        if (!library().contains(name)) {
            out.push_back(name);
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    // Each name is followed by a space, the last one too; the result is only used in failure
    // messages.
    for (const auto& n : names) {
        out += n + " ";
    }
    return out;
}

DataTable table(const std::string& name) {
    DataTable t = DataTable::load(name);
    // A gtest ASSERT needs a void function, so a failed read is recorded here and the table is
    // still returned; the calling test runs on with whatever it holds.
    EXPECT_TRUE(t.loaded()) << "cannot read Data/" << name << ".csv";
    return t;
}

TEST(PictureCoverage, EveryKeyOfTheBoardTablesHasAPicture) {
    // Table name first, then the prefix its keys take in the library: key "A" of GameObj becomes
    // "Candy/A".
    const std::vector<std::pair<std::string, std::string>> families{{"GameObj", "Candy/"},
                                                                    {"GameTop", "Top/"},
                                                                    {"GameBarrier", "Barrier/"},
                                                                    {"Ice", "Ice/"},
                                                                    {"GameTransfer", "Transfer/"}};
    for (const auto& [tableName, prefix] : families) {
        std::vector<std::string> wanted;
        DataTable rows = table(tableName);
        for (const auto& key : rows.keys()) {
            wanted.push_back(prefix + key);
        }
        // Without this check a table with no rows would pass, because missing() finds no gaps in
        // an empty list.
        EXPECT_FALSE(wanted.empty()) << tableName;
        EXPECT_TRUE(missing(wanted).empty())
            << tableName << " keys without a picture: " << joined(missing(wanted));
    }
}

TEST(PictureCoverage, BoardKeyListsMatchTheTables) {
    // The library draws from its own key lists; a key added to or dropped from the data shows here.
    auto same = [](const std::vector<std::string>& fromData, std::vector<std::string> fromArt,
                   const char* what) {
        // Compared as sets, so row order and repeated keys do not matter; a key found on one side
        // only makes the test fail.
        EXPECT_EQ(std::set<std::string>(fromData.begin(), fromData.end()),
                  std::set<std::string>(fromArt.begin(), fromArt.end()))
            << what;
    };
    // The key lists come in two forms, plain strings and records with a key field; this generic
    // lambda turns either into strings.
    auto names = [](auto span) {
        std::vector<std::string> out;
        for (const auto& item : span) {
            // The choice must be made at compile time: for a list of plain strings the other
            // branch would not compile, as a string has no key member.
            if constexpr (std::is_convertible_v<decltype(item), std::string_view>) {
                out.emplace_back(item);
            } else {
                out.emplace_back(item.key);
            }
        }
        return out;
    };
    const DataTable obj = table("GameObj"), top = table("GameTop"), ground = table("GameBarrier"),
                    ice = table("Ice"), transfer = table("GameTransfer"), sub = table("GameSub");
    same(obj.keys(), names(BoardKeys::pieces()), "pieces");
    same(top.keys(), names(BoardKeys::tops()), "tops");
    same(ground.keys(), names(BoardKeys::grounds()), "ground layers");
    same(ice.keys(), names(BoardKeys::ices()), "buried objects");
    same(transfer.keys(), names(BoardKeys::transfers()), "conveyors and pipes");
    same(sub.keys(), names(BoardKeys::cells()), "cells");
}

TEST(PictureCoverage, CellKindsShowTheirOwnCheckerboard) {
    DataTable sub = table("GameSub");
    for (const auto& key : sub.keys()) {
        // Parity picks one of the two checkerboard shades, so a key K with resType R must lead
        // from "Sub/K/0" to "Cell/R/0" and from "Sub/K/1" to "Cell/R/1".
        for (int parity = 0; parity < 2; ++parity) {
            std::string name = "Sub/" + key + "/" + std::to_string(parity);
            if (sub.value(key, "isnull") == "Y") {
                // No cell is built there, so nothing is drawn.
                EXPECT_FALSE(library().contains(name)) << name;
                continue;
            }
            EXPECT_EQ(library().canonical(name),
                      "Cell/" + sub.value(key, "resType") + "/" + std::to_string(parity))
                << name;
        }
    }
    // The short form without a resType must resolve to the resType "cell".
    EXPECT_EQ(library().canonical("Cell/0"), "Cell/cell/0");
    EXPECT_EQ(library().canonical("Cell/1"), "Cell/cell/1");
}

TEST(PictureCoverage, BuriedObjectsCoverTheCellsOfTheirShape) {
    // The table's shape counts the cells an object covers; direction 1 stands it upright, any other
    // lays it flat, and none is more than twice as long as it is wide. The picture spans those cells.
    DataTable ice = table("Ice");
    for (const auto& key : ice.keys()) {
        // std::stoi throws on an empty or non-numeric field, and gtest reports the exception as a
        // failure of this test.
        const int shape = std::stoi(ice.value(key, "shape")),
                  direction = std::stoi(ice.value(key, "direction"));
        const bool upright = direction == 1;
        auto [rows, cols] = BoardKeys::iceExtent(shape, direction);
        // The three checks narrow the extent together. For shape 8 and direction 1 only 4 rows by
        // 2 columns pass: 8 by 1 breaks the two-to-one limit and 2 by 4 is not upright.
        EXPECT_EQ(rows * cols, shape) << key;
        EXPECT_GE(upright ? rows : cols, upright ? cols : rows) << key;
        EXPECT_LE(std::max(rows, cols), 2 * std::min(rows, cols)) << key;
        auto picture = library().draw("Ice/" + key);
        ASSERT_TRUE(picture) << key;
        // Columns set the width and rows the height at 96 pixels a cell, so 4 rows by 2 columns
        // need a picture 192 wide and 384 high.
        EXPECT_EQ(picture->width(), cols * 96) << key;
        EXPECT_EQ(picture->height(), rows * 96) << key;
    }
}

TEST(PictureCoverage, ConveyorsAndPipesCarryTowardsTheirNextCell) {
    // The next cell of each path key, as sides: 0 above (row + 1), 1 below, 2 left, 3 right.
    const std::map<std::string, int> exits{{"CDL", 0},  {"CDR", 2},  {"CUL", 3},  {"CUR", 1},
                                           {"CDL2", 3}, {"CDR2", 0}, {"CUL2", 1}, {"CUR2", 2},
                                           {"LHLR", 3}, {"LHRL", 2}, {"LVUD", 1}, {"LVDU", 0},
                                           {"JU", 0},   {"JD", 1},   {"JL", 2},   {"JR", 3}};
    DataTable transfer = table("GameTransfer");
    // This walks the art's own list, so a key that only the table has is not noticed here;
    // BoardKeyListsMatchTheTables catches that case.
    for (const auto& piece : BoardKeys::transfers()) {
        std::string key(piece.key);
        // Stops the test with the key's name before exits.at() could throw on a key missing from
        // the map above. A new path key needs an entry there.
        ASSERT_TRUE(exits.count(key)) << key;
        EXPECT_EQ(piece.exit, exits.at(key)) << key;
        EXPECT_NE(piece.entry, piece.exit) << key;
        // The table marks a pipe with the text "1" in its function column; any other text must go
        // with a piece that is not a pipe.
        EXPECT_EQ(piece.pipe, transfer.value(key, "function") == "1") << key;
    }
}

TEST(PictureCoverage, FenceKeysHaveAPictureForEachSide) {
    std::vector<std::string> wanted;
    DataTable tops = table("GameTop");
    for (const auto& key : tops.keys()) {
        // Fence keys are recognised by "SZ" anywhere in the key; the other rows of GameTop are
        // passed over.
        if (key.find("SZ") != std::string::npos) {
            for (int side = 1; side <= 4; ++side) {
                wanted.push_back("Fence/" + key + "/" + std::to_string(side));
            }
        }
    }
    // Five keys with four sides each give 20. The count fails when the table gains or loses such a
    // key, and it keeps the next check from passing on an empty list.
    EXPECT_EQ(wanted.size(), 20u);
    EXPECT_TRUE(missing(wanted).empty()) << joined(missing(wanted));
}

TEST(PictureCoverage, SpecialKindsOnEveryColourAndTheColourBomb) {
    std::vector<std::string> wanted;
    // Seven letters with 17 kinds each make 119 names.
    for (char c : std::string("ABCDEFG")) {
        for (int kind = 1; kind <= 17; ++kind) {
            wanted.push_back(std::string("Candy/") + c + "/skill/" + std::to_string(kind));
        }
    }
    EXPECT_TRUE(missing(wanted).empty()) << joined(missing(wanted));
    // G does not have a picture of its own for kind 17; the name resolves to the plain "Candy/G".
    EXPECT_EQ(library().canonical("Candy/G/skill/17"), "Candy/G");
}

TEST(PictureCoverage, ScoreDigitsForEveryPieceType) {
    DataTable obj = table("GameObj");
    for (const auto& key : obj.keys()) {
        std::string type = obj.value(key, "type");
        int t = std::stoi(type);
        for (int digit = 0; digit <= 9; ++digit) {
            std::string name = "Img/score/score_" + type + "_" + std::to_string(digit);
            // Types 1 to 6 have digits of their own and the rest share those of type 0. For digit
            // 7, type 3 keeps "score_3_7" while type 12 resolves to "score_0_7".
            std::string drawn = t >= 1 && t <= 6 ? name : "Img/score/score_0_" + std::to_string(digit);
            EXPECT_EQ(library().canonical(name), drawn) << key;
        }
    }
    // The fallback also holds for numeric types beyond the table, but a digit above 9 or a type
    // that is not a number has no picture.
    EXPECT_TRUE(library().contains("Img/score/score_100_7"));
    EXPECT_FALSE(library().contains("Img/score/score_1_10"));
    EXPECT_FALSE(library().contains("Img/score/score_a_1"));
}

TEST(PictureCoverage, RewardPicturesForEveryItemTheTablesHandOut) {
    // A set, so an id handed out by several tables is asked for once.
    std::set<std::string> ids{"1", "2", "3", "4", "5", "9", "10", "11"}; // the eight boosters
    for (const auto& [name, column] :
         std::vector<std::pair<std::string, std::string>>{{"Sign", "icon"},
                                                          {"zhuanpan", "icon"},
                                                          {"AwardCatalogue", "icon"},
                                                          {"TreasureBox", "icon"},
                                                          {"VipDay", "icon"},
                                                          {"BuyDaoJuGoogle", "iconid"},
                                                          {"BuyDaojuChina", "iconid"},
                                                          {"Challenge", "reward1"}}) {
        DataTable t = table(name);
        for (const auto& key : t.keys()) {
            // One field can name several rewards: "3|9" adds the ids 3 and 9.
            for (const auto& id : test::splitList(t.value(key, column))) {
                ids.insert(id);
            }
        }
    }
    std::vector<std::string> wanted;
    for (const auto& id : ids) {
        wanted.push_back("Img/ShowIcon/boosters_icon_" + id);
    }
    EXPECT_TRUE(missing(wanted).empty()) << joined(missing(wanted));
    // The size is checked for the whole run of icons 1 to 13, whether or not a table hands them
    // out.
    for (int id = 1; id <= 13; ++id) {
        auto picture = library().draw("Img/ShowIcon/boosters_icon_" + std::to_string(id));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), 284);
        EXPECT_EQ(picture->height(), 200);
    }
}

TEST(PictureCoverage, DailyTaskBadges) {
    DataTable tasks = table("Challenge");
    std::vector<std::string> wanted;
    for (const auto& key : tasks.keys()) {
        wanted.push_back("Img/challenge/" + tasks.value(key, "icon"));
    }
    // Counts rows rather than distinct icons, since the vector keeps repeats; adding or removing a
    // task means changing this number.
    EXPECT_EQ(wanted.size(), 20u);
    EXPECT_TRUE(missing(wanted).empty()) << joined(missing(wanted));
}

TEST(PictureCoverage, MapSectionsFollowTheButtonTable) {
    DataTable places = table("MapBtnConf");
    auto art = MapPainter::buttonPlaces();
    // The loop below indexes art by position, so the test stops here when the sizes differ.
    ASSERT_EQ(places.keys().size(), art.size());
    for (std::size_t i = 0; i < art.size(); ++i) {
        // Rows are keyed from "1" while the art list starts at 0, so art[0] is compared with row
        // "1". The order of buttonPlaces() therefore matters.
        std::string row = std::to_string(i + 1);
        EXPECT_EQ(std::stoi(places.value(row, "x")), art[i].x) << "row " << row;
        EXPECT_EQ(std::stoi(places.value(row, "y")), art[i].y) << "row " << row;
    }
    for (int m = 1; m <= 4; ++m) {
        auto section = library().draw("Img/map/map" + std::to_string(m));
        ASSERT_TRUE(section);
        EXPECT_EQ(section->width(), 540);
        EXPECT_EQ(section->height(), 1280);
    }
    // The numbers just outside 1 to 4 must be refused rather than drawn as some other section.
    EXPECT_FALSE(library().contains("Img/map/map0"));
    EXPECT_FALSE(library().contains("Img/map/map5"));
    DataTable levels = table("levelSelect");
    std::vector<std::string> wanted;
    for (const auto& key : levels.keys()) {
        // Each level type needs its button in both sets, so one row asks for two pictures.
        for (int set = 1; set <= 2; ++set) {
            wanted.push_back("Map/button/" + std::to_string(set) + "/" + levels.value(key, "type"));
        }
    }
    EXPECT_TRUE(missing(wanted).empty()) << joined(missing(wanted));
}

TEST(PictureCoverage, OutlineDigitsWordsAndCharacters) {
    // No table supplies the names in this test, so they are written out here and a new one has to
    // be added by hand.
    std::vector<std::string> wanted;
    for (int kind = 0; kind <= 2; ++kind) {
        for (int direction = 0; direction <= 3; ++direction) {
            wanted.push_back("Corner/" + std::to_string(kind) + "_" + std::to_string(direction));
        }
    }
    // Runs to 10, one past the single digits, which makes eleven goal pictures.
    for (int d = 0; d <= 10; ++d) {
        wanted.push_back("UI/goal/" + std::to_string(d));
    }
    for (const char* word : {"good", "great", "nice", "perfect", "amazing", "wonderful"}) {
        wanted.push_back(std::string("Praise/") + word);
    }
    for (const char* animal : {"cow", "dog", "elephant", "leopard", "penguin", "hippo", "eagle", "crocodile",
                               "owl", "sloth", "wolf", "tiger", "panda"}) {
        wanted.push_back(std::string("Character/") + animal);
    }
    for (const char* name : {"UI/settings_btn_Sound_on", "UI/settings_btn_Sound_off",
                             "UI/settings_btn_Audio_on", "UI/settings_btn_Audio_off"}) {
        wanted.push_back(name);
    }
    EXPECT_TRUE(missing(wanted).empty()) << joined(missing(wanted));
}

} // namespace
} // namespace sl::art
