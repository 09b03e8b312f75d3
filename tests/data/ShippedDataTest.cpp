// Cross-checks of the shipped tables and levels: the things one file promises another.
#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/GuideFile.h"
#include "data/LevelManager.h"
#include "data/RefillReach.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <charconv>
#include <gtest/gtest.h>
#include <vector>

namespace sl {
namespace {

class ShippedData : public ::testing::Test {
  protected:
    // The log level is raised only while a test runs; the destructor puts "info" back for the
    // tests that follow.
    ShippedData() : resources(SUGARLANE_TEST_DATA_DIR), data(resources) {
        Log::setLevel("warn");
        data.LocalStaticLoadData();
    }
    ~ShippedData() override { Log::setLevel("info"); }

    // Every shipped level file, each loaded in turn by one level manager on a save in memory.
    class ShippedLevels {
      public:
        static constexpr int kNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 101};

        // The manager keeps working on the caller's tables, so those must outlive this object.
        explicit ShippedLevels(DataManager& data) : data_(data), level_(data, *store_, clock_, random_) {}
        // The number reaches the manager through iSelectNowLv, so it has to be set before
        // LoadLevelData. Each call returns the same manager, so a reference kept from an earlier
        // call shows the level loaded last.
        LevelManager& load(int number) {
            data_.iSelectNowLv = number;
            level_.LoadLevelData();
            return level_;
        }

      private:
        DataManager& data_;
        // The store, clock and random source are declared before level_, because members are built
        // in declaration order and level_ is constructed from them.
        std::unique_ptr<SettingsStore> store_ = SettingsStore::openInMemory();
        ManualDeviceClock clock_;
        Random random_{1};
        LevelManager level_;
    };

    // True only if the entire text is one integer that fits an int: "12" and "-3" pass, while "",
    // "12a", "+5" and " 5" fail. Comparing end with the end of the text is what rejects "12a",
    // where from_chars stops at the "a" without an error.
    static bool isWhole(const std::string& text) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return !text.empty() && error == std::errc() && end == text.data() + text.size();
    }

    // Must stay above data, which is constructed from it.
    Resources resources;
    DataManager data;
};

TEST_F(ShippedData, BoardTablesNameRealSoundsNextLevelsAndNumbers) {
    struct Checked {
        // A reference into the fixture's data, so the table is read in place.
        const DataTable& table;
        const char* name;
        std::vector<const char*> wholeColumns;
    };
    for (const Checked& c : {Checked{data.dDataGameObj, "GameObj", {"type", "shape"}},
                             Checked{data.dDataGameTop, "GameTop", {"type"}},
                             Checked{data.dDataGameBarrier, "GameBarrier", {"type"}},
                             Checked{data.dDataIce, "Ice", {"shape", "direction"}},
                             Checked{data.dDataGameTransfer, "GameTransfer", {"type", "function"}}}) {
        for (const DataRow& row : c.table) {
            // Rows without a key can't be looked up by other tables, so they are skipped.
            if (row.key().empty())
                continue;
            std::string where = std::string(c.name) + " " + row.key();
            std::string sound = row.get("sound");
            EXPECT_TRUE(sound.empty() || data.dDataAudio.has(sound)) << where << " plays unknown " << sound;
            // The next level is looked up in the row's own table, so a chain can't lead from one
            // table into another.
            std::string next = row.get("nextlevel");
            EXPECT_TRUE(next.empty() || c.table.has(next)) << where << " turns into unknown " << next;
            for (const char* column : c.wholeColumns)
                EXPECT_TRUE(isWhole(row.get(column))) << where << " " << column << "=" << row.get(column);
        }
    }
}

// The transfer table tells the two kinds apart by its function column: "2" for the belts, "1" for
// the pipes.
TEST_F(ShippedData, EveryConveyorAndPipeKeyIsDefined) {
    for (const char* belt :
         {"CDL", "CDR", "CUL", "CUR", "CDL2", "CDR2", "CUL2", "CUR2", "LHLR", "LHRL", "LVUD", "LVDU"})
        EXPECT_EQ(data.dDataGameTransfer.get(belt, "function"), "2") << belt;
    for (const char* pipe : {"JU", "JD", "JL", "JR"})
        EXPECT_EQ(data.dDataGameTransfer.get(pipe, "function"), "1") << pipe;
}

TEST_F(ShippedData, LevelsHoldWholeObjects) {
    ShippedLevels levels(data);
    for (int number : ShippedLevels::kNumbers) {
        LevelManager& level = levels.load(number);
        const int rows = level.GribVisibleSize.height;
        const int columns = level.GribVisibleSize.width;
        // Returns an owned string, so a field can be joined to other text and compared freely.
        auto field = [](const std::string& cell, std::size_t i) {
            return std::string(CellText::field(cell, i));
        };
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                std::string where =
                    "level " + std::to_string(number) + " r" + std::to_string(r) + " c" + std::to_string(c);
                bool noCell = data.dDataGameSub.find(field(level.sub.at(r, c), 0))->isYes("isnull");
                std::string piece = field(level.obj.at(r, c), 0);
                // Reads as "no cell implies no piece and nothing on top", with "@" as the empty
                // mark in both layers.
                EXPECT_TRUE(!noCell || (piece == "@" && field(level.top.at(r, c), 0) == "@")) << where;

                // A 2 x 2 piece: part 0 on its own cell, 1 to the right, 2 below, 3 below right.
                if (field(level.obj.at(r, c), 2) == "0" && (piece == "QP" || piece == "FM")) {
                    // Rows count upward, so "below" is r - 1. If the diagonal cell is inside, so
                    // are the other two, which makes the reads that follow valid; hence an ASSERT.
                    // A "QP" anchored at row 4, column 2 needs part 1 at (4, 3), part 2 at (3, 2)
                    // and part 3 at (3, 3).
                    ASSERT_TRUE(level.obj.inside(r - 1, c + 1)) << where;
                    EXPECT_EQ(level.obj.at(r, c + 1), piece + "#@#1#@#") << where;
                    EXPECT_EQ(level.obj.at(r - 1, c), piece + "#@#2#@#") << where;
                    EXPECT_EQ(level.obj.at(r - 1, c + 1), piece + "#@#3#@#") << where;
                }

                // A buried object marks a whole block of cells from its anchor (part 0) down and
                // right, all under ground layers; the block holds as many cells as the object's
                // shape, upright for direction 1 and flat for any other.
                std::string buried = field(level.ice.at(r, c), 0);
                // "X" means nothing is buried here. Only the anchor has "0" in its second field,
                // so each block is measured once.
                if (buried != "X" && field(level.ice.at(r, c), 1) == "0") {
                    // The bounds test comes first, so the scans below can step off the board and
                    // simply stop.
                    auto part = [&](int pr, int pc) {
                        return level.ice.inside(pr, pc) && field(level.ice.at(pr, pc), 0) == buried &&
                               field(level.ice.at(pr, pc), 1) == "1";
                    };
                    // Measures only the anchor's own column and row. Two parts below and one to
                    // the right give height 3 and width 2, so the shape must be 6.
                    int height = 1, width = 1;
                    while (part(r - height, c))
                        ++height;
                    while (part(r, c + width))
                        ++width;
                    EXPECT_EQ(height * width, std::stoi(data.dDataIce.get(buried, "shape"))) << where;
                    // A square block passes either way, since both comparisons allow equality.
                    if (data.dDataIce.get(buried, "direction") == "1")
                        EXPECT_GE(height, width) << where;
                    else
                        EXPECT_GE(width, height) << where;
                    // Visits the cells the two scans did not, such as the inner ones of a 3 x 2
                    // block. The anchor is exempt from the part test because it holds "0", but it
                    // still needs a ground layer, where "N" means none.
                    for (int dr = 0; dr < height; ++dr) {
                        for (int dc = 0; dc < width; ++dc) {
                            EXPECT_TRUE((dr == 0 && dc == 0) || part(r - dr, c + dc)) << where;
                            EXPECT_NE(field(level.barrier.at(r - dr, c + dc), 0), "N") << where;
                        }
                    }
                }
            }
        }
    }
}

// A ground layer is hit by removing the piece on its cell, so a layer of two hits needs a second piece
// there.
TEST_F(ShippedData, EveryGroundLayerLiesOnACellThatPiecesKeepReaching) {
    ShippedLevels levels(data);
    for (int number : ShippedLevels::kNumbers) {
        LevelManager& level = levels.load(number);
        // Depends only on the level's layers as loaded, so it is worked out once per level, before
        // the cells are checked.
        const Grid<char> reached = RefillReach::Find(data, level.sub, level.top, level.transfer);
        for (int r = 0; r < level.GribVisibleSize.height; ++r) {
            for (int c = 0; c < level.GribVisibleSize.width; ++c) {
                const std::string ground(CellText::field(level.barrier.at(r, c), 0));
                // Cells without ground, marked "N", pass whether or not pieces reach them.
                EXPECT_TRUE(reached.at(r, c) != 0 || ground == "N")
                    << "level " << number << " r" << r << " c" << c << ": " << ground
                    << " on a cell no piece reaches again";
            }
        }
    }
}

// Every shipped level asks for a tutorial whose guide reads with the level's board size, and every
// text a step shows is in the language table.
TEST_F(ShippedData, EveryLevelsGuideReadsAndItsTextsAreInTheLanguageTable) {
    ShippedLevels levels(data);
    for (int number : ShippedLevels::kNumbers) {
        LevelManager& level = levels.load(number);
        EXPECT_TRUE(level.isOpenGuide) << "level " << number;
        const std::string name = GuideFile::ResourceName(number);
        GuideFile guide;
        // The board size comes from the level just loaded, so loading has to come first. A guide
        // that can't be read ends the test here, as the checks below would have nothing to look
        // at.
        ASSERT_NO_THROW(guide = GuideFile::Parse(resources.readText(name), name, level.GribVisibleSize))
            << name;
        EXPECT_GT(guide.guideListCount, 0) << name;
        EXPECT_EQ(guide.guideList.back().SpecialUI, "END") << name << " ends with its END step";
        for (const GuideStep& step : guide.guideList) {
            // sText is a key into the language table, and a step may leave it empty.
            if (!step.sText.empty()) {
                EXPECT_TRUE(data.dDataLanguage.has(step.sText)) << name << ": " << step.sText;
            }
        }
    }
}

} // namespace
} // namespace sl
