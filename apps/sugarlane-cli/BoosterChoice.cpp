/*
 * Reads the booster list given on the command line into a BoosterBag and decides which booster to
 * spend on which piece. Choose tries each candidate through Lookahead::PlayOut, which calls
 * UseBooster on the game, and keeps the best outcome; it only returns the choice and leaves
 * spending it to the caller.
 */
#include "BoosterChoice.h"

#include "BoosterUse.h"
#include "Lookahead.h"
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "data/LevelManager.h"
#include "shell/HeadlessGame.h"

#include <regex>
#include <sstream>

namespace sl {

std::optional<BoosterBag> BoosterBag::Parse(const std::string& text) {
    static const std::regex item(R"(^\s*([a-z]+)\s*=\s*([0-9]{1,2})\s*$)");
    BoosterBag bag;
    // Kept apart from the counts, because "spoon=0,spoon=1" must be refused and a count of 0
    // cannot show that the name was already given.
    std::array<bool, 5> given{};
    std::istringstream items(text);
    std::string part;
    bool any = false;
    while (std::getline(items, part, ',')) {
        std::smatch parts;
        if (!std::regex_match(part, parts, item))
            return std::nullopt;
        std::size_t kind = 0;
        while (kind < kNames.size() && parts[1].str() != kNames[kind])
            ++kind;
        if (kind == kNames.size() || given[kind])
            return std::nullopt;
        given[kind] = true;
        // The pattern lets through one or two digits only, so stoi cannot overflow.
        bag.counts[kind] = std::stoi(parts[2].str());
        any = true;
    }
    if (!any)
        return std::nullopt;
    return bag;
}

int BoosterBag::total() const {
    int sum = 0;
    for (int count : counts)
        sum += count;
    return sum;
}

namespace BoosterChoice {

std::optional<Use> Choose(HeadlessGame& headless, const BoosterBag& held) {
    const int movesLeft = headless.game().level().iNowMove;
    // With 3 boosters held and 5 moves left nothing is tried; from 3 moves left on, every call
    // searches the board.
    if (held.total() == 0 || movesLeft > held.total() || Lookahead::GoalLeft(headless) == 0)
        return std::nullopt;
    const BoardScene& board = headless.board();
    std::optional<Use> best;
    Lookahead::Outcome bestOutcome;
    auto tryAt = [&](Put_SkillType type, int r, int c) {
        const Lookahead::Outcome outcome =
            Lookahead::PlayOut(headless, [&] { return UseBooster(headless, type, r, c); });
        // A use that did not take effect never becomes the best, however good its outcome looks.
        if (outcome.taken && (!best || outcome.Better(bestOutcome))) {
            best = Use{type, r, c};
            bestOutcome = outcome;
        }
        return outcome.taken;
    };
    for (std::size_t kind = 0; kind < BoosterBag::kKinds.size(); ++kind) {
        if (held.counts[kind] == 0)
            continue;
        const Put_SkillType type = BoosterBag::kKinds[kind];
        // The shuffle takes the whole board whichever piece is pressed: tried once.
        const bool once = type == Put_SkillType::skill_xipai;
        // Holds whether the latest try took effect. It ends the loops for the shuffle only, so a
        // shuffle refused on one piece is tried again on the next.
        bool tried = false;
        for (int c = 0; c < board.width() && !(once && tried); ++c)
            for (int r = 0; r < board.height() && !(once && tried); ++r)
                if (board.candies().CandyAt(r, c) != nullptr)
                    tried = tryAt(type, r, c);
    }
    return best;
}

} // namespace BoosterChoice
} // namespace sl
