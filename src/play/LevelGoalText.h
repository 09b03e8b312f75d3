#pragma once

#include <functional>
#include <string>

namespace sl {

class DataManager;
class LevelManager;

// The goal sentence of a level: the language entry "Level_Type_" + the level-select row's "type",
// with its "%s" replaced by the row's "iNumber" for the goal kinds that name a count, and every "BR"
// a line break. The level panel names the count for kinds up to 5 and 7, 8, 9; the ready banner
// leaves it out for kind 8 and shows that kind's countless sentence instead.
class LevelGoalText final {
  public:
    enum class Where { LevelPanel, ReadyBanner };

    // The level-select row key: the level number, with "_1" when the level plays its variant file.
    static std::string RowKey(LevelManager& level, int levelNumber);
    // Whether a kind's sentence gets its count.
    static bool NamesCount(int type, Where where);
    // The language key of a kind's sentence: "Level_Type_" + kind, or that + "_Banner" for a kind whose
    // count the level panel names and this place leaves out.
    static std::string SentenceKey(const std::string& typeText, int type, Where where);
    // The sentence; empty when the level has no level-select row.
    static std::string Build(const DataManager& data, LevelManager& level, int levelNumber, Where where,
                             const std::function<std::string(const std::string&)>& text);
};

} // namespace sl
