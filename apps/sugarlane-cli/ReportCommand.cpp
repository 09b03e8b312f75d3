/*
 * Adds the report command, which obtains level ratings in one of two ways and hands them to
 * DifficultyReport::Write. With --merge, rating files are read line by line and ratings of the
 * same level are added up; otherwise RatingFlags::Rate plays the runs. The callback first makes
 * sure one of the two ways was asked for, then runAndExit runs the command and ends the process
 * with its code. A DataError thrown for a bad line is caught there and becomes a message and code
 * 1.
 */
#include "ReportCommand.h"

#include "DifficultyReport.h"
#include "RatingFlags.h"
#include "RunAndExit.h"
#include "platform/Resources.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace sl {

namespace {

struct ReportArgs {
    RatingFlags flags;
    std::vector<std::string> merge;
    std::filesystem::path out;
};

// Level numbers in their order, level files after them by name.
bool before(const LevelRating& a, const LevelRating& b) {
    // Only text that is a number to its last character counts as one: "12" gives 12, while
    // "12.json" stops early and gives 1 << 30, which sorts it behind the ordinary level numbers.
    // The text itself then decides between equal numbers.
    auto number = [](const std::string& text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 1 << 30;
    };
    return std::make_pair(number(a.level), a.level) < std::make_pair(number(b.level), b.level);
}

std::vector<LevelRating> merged(const std::vector<std::string>& files) {
    std::map<std::string, LevelRating> byLevel;
    for (const std::string& file : files) {
        std::istringstream lines(Resources::readFile(file));
        std::string line;
        // Blank lines are skipped but still counted, so the place in an error message matches the
        // line in the file.
        for (int number = 1; std::getline(lines, line); ++number) {
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            const std::string place = file + ":" + std::to_string(number);
            // With exceptions turned off, malformed text comes back as a discarded value, which
            // can then be reported with its place.
            const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
            if (object.is_discarded())
                throw DataError(place, "", "is not a JSON object");
            const LevelRating rating = LevelRating::FromJson(object, place);
            // emplace leaves an existing entry untouched, so a level seen before keeps its rating
            // and has the new one added to it.
            auto [at, added] = byLevel.emplace(rating.level, rating);
            if (!added)
                at->second.Add(rating);
        }
    }
    std::vector<LevelRating> ratings;
    for (auto& [level, rating] : byLevel)
        ratings.push_back(std::move(rating));
    // The map is ordered as text, with "10" ahead of "9"; this puts the numbers in numeric order.
    std::sort(ratings.begin(), ratings.end(), before);
    return ratings;
}

int runReport(const LaunchOptions& options, const ReportArgs& args, const CLI::App& command) {
    std::vector<LevelRating> ratings;
    if (!args.merge.empty()) {
        ratings = merged(args.merge);
    } else {
        auto rated = args.flags.Rate(options, command);
        if (!rated)
            return 1;
        ratings = std::move(*rated);
    }
    DifficultyReport::Write(args.out, ratings);
    std::cout << ratings.size() << (ratings.size() == 1 ? " level" : " levels") << " in "
              << (args.out / "index.html").string() << '\n';
    return 0;
}

} // namespace

void addReportCommand(CLI::App& app, LaunchOptions& options) {
    // CLI11 keeps references to these fields and fills them after this function has returned, so
    // the callback's copy of the pointer has to keep them alive.
    auto args = std::make_shared<ReportArgs>();
    auto* report =
        app.add_subcommand("report", "Rate levels with the simulated player and write the difficulty "
                                     "report (index.html), or join ratings made apart (--merge)");
    report->fallthrough();
    // --runs cannot be required here, as --merge excludes it; the callback checks for one or the
    // other. The flags must also be registered before --merge names them in its excludes.
    args->flags.addOptions(*report, false);
    auto* merge =
        report->add_option("--merge", args->merge, "Rating files to join (bot --json output, ratings.jsonl)")
            ->excludes("--level")
            ->excludes("--level-file")
            ->excludes("--levels")
            ->excludes("--runs");
    report->add_option("--out", args->out, "Folder to write the report into")->required();
    report->callback([&options, args, report, merge] {
        if (merge->count() == 0 && report->get_option("--runs")->count() == 0) {
            std::cerr << "sugarlane-cli report: give --runs K with the levels to rate, or --merge FILES\n";
            std::exit(2);
        }
        runAndExit(options, [&] { return runReport(options, *args, *report); });
    });
}

} // namespace sl
