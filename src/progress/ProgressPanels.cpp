/*
 * Registers a factory for each panel, so a panel object is built only when its factory runs.
 */
#include "progress/ProgressPanels.h"

#include "progress/BuyGoldPanel.h"
#include "progress/BuyLivesPanel.h"
#include "ui/UI.h"

#include <memory>

namespace sl {

void registerProgressPanels(UI& ui, const ProgressPanelContext& context) {
    // The context is copied, but its members are references, so the objects behind them must
    // outlive the registration.
    ui.RegisterPanel(UIPanelType::BuyLives, [context] {
        return std::make_unique<BuyLivesPanel>(context.data, context.user, context.clock);
    });
    ui.RegisterPanel(UIPanelType::BuyGold,
                     [context] { return std::make_unique<BuyGoldPanel>(context.user); });
}

} // namespace sl
