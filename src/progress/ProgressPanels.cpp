/*
 * Gives the panel stack a factory for each progress panel, so that a panel is built from its
 * captured services when its factory runs and not at registration. The contexts are captured by
 * copy but hold references, so the managers, the clock and the random source must outlive the
 * factories. The shop and its confirmation are registered by both the progress and the daily entry
 * point, the second time with the store and videos, which is why the progress panels have to be
 * registered first.
 */
#include "progress/ProgressPanels.h"

#include "platform/Random.h"
#include "progress/AwardCataloguePanel.h"
#include "progress/BeiBaoPanel.h"
#include "progress/BuyGoldPanel.h"
#include "progress/BuyLivesPanel.h"
#include "progress/BuySkillHandOver.h"
#include "progress/ChallengePanel.h"
#include "progress/FreeDropsPanel.h"
#include "progress/LevelSceneUI.h"
#include "progress/LotteryPanel.h"
#include "progress/RateUsPanel.h"
#include "progress/ReadBuyPanel.h"
#include "progress/SignPanel.h"
#include "ui/UI.h"

#include <memory>

namespace sl {

namespace {

// The map's counters after a grant made over it (an offer bought, a life item used).
void refreshTheMap() {
    // The shop and the backpack can also be used while no map stands; there is nothing to redraw
    // then.
    if (LevelSceneUI::instance)
        LevelSceneUI::instance->Refresh();
}

// The shop and its confirmation share the offer tapped.
void registerShop(UI& ui, const ProgressPanelContext& progress, Random& random, PayManager* pay,
                  const std::function<void(const std::string&)>& playSound,
                  const std::function<void()>& refreshLevelBoosters, std::shared_ptr<Random> owned = {}) {
    // Both factories hold the same object, so the tapped offer survives the moment when one panel
    // hands over to the other. A new call makes a new object, therefore the two panels must be
    // registered together: a shop and a confirmation from different calls would not see each
    // other's offer.
    auto handOver = std::make_shared<BuySkillHandOver>();
    // `random` is captured by reference and refers to the caller's generator, not to this
    // function's parameter. `owned` is not used inside; holding it keeps that generator alive when
    // nobody else owns it, and it is empty when the caller's generator lives on by itself.
    ui.RegisterPanel(
        UIPanelType::BuyGold, [progress, &random, pay, handOver, playSound, refreshLevelBoosters, owned] {
            return std::make_unique<BuyGoldPanel>(BuyGoldPanel::Services{.data = progress.data,
                                                                         .user = progress.user,
                                                                         .clock = progress.clock,
                                                                         .random = random,
                                                                         .pay = pay,
                                                                         .handOver = handOver,
                                                                         .playSound = playSound,
                                                                         .onLeave = refreshLevelBoosters});
        });
    ui.RegisterPanel(UIPanelType::ReadBuy, [progress, pay, handOver] {
        return std::make_unique<ReadBuy>(ReadBuy::Services{.data = progress.data,
                                                           .user = progress.user,
                                                           .pay = pay,
                                                           .handOver = handOver,
                                                           .refreshMap = refreshTheMap});
    });
}

} // namespace

void registerProgressPanels(UI& ui, const ProgressPanelContext& context) {
    // The services are passed on when the factory runs, so the data manager may still be without
    // its store at this point.
    ui.RegisterPanel(UIPanelType::BuyLives, [context] {
        return std::make_unique<BuyLivesPanel>(context.data, context.user, context.clock);
    });
    // A shop without the store and the videos until the daily panels bring them (tests of the
    // panels around it); its offers draw from a source of their own.
    auto offersAlone = std::make_shared<Random>(1);
    // The generator is passed twice: once as the source to draw from, once as the owner that keeps
    // it alive after this function returns. The null manager and the empty functions stand for no
    // store, no sound and no redraw.
    registerShop(ui, context, *offersAlone, nullptr, {}, {}, offersAlone);
}

void registerDailyPanels(UI& ui, const DailyPanelContext& context) {
    const ProgressPanelContext& progress = context.progress;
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
    // Replaces both the shop and its confirmation with a pair that shares a new hand-over and has
    // the store behind it.
    registerShop(ui, progress, context.random, context.pay, context.playSound, context.refreshLevelBoosters);
    // Only the sound player is copied out of the daily context, as the backpack needs neither the
    // random source nor the video dispatcher.
    ui.RegisterPanel(UIPanelType::BeiBao, [progress, playSound = context.playSound] {
        return std::make_unique<BeiBaoPanel>(BeiBaoPanel::Services{.data = progress.data,
                                                                   .user = progress.user,
                                                                   .clock = progress.clock,
                                                                   .playSound = playSound,
                                                                   .refreshMap = refreshTheMap});
    });
    ui.RegisterPanel(UIPanelType::AwardCatalogue,
                     [progress] { return std::make_unique<AwardCataloguePanel>(progress.data); });
    // Registered by its type alone, since it is given no services.
    ui.RegisterPanel<FreeDropsPanel>(UIPanelType::FreeDrops);
}

void registerTaskPanels(UI& ui, const TaskPanelContext& context) {
    // The copied context carries its own sound player and page opener, but the rules and the data
    // manager remain references to the caller's objects.
    ui.RegisterPanel(UIPanelType::Challenge, [context] {
        return std::make_unique<ChallengePanel>(ChallengePanel::Services{context.rules, context.playSound});
    });
    ui.RegisterPanel(UIPanelType::RateUs, [context] {
        return std::make_unique<RateUsPanel>(
            RateUsPanel::Services{context.data, context.openGamePage, context.playSound});
    });
}

} // namespace sl
