/*
 * Connects the out-of-moves panels to the level being played and to the rewarded videos. The hooks
 * capture nothing and look up LevelRun::action or SkillLevel::action at the moment of the call, so
 * one context can serve level after level. Registration copies that context into the panel
 * factories and hands the video dispatcher one reward for each of two places.
 */
#include "play/ResultPanels.h"

#include "board/BoardScene.h"
#include "board/RemoveControlle.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "play/BubblePictures.h"
#include "play/LevelGoals.h"
#include "play/LevelHud.h"
#include "play/LevelRecord.h"
#include "play/LevelRun.h"
#include "play/LoseBuyStepPanel.h"
#include "play/LosePanel.h"
#include "play/ResultCheck.h"
#include "play/SkillLevel.h"
#include "play/WinScreen.h"
#include "progress/PayManager.h"
#include "ui/UI.h"

#include <memory>

namespace sl {

ResultPanelContext::LevelHooks ResultPanelContext::levelRun() {
    LevelHooks hooks;
    hooks.SetMovesView = [](int moves, double delay) {
        if (LevelRun::action)
            LevelRun::action->hud().SetMovesView(moves, delay);
    };
    hooks.SetOpenLoseBuyStep = [](bool open) {
        if (LevelRun::action)
            LevelRun::action->hud().isOpenLoseBuyStep = open;
    };
    hooks.PlayLoseAn = [](bool bcontinue) {
        if (LevelRun::action)
            LevelRun::action->result().PlayLoseAn(bcontinue);
    };
    // Needs no level run: the key's object type is looked up in the current tables first, then the
    // picture from key and type together.
    hooks.getNewSprite = [](const std::string& key) {
        const DataManager& data = DataManager::current();
        return BubblePictures::PictureOf(data, key, BubblePictures::ObjTypeOf(data, key));
    };
    hooks.olddibancount = [] { return LevelRun::action ? LevelRun::action->goals().olddibancount : 0; };
    hooks.CheckStalemate = [] {
        if (LevelRun::action)
            LevelRun::action->board().remove().CheckStalemateGoIEnumerator(true);
    };
    // The level number goes in before the record is completed and sent; false marks the level as
    // not won.
    hooks.SendLoseRecord = [] {
        LevelRun* run = LevelRun::action;
        if (!run)
            return;
        LevelRecord& record = run->context().record;
        record.Set(LevelRecord::kLevel, std::to_string(run->level().iLevelIndex));
        record.CompleteAndSend(run->context().analytics, run->context().deviceClock.now(), false,
                               run->goals().Shown());
    };
    // Without a level run the panel is still opened, by its type on the global panel stack.
    hooks.OpenLosePanel = [] {
        if (LevelRun::action)
            LevelRun::action->OpenLosePanel();
        else if (UI::Instance)
            UI::Instance->OpenPanel(UIPanelType::Lose);
    };
    hooks.ResAdForWinUI = [] {
        if (LevelRun::action)
            LevelRun::action->winScreen().ResAdForWinUI();
    };
    hooks.CloseSkill = [] {
        if (SkillLevel::action)
            SkillLevel::action->CloseSkill();
    };
    hooks.PlayLoseAnimation = [] {
        if (LevelRun::action)
            LevelRun::action->PlayLoseAnimation();
    };
    return hooks;
}

void registerResultPanels(UI& ui, PayManager* pay, const ResultPanelContext& context) {
    // Each factory keeps its own copy of the context, but the references inside still point at the
    // caller's objects, which must outlive the registration.
    ui.RegisterPanel(UIPanelType::LoseBuyStep,
                     [context] { return std::make_unique<LoseBuyStepPanel>(context); });
    ui.RegisterPanel(UIPanelType::Lose, [context] { return std::make_unique<LosePanel>(context); });
    if (!pay)
        return;
    // The panel is looked up when the video completes, not now, because the offer may have closed
    // by then; the reward is then only logged.
    pay->SetVideoReward("loseBuyStep", [] {
        if (LoseBuyStepPanel::panel)
            LoseBuyStepPanel::panel->VideoBuyFree();
        else
            Log::get().warn("a continue video completed with no continue offer open");
    });
    // Copied out so that the reward does not hold on to the context parameter after this function
    // returns.
    const auto winPlay = context.hooks.ResAdForWinUI;
    pay->SetVideoReward("winPlay", [winPlay] {
        if (winPlay)
            winPlay();
    });
}

} // namespace sl
