#pragma once

#include <optional>
#include <string>

namespace sl {

class HeadlessGame;
class LoseBuyStepPanelScript;

// What a headless level run has come to once it needs no more of the player: the win screen's next
// button shown ("won"), the lose panel open ("lost"), or a continue offer left open by a continue that
// could not be made ("offer"); nothing while the level is still on.
std::optional<std::string> levelOutcome(HeadlessGame& headless, const LoseBuyStepPanelScript& offers);

} // namespace sl
