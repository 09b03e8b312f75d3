#pragma once

#include <string>

namespace sl {

// A question on the system's own message box, for the moments before the game's panels exist (a
// save that cannot be opened): true when the player picks the first answer, false for the second or
// when the box cannot be shown.
struct SdlQuestion {
    static bool ask(const std::string& title, const std::string& text, const std::string& yes,
                    const std::string& no);
};

} // namespace sl
