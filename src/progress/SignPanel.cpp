#include "progress/SignPanel.h"

#include "data/DataManager.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "progress/MapController.h"
#include "progress/MapRewards.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

namespace {

// The button press plays out before the continue button acts, and the reward display is watched
// before the panel leaves.
constexpr double kButtonAnimationTime = 0.2;
constexpr double kCloseAfterClaim = 3;

std::string rewardPicture(int id) {
    return "Img/ShowIcon/boosters_icon_" + std::to_string(id);
}

} // namespace

SignPanel::SignPanel(Services services)
    : services_(std::move(services)), rules_(services_.data.DB(), services_.clock) {}

SignPanel::~SignPanel() {
    if (panel == this)
        panel = nullptr;
}

void SignPanel::InitUI() {
    panel = this;
    isOpenSign = true;
    nowTime = rules_.Today();
    // A malformed table stops the set-up here (the error names the row): nothing can be claimed then.
    days_ = SignDays::Read(services_.data.dDataSign);
    InitData();
    InitDay();
    detail.title_Text->setText(languageText("Sign"));
    detail.ContinueText_Text->setText(languageText("Sign_In"));
    // The day claimed today (day 7 when the cycle just went back to 0), or the day to claim.
    const int day =
        iNowQiandao == 1 ? (storedCount_ == 0 ? SignDays::kDays : storedCount_) : storedCount_ + 1;
    showDay(day);
}

void SignPanel::showDay(int iDay) {
    detail.SignIn_Text->setText(languageText("Sign_Day" + std::to_string(iDay)));
}

void SignPanel::InitData() {
    const SignInRules::Streak streak = rules_.InitData();
    nowTime = streak.day;
    iNowQiandao = streak.claimed ? 1 : 0;
    iNowQiandaoCount = streak.shown;
    storedCount_ = streak.stored;
}

void SignPanel::InitDay() {
    for (int day = 1; day <= SignDays::kDays; ++day) {
        SignPanelDetail::Slot& slot = detail.slots[static_cast<std::size_t>(day - 1)];
        const bool last = day == SignDays::kDays;
        const std::vector<SignReward>& rewards = days_.Day(day);
        const std::size_t shownRewards = last ? 2 : 1;
        for (std::size_t k = 0; k < shownRewards; ++k) {
            const SignPanelDetail::Reward& shown = detail.rewards[static_cast<std::size_t>(day - 1) + k];
            shown.num_Text->setText("x" + std::to_string(rewards[k].count));
            shown.Image_Image->setSprite(rewardPicture(rewards[k].id));
        }
        // Day 7 is done only on the day the cycle was completed (the stored count went back to 0).
        slot.ok->visible = last ? iNowQiandaoCount == SignDays::kDays - 1 &&
                                      storedCount_ != SignDays::kDays - 1 && iNowQiandao == 1
                                : iNowQiandaoCount >= day;
        setTrigger(day, "none");
    }
    if (iNowQiandao == 1) {
        detail.ContinueButton_Button->node().visible = false;
        return;
    }
    setTrigger(std::min(iNowQiandaoCount + 1, SignDays::kDays), "add");
}

bool SignPanel::ClickSign(int iDay) {
    if (days_.Day(1).empty() || iNowQiandao == 1 || iDay != iNowQiandaoCount + 1)
        return false;
    iNowQiandao = 1;
    if (services_.playSound)
        services_.playSound("ui_reward_7days");
    // The day claimed and its rewards paid together, so a claim is never saved without them.
    services_.data.DB().store().transaction([&] {
        rules_.Claim(nowTime, iDay);
        RewardID(iDay);
    });
    for (const SignReward& reward : days_.Day(iDay))
        MapController::ShowGranted(reward.id);
    SignPanelDetail::Slot& slot = detail.slots[static_cast<std::size_t>(iDay - 1)];
    slot.ok->visible = true;
    play(slot.okImage_Image->node(), Tween::of(TweenStep::punchScale({0.2f, 0.2f}, 1, 5, 0.7f)));
    detail.ContinueButton_Button->node().visible = false;
    setTrigger(iDay, "none");
    showDay(iDay);
    showRewards();
    return true;
}

void SignPanel::RewardID(int iDay) {
    for (const SignReward& reward : days_.Day(iDay)) {
        MapRewards::SendReward(services_.user, services_.data.DB(), reward.id, reward.count,
                               services_.playSound);
        granted_.push_back(reward);
    }
    // The map's red dot follows the claim itself (SignInRules::RedDotShown).
    rules_.MarkPaid(nowTime);
}

void SignPanel::showRewards() const {
    std::vector<int> ids, counts;
    for (const SignReward& reward : granted_) {
        ids.push_back(reward.id);
        counts.push_back(reward.count);
    }
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ShowProp(ids, counts);
}

void SignPanel::OnDay_Button(int iDay) {
    if (inFront() && !continuing_)
        ClickSign(iDay);
}

void SignPanel::OnContinue_Button() {
    if (!inFront() || continuing_)
        return;
    continuing_ = true;
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ClickButton(*detail.ContinueButton_Button);
    sequences().start(continueLater());
}

Sequence SignPanel::continueLater() {
    co_await Wait{kButtonAnimationTime};
    // Only the next day can succeed.
    for (int day = 1; day <= SignDays::kDays; ++day)
        if (ClickSign(day))
            break;
    co_await Wait{kCloseAfterClaim};
    bOpenSign = true;
    if (inFront())
        ui().ClosePanel(true, false);
}

void SignPanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

// The next day's slot pulses while it waits to be claimed.
void SignPanel::setTrigger(int iDay, const std::string& trigger) {
    const auto index = static_cast<std::size_t>(iDay - 1);
    triggers_[index] = trigger;
    pulses_[index].kill();
    Node& slot = detail.slots[index].btn_Button->node();
    slot.scale = {1, 1};
    if (trigger == "add")
        pulses_[index] = play(slot, Tween::of(TweenStep::scaleTo(1.06f, 0.5, Ease::InOutSine))
                                        .then(TweenStep::scaleTo(1.0f, 0.5, Ease::InOutSine))
                                        .loops(-1));
}

} // namespace sl
