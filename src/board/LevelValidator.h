#pragma once

#include "data/LevelFault.h"
#include "platform/ClipTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class DataManager;

// Checks a level file the way the game would use it, and further: the reader's checks of every key,
// cell and field; the goals, portals, conveyors and pipes, the cells that must fill again and the
// map's row (LevelChecks); and a first fill of the board built as the game screen builds it. Every
// fault comes back, not only the first, except that a file the reader refuses stops there.
//
//   LevelValidator validator(tables);
//   for (const LevelFault& fault : validator.Check(text, "assets/Data/level/lv7_1.json"))
//       std::cout << fault.Text() << "\n";
class LevelValidator final {
  public:
    // tables: loaded; their scripted-drop lists and chosen level change with each check.
    explicit LevelValidator(DataManager& tables);

    // The faults of one level file's text. fileName names the file in the faults; a name "lvN…"
    // makes it level N, whose scripted drops and level-select row are then checked with it. guide:
    // the text of the level's guide file when it is not yet among the data files (a level being made).
    std::vector<LevelFault> Check(std::string_view text, const std::string& fileName,
                                  std::optional<std::string_view> guide = std::nullopt);

    // The level number of a file name ("…/lv12_1.json" is 12), else 0.
    static int LevelNumberOf(const std::string& fileName);

  private:
    DataManager& tables_;
    ClipTable clips_;
};

} // namespace sl
