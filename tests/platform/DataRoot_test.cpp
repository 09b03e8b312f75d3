/*
 * Builds a throwaway install prefix and checks that the data folder is found from the program's
 * own path, but only once share/sugarlane exists beside bin.
 */
#include "platform/DataRoot.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace sl {
namespace {

TEST(DataRoot, AnInstalledProgramFindsTheDataBesideItsBinFolderOnlyWhenItIsThere) {
    const auto prefix =
        std::filesystem::temp_directory_path() / ("sugarlane-prefix-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefix / "bin");
    EXPECT_EQ(installedDataRoot(prefix / "bin" / "sugarlane"), std::nullopt) << "a build tree has none";

    std::filesystem::create_directories(prefix / "share" / "sugarlane");
    EXPECT_EQ(installedDataRoot(prefix / "bin" / "sugarlane"), prefix / "share" / "sugarlane");
    // An empty program path gives nothing, even though the data folder exists by now.
    EXPECT_EQ(installedDataRoot({}), std::nullopt);
    std::filesystem::remove_all(prefix);
}

} // namespace
} // namespace sl
