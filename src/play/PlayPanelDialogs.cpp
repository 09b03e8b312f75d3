/*
 * Gives the UI one factory for each of six panel types, so that a dialog is built when its factory
 * is called and not at registration.
 */
#include "play/PlayPanelDialogs.h"

#include "play/ExitPanel.h"
#include "play/GameQuitPanel.h"
#include "play/HintPanel.h"
#include "play/PausePanel.h"
#include "play/PlayPanel.h"
#include "play/PlayPanelContext.h"
#include "progress/BuySkillPanel.h"
#include "ui/UI.h"

#include <memory>

namespace sl {

// Each factory captures its own copy of the context, as it outlives this call. The copy still
// holds references, so the managers behind them must live as long as the factories can be called.
void registerPlayPanelDialogs(UI& ui, const PlayPanelContext& context) {
    ui.RegisterPanel(UIPanelType::Play, [context] { return std::make_unique<PlayPanel>(context); });
    ui.RegisterPanel(UIPanelType::Hint,
                     [context] { return std::make_unique<HintPanel>(context.data, context.clips); });
    ui.RegisterPanel(UIPanelType::Pause, [context] { return std::make_unique<PausePanel>(context); });
    ui.RegisterPanel(UIPanelType::Exit, [context] { return std::make_unique<ExitPanel>(context); });
    ui.RegisterPanel(UIPanelType::GameQuit,
                     [context] { return std::make_unique<GameQuitPanel>(context.quitApp); });
    ui.RegisterPanel(UIPanelType::BuySkill, [context] {
        return std::make_unique<BuySkillPanel>(
            BuySkillPanel::Services{context.data, context.user, context.analytics, context.onBoosterBought});
    });
}

} // namespace sl
