/*
 * Checks that tutorial JSON is read into steps, and that bad JSON is refused with a message saying
 * where it is bad. The tests join small text fragments into a whole document and hand it to
 * GuideFile::Parse, along with a file name for messages and a board size of three columns by two
 * rows. Good input is checked field by field. Bad input must throw a DataError whose text holds
 * both the file name and the faulty place.
 */
#include "data/GuideFile.h"
#include "platform/DataError.h"

#include <gtest/gtest.h>
#include <string>

namespace sl {
namespace {

// The count is written as a quoted number and is not worked out from the steps, so a document can
// promise more than it holds: one step with the default count of 2 leaves Setp2 missing.
std::string guideOf(const std::string& steps, int count = 2) {
    return R"({"guideListCount": ")" + std::to_string(count) + R"(", "guideList": {)" + steps + "}}";
}

const std::string kSwapStep =
    R"("Setp1": {"BtnText": "", "sText": "Guide_1_1", "sTextPosX": "0", "sTextPosY": "150",
    "SpecialUI": "", "isguideCandyContr": "1", "guideCandy": [["0", "2", "0"], ["1", "2", "0"]]})";
// Numbers stand bare here but quoted in kSwapStep, so one document covers both spellings. With no
// guideCandy given, the step's mask must come back empty.
const std::string kEndStep = R"("Setp2": {"BtnText": "OK", "sText": "", "sTextPosX": -20, "sTextPosY": 0,
    "SpecialUI": "END", "isguideCandyContr": 0})";

TEST(GuideFile, StepsReadWithTheirMaskTurnedTheBoardsWayUp) {
    const GuideFile guide = GuideFile::Parse(guideOf(kSwapStep + "," + kEndStep), "lv1.json", Size{3, 2});
    ASSERT_EQ(guide.guideListCount, 2);
    const GuideStep& swap = guide.guideList[0];
    EXPECT_TRUE(swap.BtnText.empty());
    EXPECT_EQ(swap.sTextPosY, 150);
    EXPECT_EQ(swap.isguideCandyContr, 1);
    // The file's first row is the board's top row (row 1 of two).
    EXPECT_EQ(swap.guideCandy.at(1, 1), 2);
    // The file's second row, 1 2 0, becomes board row 0, so its first cell is 1. Without the turn
    // this would read 0.
    EXPECT_EQ(swap.guideCandy.at(0, 0), 1);
    EXPECT_EQ(swap.guideCandy.at(1, 0), 0);
    EXPECT_EQ(guide.guideList[1].sTextPosX, -20) << "numbers may be written as numbers";
    EXPECT_TRUE(guide.guideList[1].guideCandy.empty());
}

// A malformed guide is a data error naming the file and the step.
TEST(GuideFile, AMalformedGuideNamesTheFileAndTheStep) {
    struct Case {
        const char* what;
        std::string text;
        // Searched for anywhere in the message, so a bare "Setp1" fixes the step but not the
        // field.
        std::string place;
    };
    const std::string end = "," + kEndStep;
    const Case cases[] = {
        {"not JSON", "{", "byte"},
        {"no step count", R"({"guideList": {}})", "guideListCount"},
        {"a missing step", guideOf(kSwapStep), "Setp2"},
        {"a missing field", guideOf(R"("Setp1": {"BtnText": "OK"})" + end), "Setp1"},
        {"an unknown element",
         guideOf(R"("Setp1": {"BtnText": "OK", "sText": "", "sTextPosX": "0", "sTextPosY": "0",
             "SpecialUI": "PAUSE", "isguideCandyContr": "0"})" +
                 end),
         "Setp1 SpecialUI"},
        {"a position that is no number",
         guideOf(R"("Setp1": {"BtnText": "OK", "sText": "", "sTextPosX": "left", "sTextPosY": "0",
             "SpecialUI": "", "isguideCandyContr": "0"})" +
                 end),
         "Setp1 sTextPosX"},
        {"a mask of another size",
         guideOf(R"("Setp1": {"BtnText": "", "sText": "", "sTextPosX": "0", "sTextPosY": "0",
             "SpecialUI": "", "isguideCandyContr": "1", "guideCandy": [["2", "2"]]})" +
                 end),
         "Setp1 guideCandy"},
        {"a swap step with no swap marked",
         guideOf(R"("Setp1": {"BtnText": "", "sText": "", "sTextPosX": "0", "sTextPosY": "0",
             "SpecialUI": "", "isguideCandyContr": "1", "guideCandy": [["0", "1", "0"], ["0", "0", "0"]]})" +
                 end),
         "Setp1"},
        {"a step nothing can leave",
         guideOf(R"("Setp1": {"BtnText": "", "sText": "Guide_1_2", "sTextPosX": "0", "sTextPosY": "0",
             "SpecialUI": "TASK", "isguideCandyContr": "0"})" +
                 end),
         "Setp1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            GuideFile::Parse(c.text, "Data/guide/lv7.json", Size{3, 2});
            // Reached only when Parse returns; without it, a bad guide that is accepted would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Data/guide/lv7.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.place), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace sl
