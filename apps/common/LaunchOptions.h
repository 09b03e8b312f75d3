#pragma once

#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace sl {

// The flags both the window and the headless tool understand.
struct LaunchOptions {
    std::filesystem::path dataDir = Resources::defaultDataRoot();
    std::filesystem::path savePath = SettingsStore::defaultPath();
    std::uint64_t seed = 1;
    std::string logLevel = "info";
};

// A seed is a whole number from 0 to 2^64 - 1 in decimal; "-1" or a number past the top is a wrong
// flag, never quietly the largest seed.
inline std::string checkSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end)
        return "the seed must be a whole number from 0 to 18446744073709551615, not '" + text + "'";
    return {};
}

inline void addLaunchOptions(CLI::App& app, LaunchOptions& options) {
    app.add_option("--data-dir", options.dataDir, "Folder holding the game's data (Data/, UIPanelType…)")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    app.add_option("--save", options.savePath, "The player's save file")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& path) {
                return path.empty() ? std::string("the save's path is empty") : "";
            },
            "PATH"));
    app.add_option("--seed", options.seed, "Seed of the game rules' random source")
        ->capture_default_str()
        ->check(CLI::Validator(checkSeed, "SEED"));
    app.add_option("--log-level", options.logLevel, "trace, debug, info, warn, error or off")
        ->capture_default_str()
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));
}

// Parses the command line. Help exits 0; a bad flag prints what was wrong and exits 2.
inline void parseOrExit(CLI::App& app, int argc, char** argv) {
    try {
        // Both help exceptions derive from ParseError, so their handlers have to come first;
        // otherwise --help would be reported as a bad flag and exit 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::exit(app.exit(e));
    } catch (const CLI::CallForAllHelp& e) {
        std::exit(app.exit(e));
    } catch (const CLI::ParseError& e) {
        std::cerr << app.get_name() << ": " << e.what() << "\nRun with --help for the list of options.\n";
        std::exit(2);
    }
}

} // namespace sl
