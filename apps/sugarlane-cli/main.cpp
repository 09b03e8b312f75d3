// The game without a window: the same rules on a fixed frame step, for tests, benchmarks and
// simulated players.
#include "BackpackCommand.h"
#include "BotCommand.h"
#include "GenerateCommand.h"
#include "LoadCommand.h"
#include "MapCommand.h"
#include "PlayCommand.h"
#include "ReportCommand.h"
#include "SaveCommand.h"
#include "ShopCommand.h"
#include "SignCommand.h"
#include "SpinCommand.h"
#include "TasksCommand.h"
#include "ValidateCommand.h"
#include "VideoCommand.h"
#include "common/LaunchOptions.h"
#include "platform/Log.h"

#include <iostream>

// Registers the subcommands on one app and parses. CLI11 runs a subcommand's callback during the
// parse, so the commands do their work from there; only "where" and a call without a subcommand
// are handled in the lines after it.
int main(int argc, char** argv) {
    CLI::App app{"Sugarlane headless: play, check and measure the game without a window", "sugarlane-cli"};
    // The subcommands keep a reference to this object, so it must live until the parse is over.
    sl::LaunchOptions options;
    sl::addLaunchOptions(app, options);
    // None or one: two subcommands in a call are an error, while none is allowed and prints the
    // help.
    app.require_subcommand(0, 1);

    auto* where = app.add_subcommand("where", "Print the data folder and the save file in use");
    sl::addSaveCommand(app, options);
    sl::addLoadCommand(app, options);
    sl::addPlayCommand(app, options);
    sl::addMapCommand(app, options);
    sl::addSignCommand(app, options);
    sl::addSpinCommand(app, options);
    sl::addShopCommand(app, options);
    sl::addBackpackCommand(app, options);
    sl::addVideoCommand(app, options);
    sl::addTasksCommand(app, options);
    sl::addValidateCommand(app, options);
    sl::addBotCommand(app, options);
    sl::addGenerateCommand(app, options);
    sl::addReportCommand(app, options);

    sl::parseOrExit(app, argc, argv);
    // Follows the parse, because only then does logLevel hold what the command line asked for.
    sl::Log::setLevel(options.logLevel);

    // True when "where" was on the command line; it has no callback, so its output is written
    // here.
    if (*where) {
        std::cout << "data: " << options.dataDir.string() << "\nsave: " << options.savePath.string()
                  << "\nseed: " << options.seed << "\n";
        return 0;
    }
    std::cout << app.help();
    return 0;
}
