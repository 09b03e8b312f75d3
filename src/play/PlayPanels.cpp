/*
 * Hands the panel stack the class behind each of three panel types, so callers can open them by
 * type.
 */
#include "play/PlayPanels.h"

#include "play/ReadyGoPanel.h"
#include "play/TipWinPanel.h"
#include "play/UnlookPanel.h"
#include "ui/UI.h"

namespace sl {

void registerPlayPanels(UI& ui) {
    ui.RegisterPanel<ReadyGoPanel>(UIPanelType::ReadyGo);
    ui.RegisterPanel<TipWinPanel>(UIPanelType::TipWin);
    ui.RegisterPanel<UnlookPanel>(UIPanelType::Unlook);
}

} // namespace sl
