#pragma once

#include <set>
#include <string>
#include <string_view>

namespace sl {

class DataManager;
class LevelManager;

// What a loaded level can ever put on its board, so that a goal naming something it never has is
// caught before anyone plays it: the pieces its cells place or create, its spawn keys and scripted
// drops, what those turn into when hit (a table's "nextlevel", a double cage into a cage …), what the
// machines make (a jar holds the colours it takes in, a chocolate fountain chocolate, a launcher
// yellow candies, five in a line a colour bomb), the cakes of the cake refill; and its ground layers,
// buried objects and top layers likewise.
class GoalSources final {
  public:
    // The level as LevelManager loaded it, its scripted drops in the tables' lists.
    GoalSources(const DataManager& tables, const LevelManager& level);

    // Whether removing pieces and layers of this level can ever count toward a goal of this key.
    bool CanCount(std::string_view goalKey) const;
    // A top with this key lies on the board at the start.
    bool HasTop(std::string_view key) const { return startTops_.contains(std::string(key)); }

  private:
    using Keys = std::set<std::string, std::less<>>;
    void closePieces();
    static void closeOver(Keys& keys, std::string (*next)(const DataManager&, const std::string&),
                          const DataManager& tables);

    const DataManager& tables_;
    Keys pieces_, grounds_, tops_, startTops_;
    bool buried_ = false;
    bool cakeRefill_ = false;
};

} // namespace sl
