// The window's own number flags: a value a run cannot use is a wrong flag (exit 2) before any window
// opens; a screenshot that waits for "nan" or a billion seconds would never be taken.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace sl::test {
namespace {

#ifdef SUGARLANE_WINDOW_BINARY
TEST(WindowBadFlags, TheScreenshotTimeMustBeSecondsFromZeroToAnHour) {
    for (const char* after : {"nan", "-nan", "NaN", "inf", "1e999", "0.5s", "-1", "1e9", "3600.5"}) {
        // Bounded, so a run that takes the value and waits for ever fails instead of hanging the suite.
        const std::string command = "timeout 20 '" SUGARLANE_WINDOW_BINARY
                                    "' --screenshot /nonexistent/shot.png --after '" +
                                    std::string(after) + "' > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << after << ": " << status;
    }
}
#endif

} // namespace
} // namespace sl::test
