/*
 * Checks how the data manager loads the CSV tables, builds one index from board key to table
 * across several of them, and reacts to damaged files. Tests of good data read the shipped
 * directory directly; tests that change a table work on a temporary copy, so the shipped files
 * stay as they are. Resources is built on the chosen root, the manager on Resources, and a single
 * load call then fills the tables. Log lines are captured around that call, because a key clash
 * between tables is logged while a malformed table throws.
 */
#include "data/DataManager.h"

#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sl {
namespace {

namespace fs = std::filesystem;

// A private copy of the shipped data that a test may break.
class DataCopy {
  public:
    // The process id keeps test processes running at the same time apart, and the counter
    // separates copies within one process, giving names such as sugarlane-data-4711-0 and then
    // sugarlane-data-4711-1.
    DataCopy()
        : root_(fs::temp_directory_path() /
                ("sugarlane-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        // The root must exist first: the recursive copy creates Data inside it but not its missing
        // parent.
        fs::create_directories(root_);
        fs::copy(fs::path(SUGARLANE_TEST_DATA_DIR) / "Data", root_ / "Data", fs::copy_options::recursive);
    }
    ~DataCopy() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }
    // Replaces the whole table, header included. The temporary stream closes at the end of the
    // statement, so the text is on disk before a later load reads it.
    void write(const std::string& table, const std::string& text) const {
        std::ofstream(root_ / "Data" / (table + ".csv"), std::ios::binary) << text;
    }
    void remove(const std::string& table) const { fs::remove(root_ / "Data" / (table + ".csv")); }

  private:
    static inline int counter_ = 0;
    fs::path root_;
};

TEST(DataManager, LoadsEveryShippedTableOnceAndIndexesTheBoardKeys) {
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    DataManager data(resources);
    EXPECT_EQ(DataManager::instance, &data);
    EXPECT_TRUE(data.isLoad);

    // Capture starts before the load so that its messages are included in the comparison below.
    LogCapture log;
    data.LocalStaticLoadData();
    EXPECT_FALSE(data.isLoad);
    EXPECT_EQ(data.RunSystem, 1);
    EXPECT_FALSE(data.isLocalPackage);

    for (const DataTable* table :
         {&data.dDataBuyGold,        &data.dDataLevel1,        &data.dDataLevel1_1,
          &data.dDataLevel2,         &data.dDataLevel2_1,      &data.dDataBuyDaojuChina,
          &data.dDataBuyDaojuGoogle, &data.dDataLevelSelect,   &data.dDataGameSub,
          &data.dDataLanguage,       &data.dDataGameObj,       &data.dDataAudio,
          &data.dDataGameTop,        &data.dDataGameBarrier,   &data.dDataGamePush,
          &data.dDataPayGold,        &data.dDataPayGoldChina,  &data.dDataActivity,
          &data.dDataGameTransfer,   &data.dDataIce,           &data.dDataSkill,
          &data.dDataMapBtnConf,     &data.dDatazhuanpan,      &data.dDataWinStartReward,
          &data.dDatazhuanpanMoney,  &data.dDataChallenge,     &data.dDataSign,
          &data.dDataSignchina,      &data.dDataVipDay,        &data.dDataGameGuide,
          &data.dDataTreasureBox,    &data.dDataAwardCatalogue})
        EXPECT_GT(table->size(), 1u);

    using T = DataManager::dDataType;
    // keyType returns a pointer that is null for an unknown key, so the dereference relies on the
    // key being indexed.
    EXPECT_EQ(*data.keyType("A"), T::dDataGameObj);
    EXPECT_EQ(*data.keyType("PDB"), T::dDataGameBarrier);
    EXPECT_EQ(*data.keyType("ICE4"), T::dDataIce);
    EXPECT_EQ(*data.keyType("SZB"), T::dDataGameTop);
    EXPECT_EQ(data.keyType("X"), nullptr); // cell kinds are not board keys
    EXPECT_EQ(data.dDataGameObj.get("G", "type"), "100");

    // The shipped data loads without a single error line.
    EXPECT_EQ(log.lines(), std::vector<std::string>{});

    // A second call reads nothing again.
    data.dDataGameObj = DataTable();
    // The emptied table acts as a marker: if this call read the files again, it would have rows.
    data.LocalStaticLoadData();
    EXPECT_TRUE(data.dDataGameObj.empty());
}

// A key shared by two tables does not stop the load, unlike one repeated inside a single table.
// The earlier entry stays, the clash is logged, and later rows such as NEW are still indexed.
TEST(DataManager, KeyIndexKeepsTheFirstTableOfARepeatedKey) {
    DataCopy copy;
    copy.write("GameTop", "tops\nkey,type,end\nA,1,0\nCO1,2,0\nNEW,3,0");
    Resources resources(copy.root());
    DataManager data(resources);
    LogCapture log;
    data.LocalStaticLoadData();
    EXPECT_EQ(*data.keyType("A"), DataManager::dDataType::dDataGameObj);
    EXPECT_EQ(*data.keyType("CO1"), DataManager::dDataType::dDataGameBarrier);
    EXPECT_EQ(*data.keyType("NEW"), DataManager::dDataType::dDataGameTop);
    EXPECT_TRUE(log.contains("ERROR   dDataGameTop key error for A"));
    EXPECT_TRUE(log.contains("ERROR   dDataGameTop key error for CO1"));
    EXPECT_FALSE(log.contains("ERROR   dDataGameTop key error for NEW"));
}

TEST(DataManager, KeyIndexPassesOverBlankLinesButReportsKeylessAndRepeatedRows) {
    DataCopy copy;
    // Rows without key or values: a blank line inside a table, a lone comma, and (in every shipped
    // table) the blank line after the final line feed. The reader refuses two of them in one table.
    copy.write("Ice", "multi\nkey,resType,shape,end\nICE4,ice,4,0\n\nICE9,ice,9,0");
    // The lone comma splits into two empty fields. The first is the key and the last field of a
    // row is not read, so this row carries no value and counts as blank.
    copy.write("GameBarrier", "ground\nkey,type,end\nCO1,1,0\n,");
    // A key-less row that carries values, and a key GameObj already defines.
    copy.write("GameTop", "tops\nkey,type,end\nSZB,1,0\n,7,0\nA,2,0");
    Resources resources(copy.root());
    DataManager data(resources);
    LogCapture log;
    data.LocalStaticLoadData();

    EXPECT_EQ(*data.keyType("ICE9"), DataManager::dDataType::dDataIce);
    EXPECT_EQ(*data.keyType("CO1"), DataManager::dDataType::dDataGameBarrier);
    EXPECT_EQ(*data.keyType("SZB"), DataManager::dDataType::dDataGameTop);
    EXPECT_EQ(*data.keyType("A"), DataManager::dDataType::dDataGameObj);
    EXPECT_EQ(data.keyType(""), nullptr);
    EXPECT_EQ(data.keyType("NOPE"), nullptr);
    // The whole log is compared, so the blank rows in Ice and GameBarrier must add nothing. The
    // first message ends after "for " because the key of the row ",7,0" is empty; the order
    // follows the rows of GameTop.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ERROR   dDataGameTop key error for ",
                                                     "ERROR   dDataGameTop key error for A"}));
}

struct BrokenTable {
    const char* name;
    std::string table;
    std::string text; // empty: the file is missing
    std::string place;
};

class BrokenStart : public ::testing::TestWithParam<BrokenTable> {};

// A failed load is all or nothing: the error names the table and place, and isLoad stays true as
// before a load.
TEST_P(BrokenStart, StopsWithADataErrorAndKeepsNothing) {
    const BrokenTable& c = GetParam();
    DataCopy copy;
    if (c.text.empty())
        copy.remove(c.table);
    else
        copy.write(c.table, c.text);
    Resources resources(copy.root());
    DataManager data(resources);
    try {
        data.LocalStaticLoadData();
        FAIL() << "no error";
    } catch (const DataError& e) {
        // Matching just the tail such as Data/skill leaves room for a directory in front and an
        // extension behind.
        EXPECT_NE(e.file().find("Data/" + c.table), std::string::npos) << e.what();
        EXPECT_EQ(e.place(), c.place);
    }
    // Tables read before the broken one are not kept either.
    EXPECT_TRUE(data.isLoad);
    EXPECT_TRUE(data.dDataBuyGold.empty());
    EXPECT_TRUE(data.dDataGameObj.empty());
    EXPECT_TRUE(data.htDataCache.empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenStart,
                         ::testing::Values(BrokenTable{"MissingFile", "skill", "", ""},
                                           BrokenTable{"LongRow", "AwardCatalogue",
                                                       "d\nkey,icon,end\n1,6,0\n2,6,7,0\n", "line 4"},
                                           BrokenTable{"RepeatedKey", "GameTop",
                                                       "d\nkey,type,end\nT,1,0\nZ,2,0\nT,3,0\n", "line 5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The static handle follows the manager's lifetime, so the inner scope ends that lifetime before
// the last check. Level lists are numbered from 1, and the numbers just outside, 0 and 10, give
// null.
TEST(DataManager, HandleIsClearedWithItsOwner) {
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    {
        DataManager data(resources);
        EXPECT_EQ(DataManager::instance, &data);
        EXPECT_EQ(data.levelList(1), &data.level1);
        EXPECT_EQ(data.levelList(9), &data.level9);
        EXPECT_EQ(data.levelList(0), nullptr);
        EXPECT_EQ(data.levelList(10), nullptr);
    }
    EXPECT_EQ(DataManager::instance, nullptr);
}

} // namespace
} // namespace sl
