/*
 * Lets either button act only while inFront() holds; without a callback, quitting does nothing.
 */
#include "play/GameQuitPanel.h"

#include "ui/UI.h"

namespace sl {

void GameQuitPanel::OnQuitButton() {
    if (inFront() && quitApp_)
        quitApp_();
}

void GameQuitPanel::OnkeepButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

} // namespace sl
