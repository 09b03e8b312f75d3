#include "progress/LotteryPanel.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "progress/LatestDay.h"
#include "progress/LevelSceneUI.h"
#include "progress/MapController.h"
#include "progress/RewardItems.h"
#include "progress/UserManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/GameController.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

namespace {

constexpr float kFreeTurn = -360;
constexpr double kFreeTurnSeconds = 1.6;
constexpr float kPointerWiggle = 15;
constexpr double kPointerWiggleSeconds = 0.2;
// The pointer settles with the wheel, one swing after another, starting a second into the last move.
constexpr std::array kPointerSwings{-10.f, 9.f, -7.f, 5.f, -3.f, 1.f, 0.f};
constexpr double kPointerSwingSeconds = 0.15;
constexpr double kPointerSwingsAfter = 1;
constexpr double kCloseAfterReward = 3;
// Id 14 of the wheel is infinite lives in half hours, as id 8 of the other rewards.
constexpr int kWheelInfiniteLives = 14;

} // namespace

LotteryPanel::LotteryPanel(Services services)
    : services_(std::move(services)), rest_(services_.data.DB(), services_.clock) {}

LotteryPanel::~LotteryPanel() {
    if (services_.pay)
        services_.pay->SetVideoReward(kVideoPlace, {});
    if (panel == this)
        panel = nullptr;
}

void LotteryPanel::sound(const std::string& key) const {
    if (services_.playSound)
        services_.playSound(key);
}

int LotteryPanel::spinsToday() const {
    return services_.data.GetDBKey(DbKeys::DB_Lottey_DayNumber(day), 0);
}

void LotteryPanel::InitUI() {
    panel = this;
    DbKeyStore& db = services_.data.DB();
    day = LatestDay::Of(db, services_.clock, DbKeys::DB_Lottey_LastDay);
    for (Button* button : {detail.Stop_Button, detail.ViewAd_Button, detail.pay_Button, detail.Free_Button})
        button->node().visible = false;
    detail.Title3_Text->node().visible = false;
    // A malformed table stops the set-up here (the error names the row): no spin can start then.
    table_ = LotteryTable::Read(services_.data.dDatazhuanpan, services_.data.dDatazhuanpanMoney);
    draw_.emplace(db, services_.random, *table_, day);
    draw_->RandomList();
    ResLotteryUI();
    if (services_.pay) {
        videos_ = services_.pay->ListenForPlace(indexads, kVideoPlace);
        services_.pay->SetVideoReward(kVideoPlace, [this] { ActivateTheLuckyDraw(); });
    }
    if (db.GetDBKey(DbKeys::DB_Lottey_ChargesPaid, 0) == 1) {
        resumed_ = true;
        startWheel();
        return;
    }
    showPaidButtons();
}

void LotteryPanel::ResLotteryUI() {
    for (int i = 1; i <= LotteryTable::kSlots; ++i) {
        const LotteryPrize& prize = table_->Prize(GetZPIndex(i));
        const auto slot = static_cast<std::size_t>(i - 1);
        detail.R_Image[slot]->setSprite("Img/ShowIcon/boosters_icon_" + std::to_string(prize.icon));
        detail.Text_Text[slot]->setText("x" + std::to_string(prize.inumber));
    }
}

// The day's spins so far decide how the next one is paid.
void LotteryPanel::showPaidButtons() {
    const LotterySpinPrice& price = table_->PriceAfter(spinsToday());
    detail.ViewAd_Button->node().visible = price.video;
    detail.Title3_Text->node().visible = price.video;
    detail.pay_Button->node().visible = !price.video;
    if (!price.video) {
        iGold = price.money;
        detail.Price_Text->setText(std::to_string(iGold));
    }
}

int LotteryPanel::GetZPIndex(int i) const {
    return draw_->GetZPIndex(i);
}

void LotteryPanel::OnViewAd_Button() {
    if (!inFront() || !draw_ || turning_ || !detail.ViewAd_Button->node().visible)
        return;
    if (!services_.pay || !services_.pay->IsVideoReady())
        return;
    indexads = 1;
    services_.pay->PlayVideo(kVideoPlace);
}

void LotteryPanel::ActivateTheLuckyDraw() {
    if (draw_ && !turning_)
        startWheel();
}

void LotteryPanel::Onpay_Button() {
    if (!inFront() || !draw_ || turning_ || !detail.pay_Button->node().visible)
        return;
    UserManager& user = services_.user;
    if (!user.hasGold(iGold)) {
        if (GameController::Instance)
            GameController::Instance->ShowToast(languageText("Gold_Less"));
        return;
    }
    // The spin marked paid and the gold taken together, so an app closed in between loses nothing.
    services_.data.DB().store().transaction([&] {
        services_.data.SaveDBKey(DbKeys::DB_Lottey_ChargesPaid, 1);
        user.delGold(iGold);
    });
    startWheel();
}

void LotteryPanel::startWheel() {
    services_.data.SaveDBKey(DbKeys::DB_Lottey_ChargesPaid, 1);
    detail.Stop_Button->node().visible = true;
    for (Button* button : {detail.ViewAd_Button, detail.Free_Button, detail.pay_Button})
        button->node().visible = false;
    detail.Title3_Text->node().visible = false;
    iOverResult = -1;
    bFloat = true;
    bStart = true;
    turning_ = true;
    ZPRotate();
    Node& pointer = *detail.ZhizhengObj;
    pointer.rotation = 0;
    pointer_ =
        play(pointer, Tween::of(TweenStep::rotate(-kPointerWiggle, kPointerWiggleSeconds, Ease::InOutSine))
                          .then(TweenStep::rotate(kPointerWiggle, kPointerWiggleSeconds, Ease::InOutSine))
                          .loops(-1));
}

void LotteryPanel::ZPRotate() {
    sound("wheel_rot_start");
    turn_ = play(*detail.ZhuanpanObj,
                 Tween::of(TweenStep::rotateBy(kFreeTurn, kFreeTurnSeconds, Ease::Linear)).onComplete([this] {
                     onTurnEnded();
                 }));
}

void LotteryPanel::onTurnEnded() {
    if (bFloat)
        ZPRotate();
    else
        lastMove();
}

void LotteryPanel::OnStop_Button() {
    if (!inFront() || !turning_ || stopped_)
        return;
    // Stop counts once per spin: the button goes grey and takes no further taps.
    stopped_ = true;
    detail.Stop_Image->setSprite("UI/button/grey");
    detail.Stop_Button->interactable = false;

    DbKeyStore& db = services_.data.DB();
    // The paid mark cleared, the spin counted and its prize given together: a spin paid for is never
    // lost, nor counted twice, when the app is closed in between.
    db.store().transaction([&] {
        db.SaveDBKey(DbKeys::DB_Lottey_ChargesPaid, 0);
        const int n = spinsToday();
        rest_.Start(n);
        db.SaveDBKey(DbKeys::DB_Lottey_DayNumber(day), n + 1);
        LatestDay::Keep(db, DbKeys::DB_Lottey_LastDay, day);
        // The map's lottery button reads its rest from the save (LotteryRest) and counts it down.
        if (iOverResult == -1 && bStart) {
            iZhuanpanClickCount = draw_->CheckZhuan();
            bStart = false;
            const int r = draw_->Draw(iZhuanpanClickCount);
            const LotteryPrize& prize = table_->Prize(GetZPIndex(r + 1));
            iOverResultiRewardID = prize.icon;
            iOverResultiRewardCount = prize.inumber;
            bFloat = false;
            iOverResult = r;
            grantPrize();
        }
    });
    if (!bStart) {
        sound("wheel_rot_end");
        if (LevelSceneUI::instance)
            LevelSceneUI::instance->HideLotteryDot();
    }
}

// The wheel turns on to the prize so that slot r stops under the pointer.
void LotteryPanel::lastMove() {
    const int r = iOverResult;
    turn_ = play(*detail.ZhuanpanObj, Tween::of(TweenStep::rotateBy(-(45.f * static_cast<float>(r) + 315.f),
                                                                    2 + 0.2 * r, Ease::OutSine))
                                          .onComplete([this] { RewardOver(); }));
    pointer_.kill();
    Tween swings;
    for (float angle : kPointerSwings)
        swings.then(TweenStep::rotate(angle, kPointerSwingSeconds, Ease::OutSine));
    pointer_ = play(*detail.ZhizhengObj, std::move(swings.delay(kPointerSwingsAfter)));
}

void LotteryPanel::grantPrize() {
    const int id = iOverResultiRewardID == kWheelInfiniteLives ? static_cast<int>(RewardItem::InfiniteLives)
                                                               : iOverResultiRewardID;
    RewardItems::grant(services_.user, services_.data.DB(), id, iOverResultiRewardCount, RewardRoute::Map);
}

void LotteryPanel::RewardOver() {
    stood_ = true;
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ShowProp({iOverResultiRewardID}, {iOverResultiRewardCount});
    sound("reward");
    if (iOverResultiRewardID == static_cast<int>(RewardItem::Gold) && MapController::controller)
        MapController::controller->FlyGold();
    sequences().start(closeLater());
}

Sequence LotteryPanel::closeLater() {
    co_await Wait{kCloseAfterReward};
    if (inFront())
        ui().ClosePanel(true, false);
}

void LotteryPanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

} // namespace sl
