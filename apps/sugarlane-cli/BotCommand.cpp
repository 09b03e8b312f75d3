#include "BotCommand.h"

#include "GreedyPlayer.h"
#include "LevelChoice.h"
#include "RunAndExit.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace sl {

namespace {

struct BotArgs {
    LevelChoice level;
    std::string levels;
    int runs = 0;
    std::string policy = "greedy";
    bool json = false;
};

// One level's runs summed up.
struct LevelSummary {
    std::string level;
    int runs = 0;
    int wins = 0;
    long long movesLeftOnWins = 0;
    long long score = 0;

    double winRate() const { return runs == 0 ? 0 : static_cast<double>(wins) / runs; }
    double meanMovesLeft() const { return wins == 0 ? 0 : static_cast<double>(movesLeftOnWins) / wins; }
    double meanScore() const { return runs == 0 ? 0 : static_cast<double>(score) / runs; }
};

std::string fixed(double value, int digits) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << value;
    return text.str();
}

LevelSummary playLevel(const LaunchOptions& options, const BotArgs& args, Game::DirectLevel level,
                       std::string name) {
    LevelSummary summary{.level = std::move(name)};
    for (int i = 0; i < args.runs; ++i) {
        const GreedyPlayer::Result result =
            GreedyPlayer::Play(options.dataDir, options.seed + static_cast<std::uint64_t>(i), level);
        ++summary.runs;
        summary.score += result.score;
        if (result.outcome == "won") {
            ++summary.wins;
            summary.movesLeftOnWins += result.movesLeftAtWin;
        }
    }
    return summary;
}

int runBot(const LaunchOptions& options, const BotArgs& args, int first, int last) {
    std::vector<LevelSummary> summaries;
    if (args.level.fromFile()) {
        Game::DirectLevel level{
            .number = args.level.fileNumber(), .text = args.level.fileText(), .fileName = args.level.file()};
        summaries.push_back(playLevel(options, args, std::move(level), args.level.file()));
    } else {
        for (int number = first; number <= last; ++number)
            summaries.push_back(playLevel(options, args, {.number = number}, std::to_string(number)));
    }
    if (args.json) {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        for (const LevelSummary& s : summaries)
            levels.push_back({{"level", s.level},
                              {"runs", s.runs},
                              {"wins", s.wins},
                              {"winRate", s.winRate()},
                              {"meanMovesLeftOnWins", s.meanMovesLeft()},
                              {"meanScore", s.meanScore()}});
        std::cout << nlohmann::ordered_json{{"policy", args.policy},
                                            {"seed", options.seed},
                                            {"runs", args.runs},
                                            {"levels", std::move(levels)}}
                         .dump()
                  << '\n';
        return 0;
    }
    for (const LevelSummary& s : summaries)
        std::cout << "level " << s.level << ": runs " << s.runs << ", wins " << s.wins << ", win rate "
                  << fixed(s.winRate(), 2) << ", mean moves left on wins " << fixed(s.meanMovesLeft(), 1)
                  << ", mean score " << fixed(s.meanScore(), 0) << '\n';
    return 0;
}

[[noreturn]] void wrongFlag(const std::string& message) {
    std::cerr << "sugarlane-cli bot: " << message << '\n';
    std::exit(2);
}

} // namespace

void addBotCommand(CLI::App& app, LaunchOptions& options) {
    auto args = std::make_shared<BotArgs>();
    auto* bot = app.add_subcommand("bot", "Let a simulated player play levels and print how it fared");
    bot->fallthrough();
    args->level.addOptions(*bot);
    auto* range = bot->add_option("--levels", args->levels, "A range of level numbers \"A-B\", each played")
                      ->excludes("--level")
                      ->excludes("--level-file");
    bot->add_option("--runs", args->runs, "Runs per level; run i plays with seed --seed + i")
        ->required()
        ->check(CLI::Range(1, 100000));
    bot->add_option("--policy", args->policy, "greedy: the swap the hint search rates best")
        ->capture_default_str()
        ->check(CLI::IsMember({"greedy", "lookahead"}));
    bot->add_flag("--json", args->json, "Print the result as one JSON object");
    bot->callback([&options, args, bot, range] {
        int first = 0, last = 0;
        if (range->count() > 0) {
            static const std::regex form(R"(^\s*([0-9]{1,6})\s*-\s*([0-9]{1,6})\s*$)");
            std::smatch parts;
            if (!std::regex_match(args->levels, parts, form) || std::stoi(parts[1].str()) < 1 ||
                std::stoi(parts[1].str()) > std::stoi(parts[2].str()))
                wrongFlag("--levels \"" + args->levels + "\" is not \"FIRST-LAST\" with 1 <= FIRST <= LAST");
            first = std::stoi(parts[1].str());
            last = std::stoi(parts[2].str());
        } else if (bot->get_option("--level")->count() == 0 &&
                   bot->get_option("--level-file")->count() == 0) {
            wrongFlag("give --level N, --level-file PATH or --levels A-B");
        } else {
            first = last = args->level.number();
        }
        if (args->policy == "lookahead")
            wrongFlag("--policy lookahead is not built: trying a swap needs a copy of the running game, "
                      "which cannot be made (its managers are reached through single handles); use greedy");
        runAndExit(options, [&] { return runBot(options, *args, first, last); });
    });
}

} // namespace sl
