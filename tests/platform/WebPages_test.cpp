// Opening the game's page: only web addresses, handed to the opener as one argument.
#include "platform/WebPageOpener.h"
#include "platform/local/DesktopWebPages.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace sl::test {
namespace {

TEST(WebPages, OnlyHttpAndHttpsAddressesCount) {
    struct Case {
        const char* address;
        bool web;
    };
    for (const Case c :
         {Case{"https://sugarlane.game/", true}, Case{"http://example.org/a?b=1&c=2", true},
          Case{"https://", false}, Case{"https:///etc/passwd", false}, Case{"file:///etc/passwd", false},
          Case{"--help", false}, Case{"https://a b.org", false}, Case{"https://a.org/\n", false},
          Case{"javascript:alert(1)", false}})
        EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
}

// A small script stands in for the browser and records how many arguments it got and what they
// were.
TEST(WebPages, TheAddressReachesTheOpenerAsOneArgumentAndNoShellReadsIt) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sugarlane-pages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path opener = dir / "opener", seen = dir / "seen", touched = dir / "touched";
    {
        std::ofstream script(opener);
        // The shell's printf repeats its format for each argument, so one address gives
        // "1|address|". Writing to a ".part" file and renaming it means that the wait below never
        // finds a half-written record.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << seen.string() << ".part'\nmv '"
               << seen.string() << ".part' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // If a shell read this address, the semicolon would end the command and touch would create the
    // file checked below.
    const std::string address = "https://sugarlane.game/?a=1;touch${IFS}" + touched.string() + "&$(id)";
    DesktopWebPages pages(opener.string());
    ASSERT_TRUE(pages.open(address));
    EXPECT_FALSE(pages.open("--version")) << "a flag is no address";
    // The script runs in its own process, so the test polls for up to 200 × 10 ms, about two
    // seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(seen);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1|" + address + "|");
    EXPECT_FALSE(std::filesystem::exists(touched));
    EXPECT_FALSE(DesktopWebPages("sugarlane-no-such-opener").open("https://sugarlane.game/"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sl::test
