/*
 * Asks a yes-or-no question in a modal warning box with no parent window, Return answering yes and
 * Escape no.
 */
#include "platform/sdl/SdlQuestion.h"

#include <SDL.h>

namespace sl {

bool SdlQuestion::ask(const std::string& title, const std::string& text, const std::string& yes,
                      const std::string& no) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
    };
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), text.c_str(), 2, buttons, nullptr};
    int chosen = 0;
    // Only button id 1 counts as yes; any other id means no.
    return SDL_ShowMessageBox(&box, &chosen) == 0 && chosen == 1;
}

} // namespace sl
