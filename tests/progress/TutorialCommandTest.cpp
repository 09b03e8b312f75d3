#include "CommandRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace sl::test {
namespace {

#ifdef SUGARLANE_CLI_BINARY
// Level 1's tutorial answered through the headless tool's flags.
nlohmann::json playLevelOne(const std::string& args) {
    const CommandRun run =
        runCommand(std::string("'") + SUGARLANE_CLI_BINARY + "' --log-level off --data-dir '" +
                   SUGARLANE_TEST_DATA_DIR + "' play --level 1 " + args + " --json 2>/dev/null");
    EXPECT_EQ(run.status, 0) << args;
    return run.out.empty() ? nlohmann::json() : nlohmann::json::parse(run.out, nullptr, false);
}

std::vector<bool> accepted(const nlohmann::json& out) {
    std::vector<bool> taken;
    for (const auto& swap : out["swaps"])
        taken.push_back(swap["accepted"].get<bool>());
    return taken;
}

TEST(TutorialCommand, StepsAreAnsweredAsThePlayerWould) {
    struct Case {
        const char* args;
        std::vector<bool> swaps;
        int moves;
        const char* result;
    };
    const Case cases[] = {
        // The swap step refuses every swap but its own; the next buttons are tapped; the panda step
        // stops the run without --panda.
        {"--swap '0 0 up' --swap '1 5 up'", {false, true}, 19, "tutorial"},
        // With --panda its free swap is made at no cost, and the last step's button ends the tutorial.
        {"--swap '1 5 up' --panda --swap '4 2 right'", {true, true}, 19, "playing"},
        // Skipped, the board takes any swap that makes a line at once.
        {"--skip-tutorial --swap '0 0 up'", {false}, 20, "playing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const nlohmann::json out = playLevelOne(c.args);
        EXPECT_EQ(accepted(out), c.swaps);
        EXPECT_EQ(out["moves"], c.moves);
        EXPECT_EQ(out["result"], c.result);
    }
}
#endif

} // namespace
} // namespace sl::test
