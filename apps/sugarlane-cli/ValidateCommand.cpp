/*
 * Checks level files against the game's tables, prints each fault on its own line and ends with a
 * one-line count. The tables are loaded once and shared by the validator across the files, which
 * come from the command line or, when none are named, from the data folder. A file that cannot be
 * read or parsed becomes a fault of that file, so the rest are still checked.
 */
#include "ValidateCommand.h"

#include "RunAndExit.h"
#include "board/LevelValidator.h"
#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <tuple>

namespace sl {

namespace {

// The level files of the data folder, by level number and then by name (lv2_1 before lv10_1).
std::vector<std::string> shippedLevels(const std::filesystem::path& dataDir) {
    std::vector<std::string> files;
    const std::filesystem::path folder = dataDir / "Data" / "level";
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception; the check after the loop then turns it into a DataError naming the folder.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    if (error)
        throw DataError(folder.string(), "", "the level folder cannot be read (" + error.message() + ")");
    // Plain text order would put lv10_1 before lv2_1, as '1' sorts before '2'. The path as second
    // key settles equal numbers, so the output does not depend on the order the folder is read in.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return std::make_tuple(LevelValidator::LevelNumberOf(a), a) <
               std::make_tuple(LevelValidator::LevelNumberOf(b), b);
    });
    return files;
}

int runValidate(const LaunchOptions& options, const std::vector<std::string>& given) {
    Resources resources(options.dataDir);
    DataManager tables(resources);
    // Must come before the checks, which need the tables. A DataError from here is not caught in
    // this function: it ends the run and is not counted as a fault.
    tables.LocalStaticLoadData();
    LevelValidator validator(tables);
    const std::vector<std::string> files = given.empty() ? shippedLevels(options.dataDir) : given;
    std::size_t faults = 0, faultyFiles = 0;
    for (const std::string& file : files) {
        std::vector<LevelFault> found;
        try {
            found = validator.Check(Resources::readFile(file, Resources::kLevelFileLimit), file);
        } catch (const DataError& error) {
            // The assignment above did not happen, so such a file has exactly this one fault.
            found.push_back(LevelFault::FromDataError(error));
        }
        for (const LevelFault& fault : found)
            std::cout << fault.Text() << '\n';
        faults += found.size();
        faultyFiles += found.empty() ? 0 : 1;
    }
    // Three files, one of them with two faults, give "3 level files, 2 faults in 1 file" and exit
    // code 1.
    const std::string count =
        std::to_string(files.size()) + (files.size() == 1 ? " level file" : " level files");
    if (faults == 0) {
        std::cout << count << ", no faults\n";
        return 0;
    }
    std::cout << count << ", " << faults << (faults == 1 ? " fault" : " faults") << " in " << faultyFiles
              << (faultyFiles == 1 ? " file" : " files") << '\n';
    return 1;
}

} // namespace

void addValidateCommand(CLI::App& app, LaunchOptions& options) {
    auto files = std::make_shared<std::vector<std::string>>();
    auto* validate = app.add_subcommand(
        "validate",
        "Check level files (default: every file in the data folder's Data/level/) and print each fault");
    validate->fallthrough();
    // Not required: an empty list is what selects the data folder's own levels.
    validate->add_option("FILES", *files, "Level files to check");
    validate->callback(
        [&options, files] { runAndExit(options, [&] { return runValidate(options, *files); }); });
}

} // namespace sl
