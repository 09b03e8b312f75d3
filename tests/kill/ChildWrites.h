#pragma once

#include <filesystem>
#include <string_view>

namespace sl::kill {

// The writes the harness runs in a process of its own (there is no command of the headless tool for
// them), each as a player makes it in the game on the save file: "creation" is the first start on
// no save (the save made, the first-run grants), "booster" buys a booster with gold
// on a level's booster bar, "purchase" buys a gold pack through the store. Returns the exit status.
int runChildWrite(std::string_view kind, const std::filesystem::path& save,
                  const std::filesystem::path& levelFile);

} // namespace sl::kill
