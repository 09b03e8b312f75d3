#pragma once

#include "CommandRun.h"
#include "ProgressFixture.h"
#include "platform/SettingsStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#ifdef SUGARLANE_CLI_BINARY
namespace sl::test {

// The headless tool's meta-game commands on a save file of the test's own: run() passes the data,
// the save and --json, keeps what the command printed in `out` and answers its exit status.
class CliSaveTest : public ::testing::Test {
  protected:
    int run(const std::string& args) {
        const std::string command = std::string("'") + SUGARLANE_CLI_BINARY +
                                    "' --log-level off --data-dir '" + SUGARLANE_TEST_DATA_DIR +
                                    "' --save '" + save.string() + "' " + args + " --json 2>/dev/null";
        const CommandRun run = runCommand(command);
        out = run.out.empty() ? nlohmann::json() : nlohmann::json::parse(run.out, nullptr, false);
        return run.status;
    }
    // The save between two commands, as the next command will find it.
    int stored(std::string_view key) const { return SettingsStore::open(save)->getInt(key, 0); }
    void store(std::string_view key, int value) const { SettingsStore::open(save)->setInt(key, value); }

    TempDir dir;
    std::filesystem::path save = dir.path() / "save.db";
    nlohmann::json out;
};

} // namespace sl::test
#endif
