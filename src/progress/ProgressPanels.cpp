#include "progress/ProgressPanels.h"

#include "progress/BuyGoldPanel.h"
#include "progress/BuyLivesPanel.h"
#include "progress/ChallengePanel.h"
#include "progress/LotteryPanel.h"
#include "progress/RateUsPanel.h"
#include "progress/SignPanel.h"
#include "ui/UI.h"

#include <memory>

namespace sl {

void registerProgressPanels(UI& ui, const ProgressPanelContext& context) {
    ui.RegisterPanel(UIPanelType::BuyLives, [context] {
        return std::make_unique<BuyLivesPanel>(context.data, context.user, context.clock);
    });
    ui.RegisterPanel(UIPanelType::BuyGold,
                     [context] { return std::make_unique<BuyGoldPanel>(context.user); });
}

void registerDailyPanels(UI& ui, const DailyPanelContext& context) {
    ui.RegisterPanel(UIPanelType::Sign, [context] {
        const ProgressPanelContext& progress = context.progress;
        return std::make_unique<SignPanel>(
            SignPanel::Services{progress.data, progress.user, progress.clock, context.playSound});
    });
    ui.RegisterPanel(UIPanelType::Lottery, [context] {
        const ProgressPanelContext& progress = context.progress;
        return std::make_unique<LotteryPanel>(LotteryPanel::Services{
            progress.data, progress.user, progress.clock, context.random, context.pay, context.playSound});
    });
}

void registerTaskPanels(UI& ui, const TaskPanelContext& context) {
    ui.RegisterPanel(UIPanelType::Challenge, [context] {
        return std::make_unique<ChallengePanel>(ChallengePanel::Services{context.rules, context.playSound});
    });
    ui.RegisterPanel(UIPanelType::RateUs, [context] {
        return std::make_unique<RateUsPanel>(
            RateUsPanel::Services{context.data, context.openGamePage, context.playSound});
    });
}

} // namespace sl
