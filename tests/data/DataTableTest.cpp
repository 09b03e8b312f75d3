#include "data/DataTable.h"

#include "platform/DataError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sl {
namespace {

struct ExpectedRow {
    std::string key;
    std::vector<DataRow::Cell> cells;
};

struct LineCase {
    const char* name;
    std::string text;
    std::vector<ExpectedRow> rows;
};

class TableLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(TableLines, RowsAndValuesAreReadAsTheyStand) {
    const LineCase& c = GetParam();
    DataTable table = DataTable::parse(c.text, "Data/Test");
    ASSERT_EQ(table.size(), c.rows.size());
    std::size_t i = 0;
    for (const DataRow& row : table) {
        const ExpectedRow& want = c.rows[i++];
        EXPECT_EQ(row.key(), want.key);
        std::vector<DataRow::Cell> cells(row.begin(), row.end());
        EXPECT_EQ(cells, want.cells) << "row " << want.key;
        EXPECT_EQ(table.find(want.key), &row);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Text, TableLines,
    ::testing::Values(
        // The final line feed leaves an empty line: a row "" with no columns; real keys still found.
        LineCase{
            "FinalLineFeed", "about\nkey,a,b,end\n1,Y,3,x\n", {{"1", {{"a", "Y"}, {"b", "3"}}}, {"", {}}}},
        // A carriage return stays in the last field, which is dropped with it.
        LineCase{
            "CarriageReturnDropped", "about\r\nkey,a,b,end\r\n1,Y,3,\r", {{"1", {{"a", "Y"}, {"b", "3"}}}}},
        // A short row reaches only its columns; its last field is never read.
        LineCase{"ShortRow", "about\nkey,a,b,end\n5,Y", {{"5", {}}}},
        LineCase{"ShortRowReachesOne", "about\nkey,a,b,end\n5,Y,end", {{"5", {{"a", "Y"}}}}},
        // No trimming or quoting: blanks and quotes are part of the value.
        LineCase{"NoTrimming", "about\nkey,a,b,end\n7,Y ,\"q\",e", {{"7", {{"a", "Y "}, {"b", "\"q\""}}}}},
        // Empty fields are values; rows keep their file order, not key order.
        LineCase{"OrderAndEmptyValues",
                 "about\nkey,a,end\nb,,e\na,1,e",
                 {{"b", {{"a", ""}}}, {"a", {{"a", "1"}}}}},
        // A header alone gives an empty table; the first line is never read, commas and all.
        LineCase{"HeaderOnly", "x,y,z,w\nkey,a,end", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataTable, LookupsOfAbsentKeysAndColumnsGiveEmptyText) {
    DataTable table = DataTable::parse("about\nkey,a,b,end\n1,Y,3,x\n2,N", "Data/Test");
    EXPECT_EQ(table.get("1", "b"), "3");
    EXPECT_EQ(table.get("1", "end"), "");
    EXPECT_EQ(table.get("2", "a"), "");
    EXPECT_EQ(table.get("9", "a"), "");
    EXPECT_FALSE(table.has("9"));
    EXPECT_TRUE(table.find("1")->isYes("a"));
    EXPECT_FALSE(DataTable::parse("d\nkey,a,end\n1,Y ,e", "t").find("1")->isYes("a"));
}

struct BadCase {
    const char* name;
    std::string text;
    std::string place;
    std::string problem;
};

class BadTables : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTables, AreDataErrorsNamingFileAndLine) {
    const BadCase& c = GetParam();
    try {
        DataTable::parse(c.text, "Data/Broken");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "Data/Broken");
        EXPECT_EQ(e.place(), c.place);
        EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Text, BadTables,
    ::testing::Values(BadCase{"LongRow", "d\nkey,a,end\n1,2,e\n2,3,4,e", "line 4", "4 fields"},
                      BadCase{"RepeatedKey", "d\nkey,a,end\n1,2,e\n2,3,e\n1,4,e", "line 5", "line 3"},
                      // Two empty lines are two rows keyed "".
                      BadCase{"TwoEmptyLines", "d\nkey,a,end\n1,2,e\n\n", "line 5", "row key \"\""},
                      BadCase{"NoHeader", "only a description", "line 2", "header"},
                      BadCase{"ColumnNamedTwice", "d\nkey,a,b,a,end\n", "line 2", "\"a\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sl
