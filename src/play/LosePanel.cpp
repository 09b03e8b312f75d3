/*
 * Shows a lost level and takes the player's way out of it. InitUI records the loss, picks the
 * buttons, shows the hearts and sends the analytics; after that a button leads to a restart, to a
 * replay with free boosters or to the map. Each of these ways out sets leaving_, and their
 * handlers test it first, so only the first choice counts. The replay's reward itself comes from
 * PayManager, not from this panel.
 */
#include "play/LosePanel.h"

#include "board/PassLevel.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "progress/UserManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <algorithm>
#include <string>

namespace sl {

LosePanel::LosePanel(ResultPanelContext context) : ResultPanel(std::move(context)) {}

LosePanel::~LosePanel() {
    if (panel == this)
        panel = nullptr;
}

void LosePanel::InitUI() {
    panel = this;
    DataManager& data = context_.data;
    DbKeyStore& db = data.DB();
    data.SaveDBKey(DbKeys::FB_isreplay, 1);
    db.AddDBKey(DbKeys::FB_failnum(context_.clock.dayStamp()), 1);
    call(context_.hooks.PlayLoseAnimation);
    sound("ui_lose");
    // LevelRun's hint timer stops on this flag.
    if (PassLevel::action)
        PassLevel::action->isLoseFlag = true;
    db.AddDBKey(DbKeys::FB_LevelLose(data.iSelectNowLv), 1);

    SetButtons();
    std::string caption = languageText("Level_Interface_Level");
    const std::string number = std::to_string(context_.level.iLevelIndex);
    // The search resumes behind the number just put in, so the loop never reads its own output; a
    // caption without %s stays as it is.
    for (auto at = caption.find("%s"); at != std::string::npos; at = caption.find("%s", at + number.size()))
        caption.replace(at, 2, number);
    detail.Title_Text->setText(std::move(caption));
    detail.Score_Text->setText(std::to_string(context_.level.LevelScore));
    ShowHearts();
    SendAnalytics();

    listenToVideos([this] { OnVideoCompleted(); });
}

// The first loss ever offers the free-booster replay as a gift, pointed at over a dimmed panel;
// later ones offer it for a video when videos can be had, else only the restart.
void LosePanel::SetButtons() {
    const bool firstLoss = context_.data.GetDBKey(DbKeys::DB_ReteryTime, 0) == 0;
    // Chooses between the replay button and the plain restart: replay is true on the first loss
    // even without a PayManager.
    const bool replay = firstLoss || PayManager::pay != nullptr;
    detail.RestreBtn_Button->node().visible = replay;
    detail.liwuhe->visible = firstLoss;
    detail.RestreImage_Image->node().visible = !firstLoss;
    detail.Retryt_Button_Button->node().visible = !replay;
    detail.Retryt_Button2_Button->node().visible = replay;
    detail.MskBG->visible = firstLoss;
    detail.Finger->visible = firstLoss;
}

// Losing takes no life: the panel only shows one heart breaking off the lives held.
void LosePanel::ShowHearts() {
    auto& hearts = detail.star;
    if (context_.user.getLoveInfinite() > 0) {
        for (Image* heart : hearts)
            heart->node().visible = false;
        detail.loveicon->visible = true;
        return;
    }
    detail.loveicon->visible = false;
    // More than five shows five; a count below 0 (never stored by the game) shows none.
    const int lives = std::clamp(context_.user.getPower(), 0, 5);
    if (lives >= 5)
        return;
    // The first 5 - lives hearts count as lost. With 3 lives breaking is 1: hearts 0 and 1 are
    // hidden, heart 1 is shown again to break off, and 2, 3 and 4 stay. With 0 lives breaking is
    // 4, the last index.
    const int breaking = 4 - lives;
    for (int i = 0; i <= breaking; ++i)
        hearts[static_cast<std::size_t>(i)]->node().visible = false;
    hearts[static_cast<std::size_t>(breaking)]->node().visible = true;
    sequences().start(BreakHeart(breaking));
}

Sequence LosePanel::BreakHeart(int index) {
    co_await Wait{kHeartBreakDelay};
    Node& heart = detail.star[static_cast<std::size_t>(index)]->node();
    Node& effect = *detail.LoseLiveObj;
    // The tween below leaves the effect at scale 1.5 and alpha 0, so both are put back before it
    // plays.
    effect.position = heart.position;
    effect.scale = {1, 1};
    effect.alpha = 1;
    effect.visible = true;
    heart.visible = false;
    play(effect, Tween::of(TweenStep::scaleTo(1.5f, kHeartBreakSeconds, Ease::OutQuad))
                     .join(TweenStep::fade(0, kHeartBreakSeconds, Ease::InQuad))
                     .onComplete([&effect] { effect.visible = false; }));
}

void LosePanel::SendAnalytics() {
    const std::string level = std::to_string(context_.data.iSelectNowLv);
    context_.analytics.event("LevelStatus", {{"level", level}, {"status", "3"}});
    event("Lose:Lose_A:Level_" + level);
    // LoseBuyStepPanel clears isBuyStep when the offer opens and sets it when the offer closes
    // with moves granted, so this tells a loss after a continue from one without.
    event((context_.data.isBuyStep ? "Lose:Lose_Re_Y:Level_" : "Lose:Lose_Re_N:Level_") + level);
    call(context_.hooks.SendLoseRecord);
}

void LosePanel::OnMskBG() {
    if (!detail.MskBG->visible)
        return;
    detail.MskBG->visible = false;
    detail.Finger->visible = false;
}

void LosePanel::OnRetryt_Button() {
    Restart(*detail.Retryt_Button_Button);
}

void LosePanel::OnRetryt_Button2() {
    Restart(*detail.Retryt_Button2_Button);
}

// Both restart buttons end here. leaving_ is set before the wait for the press animation, so a
// second tap in that time starts nothing.
void LosePanel::Restart(Button& button) {
    if (leaving_)
        return;
    leaving_ = true;
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ClickButton(button);
    sequences().start(RestartLater());
}

// After the button's press animation: the first two levels start again at once, later ones go
// through their level panel on the map.
Sequence LosePanel::RestartLater() {
    co_await Wait{DataManager::btnAnimationTime};
    DataManager& data = context_.data;
    LevelManager& level = context_.level;
    InterstitialPoint();
    event("3");
    data.isreplay = true;
    event("Lose:Restart:Level_" + std::to_string(data.iSelectNowLv));
    // Below the limit the game scene opens directly, so iLevelIndex is set here; otherwise bReplay
    // and iReplay carry the level over to the map.
    if (data.iSelectNowLv < kDirectRestartBelow) {
        level.iLevelIndex = data.iSelectNowLv;
        call(context_.ChangeScene, EnumSceneType::GameScene);
    } else {
        context_.bReplay = true;
        context_.iReplay = level.iLevelIndex;
        call(context_.ChangeScene, EnumSceneType::LevelScene);
    }
}

void LosePanel::OnRestreBtn() {
    if (leaving_)
        return;
    event("3");
    // The same test as in SetButtons decides: the gift is granted at once, while the video path
    // leaves leaving_ unset here, so the player can still choose another way out before the video
    // completes.
    if (context_.data.GetDBKey(DbKeys::DB_ReteryTime, 0) == 0) {
        leaving_ = true;
        if (inFront())
            ui().ClosePanel(true, false);
        GrantReplay();
        return;
    }
    startVideo(kVideoPlace);
}

void LosePanel::OnVideoCompleted() {
    // Only a video this panel is waiting for counts, and one that ends after another way out was
    // taken is ignored. Setting indexads back to 0 keeps a repeated completion from granting
    // twice.
    if (indexads != 1 || leaving_)
        return;
    indexads = 0;
    leaving_ = true;
    GrantReplay();
}

// The first-loss gift and the watched video share this path, so both ask for the reward of
// kVideoPlace.
void LosePanel::GrantReplay() {
    if (PayManager::pay)
        PayManager::pay->VideoCallBack(kVideoPlace);
    else
        Log::get().error("the free-booster replay needs the video manager, and there is none");
}

// Leaves at once, without the wait for the press animation that a restart has.
void LosePanel::OnS_CloseButton() {
    if (leaving_)
        return;
    leaving_ = true;
    DataManager& data = context_.data;
    data.isreplay = true;
    event("3");
    data.SaveDBKey(DbKeys::FB_Leveltype, "normal");
    context_.bReplay = true;
    InterstitialPoint();
    context_.iReplay = context_.level.iLevelIndex;
    call(context_.ChangeScene, EnumSceneType::LevelScene);
}

void LosePanel::InterstitialPoint() {
    if (PayManager::pay)
        PayManager::pay->InterstitialPoint();
}

} // namespace sl
