/*
 * Checks how resource names become files below a data root and how failures are reported. The
 * fixture writes a small tree into the temporary directory, and the tests read it by name, by full
 * path or as JSON. Each failure must surface as a DataError, and several tests also check that it
 * names the resource concerned.
 */
#include "platform/DataError.h"
#include "platform/Resources.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sl {
namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        root_ = std::filesystem::temp_directory_path() / ("sugarlane-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Data" / "level");
        // Each stream is a temporary, so its file is flushed and closed at the end of the
        // statement, before a test reads it.
        std::ofstream(root_ / "Data" / "GameObj.csv") << "table";
        std::ofstream(root_ / "Data" / "level" / "lv7_1.json") << R"({"moves": 20})";
        std::ofstream(root_ / "Data" / "level" / "broken.json") << "{\"moves\": }";
        std::ofstream(root_ / "UIPanelType") << "[]";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
};

TEST_F(ResourcesTest, NamesWithoutExtensionFindTheirFiles) {
    Resources res(root_);
    EXPECT_EQ(res.readText("Data/GameObj"), "table");
    EXPECT_EQ(res.readJson("Data/level/lv7_1")["moves"], 20);
    EXPECT_TRUE(res.exists("UIPanelType"));
    // Only lv7_1.json exists; a name that is merely the beginning of a file's name must not match
    // it.
    EXPECT_FALSE(res.exists("Data/level/lv7"));
}

TEST_F(ResourcesTest, MissingFilesAndBadJsonNameTheResource) {
    Resources res(root_);
    try {
        res.readText("Data/level/lv404");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "Data/level/lv404");
    }
    try {
        res.readJson("Data/level/broken");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_NE(e.file().find("broken.json"), std::string::npos);
        EXPECT_NE(e.place().find("byte"), std::string::npos);
    }
}

TEST_F(ResourcesTest, AFileByItsPathIsReadWholeOrNamedInTheError) {
    EXPECT_EQ(Resources::readFile(root_ / "Data" / "level" / "lv7_1.json"), R"({"moves": 20})");
    const std::filesystem::path missing = root_ / "Data" / "level" / "lv404.json";
    try {
        Resources::readFile(missing);
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), missing.string());
        EXPECT_EQ(std::string(e.what()), missing.string() + ": cannot be read");
    }
}

TEST(ResourcesJson, ANumberTooLargeForAnyTypeIsADataError) {
    // Found by the level reader's fuzzer: the parser reports it as a range error, not a syntax error.
    const std::string huge = "{\"moves\": " + std::string(400, '6') + ".0}";
    EXPECT_THROW(Resources::parseJson(huge, "lv1"), DataError);
}

TEST_F(ResourcesTest, NamesCannotLeaveTheDataRoot) {
    std::ofstream(root_.parent_path() / "outside.json") << "{}";
    // With Data as the root, UIPanelType lies one level above it. The file does exist, so the
    // refusals below come from the root limit and not from a missing file.
    Resources res(root_ / "Data");
    EXPECT_FALSE(res.exists("../UIPanelType"));
    EXPECT_FALSE(res.exists("/etc/passwd"));
    // This path starts inside the root and climbs out only at its second "..", so looking at the
    // first part of a name is not enough.
    EXPECT_THROW(res.readText("level/../../UIPanelType"), DataError);
    std::filesystem::remove(root_.parent_path() / "outside.json");
}

} // namespace
} // namespace sl
