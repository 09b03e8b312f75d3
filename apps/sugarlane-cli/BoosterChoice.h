#pragma once

#include "progress/Boosters.h"

#include <array>
#include <optional>
#include <string>

namespace sl {

class HeadlessGame;

// The board boosters the simulated player is given for a run (--boosters), by kind.
struct BoosterBag {
    static constexpr std::array<Put_SkillType, 5> kKinds{
        Put_SkillType::skill_spoon, Put_SkillType::skill_dropper, Put_SkillType::skill_brush,
        Put_SkillType::skill_xipai, Put_SkillType::skill_cream};
    // The name of each kind as --boosters writes it, in the order of kKinds.
    static constexpr std::array<const char*, 5> kNames{"spoon", "dropper", "brush", "xipai", "cream"};

    std::array<int, 5> counts{};

    // "spoon=2,brush=1": names of kNames with a count of 0 to 99, each name once; nothing for
    // anything else.
    static std::optional<BoosterBag> Parse(const std::string& text);
    int total() const;
};

// Where the simulated player spends its boosters. It holds them back until the moves left are no
// more than the boosters in hand, so that they back up the last moves of a level that is running
// out; then every booster it holds is tried on every piece of the board (the shuffle once) in a
// forked copy of the game, played to rest, and the use that leaves the least goal open is kept, then
// the one with the most score, then the first in the order tried (kinds as kKinds, pieces column by
// column from the bottom).
namespace BoosterChoice {

struct Use {
    Put_SkillType type = Put_SkillType::NONE;
    int row = 0;
    int col = 0;
};

// A booster to spend now, on a board ready for the player; nothing to swap instead.
std::optional<Use> Choose(HeadlessGame& headless, const BoosterBag& held);

} // namespace BoosterChoice
} // namespace sl
