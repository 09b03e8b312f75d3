/*
 * Checks that reading a hint row reports a malformed cell by table and column, while a key without
 * a row gives an empty result.
 */
#include "data/DataManager.h"
#include "data/DataTable.h"
#include "platform/DataError.h"
#include "platform/Resources.h"
#include "play/HintPanel.h"

#include <gtest/gtest.h>
#include <string>

namespace sl::test {
namespace {

TEST(HintRow, AMalformedHintRowNamesTheTableAndTheColumn) {
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    DataManager data(resources);
    // Row 4 has two hints split by bars, and its second time, "soon", is no number. Parsing stays
    // outside the try, so the error expected below has to come from ReadRow.
    data.dDataGameGuide = DataTable::parse(
        "hints\nkey,Number,Explain,Animation,ATime,end\n4,2,A|B,show1|show2,2.5|soon,0\n", "Data/GameGuide");
    try {
        HintPanel::ReadRow(data, 4);
        FAIL() << "a malformed time was read";
    } catch (const DataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Data/GameGuide"), std::string::npos) << message;
        EXPECT_NE(message.find("ATime"), std::string::npos) << message;
    }
    EXPECT_FALSE(HintPanel::ReadRow(data, 5).has_value());
}

} // namespace
} // namespace sl::test
