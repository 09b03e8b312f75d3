/*
 * Turns a range of level numbers and a seed into level files, guide files and a rewritten
 * level-select table. Each number that is not hand-made gets a plan from the seed, and the plan is
 * drawn with attempt numbers from 0 up until no fault that counts is left. Level and guide files
 * are written as the loop goes, while the table rows gather in a map and are written after the
 * last level. A run that gives up on a level therefore leaves the table untouched but keeps the
 * files already written.
 */
#include "GenerateCommand.h"

#include "LevelRange.h"
#include "RunAndExit.h"
#include "board/LevelValidator.h"
#include "data/DataManager.h"
#include "data/LevelMaker.h"
#include "data/LevelPlan.h"
#include "platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace sl {

namespace {

// Draws a level this many times at most before giving up on its plan.
constexpr int kAttempts = 40;

struct GenerateArgs {
    std::string levels = "12-920";
    std::uint64_t packSeed = kPackSeed;
    std::filesystem::path out;
};

// The levels written by hand, kept as they ship.
bool handMade(int number) {
    // With the default range 12-920 only 101 is skipped here; the first eleven matter for a range
    // such as 1-20, which then draws 12 to 20.
    return number <= 11 || number == 101;
}

// The file the game reads for a level on every launch (levels up to 100 from their variant).
std::string fileNameOf(int number) {
    // Level 57 gives lv57_1.json and level 120 gives lv120.json.
    return "lv" + std::to_string(number) + (number <= 100 ? "_1" : "") + ".json";
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps every line end a plain '\n', so the same seed writes the same bytes on any
    // platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // A stream that failed to open or to write stays failed, so this one test after the flush
    // covers opening, writing and a full disk.
    if (!file.flush())
        throw DataError(path.string(), "", "cannot be written");
}

// The level-select table with the rows of the drawn levels replaced (levels up to 100 have a row for
// each of their two files, both given the variant's values) and every other row kept as it stands.
std::string selectTable(const std::string& text, const std::map<std::string, std::string>& rows) {
    std::istringstream lines(text);
    std::string line, out;
    // Rows are struck off this copy as they are placed; what is left at the end has no line in the
    // table yet.
    std::map<std::string, std::string> left = rows;
    for (int index = 0; std::getline(lines, line); ++index) {
        const std::string key = line.substr(0, line.find(','));
        // The first two lines pass through unchanged, whatever their first field holds.
        if (index >= 2)
            if (auto row = left.find(key); row != left.end()) {
                line = row->second;
                left.erase(row);
            }
        // getline drops the line end, so each line gets one back, the last included even if it had
        // none.
        out += line + '\n';
    }
    // New rows follow in the order of their keys as text, so 1000 would come before 921.
    for (const auto& [key, row] : left)
        out += row + '\n';
    return out;
}

int runGenerate(const LaunchOptions& options, const GenerateArgs& args) {
    const std::optional<LevelRange> range = LevelRange::Parse(args.levels);
    if (!range) {
        std::cerr << "sugarlane-cli generate: --levels \"" << args.levels
                  << "\" is not \"FIRST-LAST\" with 1 <= FIRST <= LAST\n";
        return 2;
    }
    Resources resources(options.dataDir);
    DataManager tables(resources);
    tables.LocalStaticLoadData();
    LevelValidator validator(tables);
    // Only the output moves with --out: the tables for the checks and the old level-select table
    // are still read from the data folder.
    const std::filesystem::path out = args.out.empty() ? options.dataDir : args.out;
    std::filesystem::create_directories(out / "Data" / "level");

    std::map<std::string, std::string> rows;
    int made = 0;
    for (int number = range->first; number <= range->last; ++number) {
        if (handMade(number))
            continue;
        const LevelPlan plan = LevelPlan::For(number, args.packSeed);
        const std::string name = fileNameOf(number);
        // Stays empty until a draw passes, which also ends the loop; the faults beside it keep the
        // last draw's list for the message.
        std::optional<LevelMaker::Made> level;
        std::vector<LevelFault> faults;
        for (int attempt = 0; attempt < kAttempts && !level; ++attempt) {
            LevelMaker::Made drawn = LevelMaker::Make(plan, attempt);
            faults = validator.Check(drawn.text, name,
                                     drawn.guide.empty() ? std::nullopt
                                                         : std::optional<std::string_view>(drawn.guide));
            // The level-select row is written from what is drawn here, so the old row is no fault.
            std::erase_if(faults, [](const LevelFault& fault) { return fault.field == "LevelSelect"; });
            if (faults.empty())
                level = std::move(drawn);
        }
        if (!level) {
            std::cerr << "sugarlane-cli generate: level " << number << " failed the checks " << kAttempts
                      << " times; the last draw's faults:\n";
            for (const LevelFault& fault : faults)
                std::cerr << "  " << fault.Text() << '\n';
            return 1;
        }
        writeFile(out / "Data" / "level" / name, level->text);
        // The guide's name has no variant suffix: level 57 has its level in lv57_1.json and its
        // guide in lv57.json.
        if (!level->guide.empty()) {
            std::filesystem::create_directories(out / "Data" / "guide");
            writeFile(out / "Data" / "guide" / ("lv" + std::to_string(number) + ".json"), level->guide);
        }
        // A level 57 of type 2 with 25 moves gives the rows "57,2,25,0" and "57_1,2,25,0".
        const std::string values =
            "," + std::to_string(level->type) + "," + std::to_string(level->moves) + ",0";
        rows[std::to_string(number)] = std::to_string(number) + values;
        if (number <= 100)
            rows[std::to_string(number) + "_1"] = std::to_string(number) + "_1" + values;
        ++made;
    }
    // The old table is read whole before the new one is written, since without --out both are the
    // same file.
    const std::string table = Resources::readFile(options.dataDir / "Data" / "levelSelect.csv");
    writeFile(out / "Data" / "levelSelect.csv", selectTable(table, rows));
    std::cout << made << (made == 1 ? " level" : " levels") << " written to " << (out / "Data").string()
              << '\n';
    return 0;
}

} // namespace

void addGenerateCommand(CLI::App& app, LaunchOptions& options) {
    // The flags are written and the callback runs after this function has returned, so the
    // callback shares ownership of the arguments. The launch options are held by reference and
    // must outlive the parsing.
    auto args = std::make_shared<GenerateArgs>();
    auto* generate = app.add_subcommand(
        "generate", "Draw the level pack's files and level-select rows from its seed (levels past the "
                    "hand-made ones; the same seed writes the same bytes)");
    // Lets flags of the parent command be given after "generate" as well.
    generate->fallthrough();
    generate->add_option("--levels", args->levels, "Range of levels \"A-B\" to draw")->capture_default_str();
    generate->add_option("--pack-seed", args->packSeed, "Seed the pack is drawn from")->capture_default_str();
    generate->add_option(
        "--out", args->out,
        "Folder to write Data/level/, Data/guide/ and Data/levelSelect.csv into (default: the data folder)");
    generate->callback(
        [&options, args] { runAndExit(options, [&] { return runGenerate(options, *args); }); });
}

} // namespace sl
