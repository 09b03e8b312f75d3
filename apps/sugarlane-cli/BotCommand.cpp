/*
 * Registers the bot subcommand and prints how the simulated player fared. RatingFlags holds the
 * parsed flags and does the playing through Rate; runBot then turns each LevelRating into one line
 * of output, either text or JSON.
 */
#include "BotCommand.h"

#include "RatingFlags.h"
#include "RunAndExit.h"

#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

namespace sl {

namespace {

std::string fixed(double value, int digits) {
    // A stream of its own keeps the fixed notation and precision away from std::cout; 0.666 with 2
    // digits gives "0.67".
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << value;
    return text.str();
}

int runBot(const LaunchOptions& options, const RatingFlags& flags, bool json, const CLI::App& command) {
    const auto ratings = flags.Rate(options, command);
    if (!ratings)
        return 1;
    for (const LevelRating& r : *ratings) {
        if (json) {
            nlohmann::ordered_json object = r.ToJson();
            // The seed is the one the command was given, the same on every line, not the seed of a
            // single run.
            object["seed"] = options.seed;
            std::cout << object.dump() << '\n';
            continue;
        }
        // scoreAt takes a share of the runs from 0 to 1, so 0, 0.5 and 1 give the lowest, the
        // median and the highest score.
        std::cout << "level " << r.level << ": runs " << r.runs << ", wins " << r.wins << ", win rate "
                  << fixed(r.winRate(), 2) << ", mean moves left on wins " << fixed(r.meanMovesLeft(), 1)
                  << ", score min " << r.scoreAt(0) << " median " << r.scoreAt(0.5) << " max " << r.scoreAt(1)
                  << " (mean " << fixed(r.meanScore(), 0) << "), stars";
        for (std::size_t s = 0; s < r.stars.size(); ++s)
            std::cout << ' ' << s << ':' << r.stars[s];
        if (r.boostersUsed > 0)
            std::cout << ", boosters used " << r.boostersUsed;
        std::cout << '\n';
    }
    return 0;
}

} // namespace

void addBotCommand(CLI::App& app, LaunchOptions& options) {
    // The callback runs during parsing, after this function has returned, so it holds shared
    // ownership of the flags; the subcommand belongs to the app and can be captured as a plain
    // pointer.
    auto flags = std::make_shared<RatingFlags>();
    auto json = std::make_shared<bool>(false);
    auto* bot = app.add_subcommand("bot", "Let a simulated player play levels and print how it fared");
    bot->fallthrough();
    flags->addOptions(*bot, true);
    bot->add_flag("--json", *json, "Print one JSON object per level, one to a line");
    bot->callback([&options, flags, json, bot] {
        runAndExit(options, [&] { return runBot(options, *flags, *json, *bot); });
    });
}

} // namespace sl
