// Feeds arbitrary command lines (arguments split at newlines) to the flags the window and the
// headless tool share: a line must either parse into a usable set of options or be a wrong flag the
// parser reports, never anything else.
#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    std::vector<std::string> args{"sugarlane-cli"};
    std::size_t start = 0;
    while (start <= text.size() && args.size() < 64) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());

    CLI::App app{"fuzz", "sugarlane-cli"};
    sl::LaunchOptions options;
    sl::addLaunchOptions(app, options);
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError&) {
        return 0;
    }
    static const std::set<std::string> levels{"trace", "debug", "info", "warn", "error", "critical", "off"};
    if (options.savePath.empty() || !levels.count(options.logLevel))
        __builtin_trap();
    return 0;
}
