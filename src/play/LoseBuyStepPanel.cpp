#include "play/LoseBuyStepPanel.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "progress/UserManager.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <string>

namespace sl {

LoseBuyStepPanel::LoseBuyStepPanel(ResultPanelContext context) : ResultPanel(std::move(context)) {}

LoseBuyStepPanel::~LoseBuyStepPanel() {
    if (panel == this)
        panel = nullptr;
}

void LoseBuyStepPanel::InitUI() {
    panel = this;
    DataManager& data = context_.data;
    LevelManager& level = context_.level;
    data.isBuyStep = false;
    sequences().start(ShowGoldLater());

    price = kPrice;
    detail.tIgold_Text->setText(std::to_string(price));
    // The video continue is offered once per level load: at the first offer only.
    if (level.bLose) {
        level.bLose = false;
        if (!DataManager::b_isIOS) {
            detail.FreeBtn->visible = true;
            detail.Pay_Btn_Button->node().position.x -= kPayShift;
        }
    }
    detail.CloseTime_Text->setText(std::to_string(iTimeCount));
    StartCountdown();
    detail.Pay_Btn_Button->node().visible = true;
    ShowGoalView();

    listenToVideos([this] { OnVideoCompleted(); });
}

void LoseBuyStepPanel::ShowGoalView() {
    DataManager& data = context_.data;
    if (data.bLoseTip) {
        int count = data.iLoseTipCount1;
        const std::string& key = data.iLoseTipCount2;
        if (context_.level.bDIBAN && context_.hooks.olddibancount)
            count = context_.hooks.olddibancount();
        detail.Lose1->visible = true;
        detail.Lose1Text1_Text->setText(std::to_string(count));
        if (context_.hooks.getNewSprite && !key.empty())
            detail.Lose1Image_Image->setSprite(context_.hooks.getNewSprite(key));
    } else {
        detail.Lose2->visible = true;
    }
    data.bLoseTip = false;
}

Sequence LoseBuyStepPanel::ShowGoldLater() {
    co_await Wait{kGoldViewDelay};
    if (context_.data.ChangeSceneType != EnumSceneType::GameScene)
        co_return;
    detail.GoldObj->visible = true;
    detail.GoldText_Text->setText(std::to_string(context_.user.getGold()));
}

void LoseBuyStepPanel::StartCountdown() {
    UC.stop();
    UC = sequences().start(Countdown());
}

// Shows the seconds left once a second and opens the lose panel when they are used up. Left alone the
// offer reads 15 until 2.1 s after it opened, then 14 … 0; the lose panel opens as 0 is shown, at 16.1 s.
Sequence LoseBuyStepPanel::Countdown() {
    co_await Wait{kCountdownStart};
    for (;;) {
        if (iTimeCount < 0) {
            if (context_.level.iNowMove < 1) {
                // Timed out: the offer is decided, so it does not count down again when the lose
                // panel above it goes.
                isExit = true;
                OpenLosePanel();
            }
            co_return;
        }
        co_await Wait{1};
        detail.CloseTime_Text->setText(std::to_string(iTimeCount));
        --iTimeCount;
        if (BuyStep)
            co_return;
    }
}

void LoseBuyStepPanel::OnPause() {
    UC.stop();
}

void LoseBuyStepPanel::OnResume() {
    if (!isExit)
        StartCountdown();
    sequences().start(ShowGoldLater());
}

// The video button asks every few seconds whether videos can be had at all.
void LoseBuyStepPanel::OnUpdate() {
    if (!detail.FreeBtn || !detail.FreeBtn->visible)
        return;
    const double now = clock().time();
    if (now - hasVideoTime > delayTime) {
        hasVideoTime = now;
        freeBtn()->interactable = PayManager::pay != nullptr;
    }
}

void LoseBuyStepPanel::OnBuy_Button() {
    if (isExit)
        return;
    // One accepted tap per whole second. A device clock set back before the last tap does not lock
    // the button until it catches up again.
    const int now = static_cast<int>(context_.clock.now());
    const int last = context_.data.GetDBKey(DbKeys::DB_BuyMoenyLast, 0);
    if (last > 0 && now >= last && now - last <= 1)
        return;
    context_.data.SaveDBKey(DbKeys::DB_BuyMoenyLast, now);

    if (context_.user.getGold() >= price) {
        isExit = true;
        sound("ui_shop_buy");
        event("Revival:R_BuyRe_A:Level_" + std::to_string(context_.data.iSelectNowLv));
        BuyStep = true;
        call(context_.ReturnLevelMusic);
        AddMoves();
        context_.user.buyMove(price);
        ++context_.level.bBuySetupOne;
        event("5_2_" + std::to_string(context_.level.bBuySetupOne));
        closeSelf();
        return;
    }
    const BasePanel* top = ui().Top();
    if (!top || top->GetUIPanelType() != UIPanelType::BuyGold)
        ui().OpenPanel(UIPanelType::BuyGold);
}

void LoseBuyStepPanel::OnFreeBtn() {
    if (!isExit)
        startVideo(kVideoPlace);
}

void LoseBuyStepPanel::OnVideoCompleted() {
    if (indexads != 1)
        return;
    indexads = 0;
    freeBtn()->interactable = false;
    if (PayManager::pay)
        PayManager::pay->VideoCallBack(kVideoPlace);
}

void LoseBuyStepPanel::VideoBuyFree() {
    // A video that ends after the offer was decided (paid, declined or timed out under it) gives no
    // second continue and closes nothing else.
    if (isExit || !inFront()) {
        Log::get().warn("the continue offer was already decided: its video gives no moves");
        return;
    }
    isExit = true;
    sound("ui_shop_buy");
    call(context_.hooks.SetOpenLoseBuyStep, false);
    call(context_.ReturnLevelMusic);
    AddMoves();
    price = 0;
    BuyStep = true;
    ++context_.level.videoSetup;
    ++context_.level.bBuySetupOne;
    event("5_1_" + std::to_string(context_.level.bBuySetupOne));
    closeSelf();
}

void LoseBuyStepPanel::AddMoves() {
    LevelManager& level = context_.level;
    level.iNowMove += kMoves;
    level.ilevelMove += kMoves;
    ++level.addnum;
    call(context_.hooks.SetMovesView, level.iNowMove, kMovesViewDelay);
}

void LoseBuyStepPanel::OnS_CloseButton() {
    if (isExit)
        return;
    isExit = true;
    event("Revival:ExitRe_A:Level_" + std::to_string(context_.data.iSelectNowLv));
    // No further offer in this level run.
    call(context_.hooks.SetOpenLoseBuyStep, true);
    call(context_.hooks.PlayLoseAn, false);
    OpenLosePanel();
}

void LoseBuyStepPanel::OnExit() {
    call(context_.hooks.CloseSkill);
    if (BuyStep) {
        BuyStep = false;
        context_.data.isBuyStep = true;
        call(context_.hooks.PlayLoseAn, true);
        call(context_.hooks.CheckStalemate);
        call(context_.hooks.SetOpenLoseBuyStep, false);
        return;
    }
    event("Revival:ExitRe_A:Level_" + std::to_string(context_.data.iSelectNowLv));
    call(context_.hooks.PlayLoseAn, false);
    OpenLosePanel();
}

void LoseBuyStepPanel::OpenLosePanel() {
    if (context_.hooks.OpenLosePanel)
        context_.hooks.OpenLosePanel();
    else if (!ui().IsOpen(UIPanelType::Lose))
        ui().OpenPanel(UIPanelType::Lose);
}

void LoseBuyStepPanel::closeSelf() {
    if (inFront())
        ui().ClosePanel(true, false);
}

} // namespace sl
