#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace sl {

// The level a headless command works on: "--level N", its file chosen as in the game, or
// "--level-file PATH" read instead, one or the other. The flags write into the choice, so it stays
// where it is while the command line is parsed.
class LevelChoice final {
  public:
    LevelChoice() = default;
    LevelChoice(const LevelChoice&) = delete;
    LevelChoice& operator=(const LevelChoice&) = delete;

    // Adds both flags to the command.
    void addOptions(CLI::App& command);
    // Ends the program with 2 when neither flag was given, the command named in the message.
    void requireOne() const;

    bool fromFile() const { return !file_.empty(); }
    int number() const { return number_; }
    const std::string& file() const { return file_; }
    // The level number the file's name gives ("lv12_1.json" is level 12), else 0.
    int fileNumber() const;
    // The file's text; one that cannot be read is a data error naming it.
    std::string fileText() const;

  private:
    std::string command_;
    int number_ = 0;
    std::string file_;
    CLI::Option* numberOption_ = nullptr;
    CLI::Option* fileOption_ = nullptr;
};

} // namespace sl
