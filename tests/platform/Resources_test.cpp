/*
 * Reads files from a small data tree that the fixture builds for each test and removes afterwards.
 * Names are resolved against the root, with the extension left out, while readFile takes a path as
 * it is. Failing reads are caught, so that the DataError can be asked which file it blames and
 * where. The remaining tests settle what is refused: files that are not regular, files over the
 * limit for their kind, and names that lead out of the root.
 */
#include "platform/DataError.h"
#include "platform/Resources.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace sl {
namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps programs running side by side apart. Tests within one process share
        // the path, so each has to remove it before the next begins.
        root_ = std::filesystem::temp_directory_path() / ("sugarlane-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Data" / "level");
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
    // lv7 is only the beginning of lv7_1.json, and a partial name must not match.
    EXPECT_FALSE(res.exists("Data/level/lv7"));
}

TEST_F(ResourcesTest, MissingFilesAndBadJsonNameTheResource) {
    Resources res(root_);
    try {
        res.readText("Data/level/lv404");
        FAIL();
    } catch (const DataError& e) {
        // With no file found, the error carries the name as it was asked for. The broken file
        // below is named with its extension.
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

// A file of the given size without writing its bytes.
void sparseFile(const std::filesystem::path& path, std::uintmax_t size) {
    // resize_file needs a file that exists, so an empty one is created and closed first.
    std::ofstream{path};
    std::filesystem::resize_file(path, size);
}

TEST_F(ResourcesTest, OnlyRegularFilesWithinTheirLimitAreRead) {
    const std::filesystem::path pipe = root_ / "level.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A pipe without a writer would block for ever, a device never ends, a folder has no text.
    for (const std::filesystem::path& path : {pipe, std::filesystem::path("/dev/zero"), root_ / "Data"}) {
        try {
            Resources::readFile(path, Resources::kLevelFileLimit);
            // Records the failure and goes on, so the other paths are still tried.
            ADD_FAILURE() << path << " was read";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), path.string());
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
    }

    // This file and Big.csv have the same size, one byte over the level limit. Only this one is
    // refused, as the limit follows from where the resource lies; Huge.csv is one byte over the
    // table limit.
    sparseFile(root_ / "Data" / "level" / "lv8.json", Resources::kLevelFileLimit + 1);
    sparseFile(root_ / "Data" / "Big.csv", Resources::kLevelFileLimit + 1);
    sparseFile(root_ / "Data" / "Huge.csv", Resources::kTableFileLimit + 1);
    Resources res(root_);
    // A table may be larger than a level, but not without end.
    EXPECT_EQ(res.readText("Data/Big").size(), Resources::kLevelFileLimit + 1);
    for (const char* name : {"Data/level/lv8", "Data/Huge"}) {
        try {
            res.readText(name);
            ADD_FAILURE() << name << " was read";
        } catch (const DataError& e) {
            EXPECT_NE(e.file().find(res.find(name)->filename().string()), std::string::npos) << e.file();
            EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
        }
    }
    // The limit is worked out from the name alone, as the fixture has neither file. A guide counts
    // as a level.
    EXPECT_EQ(Resources::limitFor("Data/guide/guide3"), Resources::kLevelFileLimit);
    EXPECT_EQ(Resources::limitFor("Data/Language"), Resources::kTableFileLimit);
}

TEST(ResourcesJson, ANumberTooLargeForAnyTypeIsADataError) {
    // Found by the level reader's fuzzer: the parser reports it as a range error, not a syntax error.
    const std::string huge = "{\"moves\": " + std::string(400, '6') + ".0}";
    EXPECT_THROW(Resources::parseJson(huge, "lv1"), DataError);
}

TEST_F(ResourcesTest, NamesCannotLeaveTheDataRoot) {
    std::ofstream(root_.parent_path() / "outside.json") << "{}";
    // With the root one folder down, UIPanelType really exists just outside it, so a refusal
    // cannot come from a missing file.
    Resources res(root_ / "Data");
    EXPECT_FALSE(res.exists("../UIPanelType"));
    EXPECT_FALSE(res.exists("/etc/passwd"));
    // Begins inside the root and climbs out by the second step up, so looking at the first part of
    // a name is not enough.
    EXPECT_THROW(res.readText("level/../../UIPanelType"), DataError);
    // This file lies beside root_, where TearDown does not reach.
    std::filesystem::remove(root_.parent_path() / "outside.json");
}

} // namespace
} // namespace sl
