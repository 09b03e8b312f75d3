/*
 * Gives a command its two ways to name a level and reads the file when one is named. addOptions
 * comes before the command line is parsed and requireOne after it, as that counts the flags found.
 */
#include "LevelChoice.h"

#include "platform/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>

namespace sl {

void LevelChoice::addOptions(CLI::App& command) {
    command_ = command.get_name();
    numberOption_ = command.add_option("--level", number_, "Level number (file chosen as in the game)")
                        ->check(CLI::Range(1, 999999));
    fileOption_ =
        command.add_option("--level-file", file_, "A level file to read instead")->check(CLI::ExistingFile);
    // Giving both flags fails in the parser; giving neither is left to requireOne.
    numberOption_->excludes(fileOption_);
}

void LevelChoice::requireOne() const {
    if (numberOption_->count() == 0 && fileOption_->count() == 0) {
        std::cerr << "sugarlane-cli " << command_ << ": give --level N or --level-file PATH\n";
        std::exit(2);
    }
}

int LevelChoice::fileNumber() const {
    std::smatch number;
    const std::string name = std::filesystem::path(file_).filename().string();
    // Six digits at most keep stoi within an int; a name that does not start with "lv" and a digit
    // gives 0.
    return std::regex_search(name, number, std::regex("^lv([0-9]{1,6})")) ? std::stoi(number[1].str()) : 0;
}

std::string LevelChoice::fileText() const {
    return Resources::readFile(file_, Resources::kLevelFileLimit);
}

} // namespace sl
