#pragma once

#include <string>
#include <string_view>

namespace sl {

// Opens a web page outside the game (the game's own page, where a player can rate it).
class WebPageOpener {
  public:
    virtual ~WebPageOpener() = default;
    // False when the address is no web address (see IsWebAddress) or the page could not be opened.
    virtual bool open(const std::string& address) = 0;
};

// The game's page when no other is set.
inline constexpr std::string_view kDefaultGamePage = "https://sugarlane.game/";

// An http or https address with a host and nothing a desktop opener could take for anything else:
// no spaces, no control characters, and never starting with "-" (which an opener reads as a flag).
bool IsWebAddress(std::string_view address);

} // namespace sl
