#include "play/PandaSkill.h"

#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "play/GamePanelUI.h"

#include <algorithm>

namespace sl {

pandaSkill::pandaSkill(DataManager& data, LevelManager& level, SequenceRunner& runner, GamePanelUI* hud)
    : data_(data), level_(level), hud_(hud), sequences_(runner) {
    if (!action)
        action = this;
    drawMeter(0);
    showReadyEffect(false);
}

pandaSkill::~pandaSkill() {
    sequences_.stopAll();
    if (action == this)
        action = nullptr;
}

void pandaSkill::Start() {
    if (level_.iLevelIndex == kLevelWithoutMeter)
        return;
    iMarkScore = std::max(iMarkScore, level_.iPandaScore);
    // The meter only moves while the shown score is behind the collected one, so it rests (and wakes
    // no frame) until the level scores.
    if (!skillReady && iNowScore != iScore)
        sequences_.start(meterLoop());
}

void pandaSkill::AddScore(int score) {
    // Collected up to the meter's mark: more than a full meter would only keep the loop running.
    const int mark = std::max(iMarkScore, level_.iPandaScore);
    iScore = mark > 0 ? std::min(iScore + std::max(score, 0), mark) : iScore + std::max(score, 0);
    sequences_.stopAll();
    Start();
}

Sequence pandaSkill::meterLoop() {
    while (!skillReady && iNowScore != iScore) {
        co_await Wait{kMeterTick};
        if (skillReady)
            break;
        iMarkScore = std::max(iMarkScore, level_.iPandaScore);
        if (iNowScore < iScore)
            iNowScore = std::min(iNowScore + kMeterStep, iScore);
        else if (iNowScore > iScore)
            iNowScore = std::max(iNowScore - kMeterStep, iScore);
        // A level that names no score for the meter never fills it.
        const float fill =
            iMarkScore > 0 ? static_cast<float>(iNowScore) / static_cast<float>(iMarkScore) : 0;
        drawMeter(fill);
        if (fill >= 1)
            SetReady();
    }
}

void pandaSkill::SetReady() {
    skillReady = true;
    drawMeter(1);
    showReadyEffect(true);
    isShow = false;
}

void pandaSkill::ResetScore() {
    skillReady = false;
    iScore = 0;
    iNowScore = 0;
    showReadyEffect(false);
    drawMeter(0);
    isShow = true;
    sequences_.stopAll();
    Start();
}

bool pandaSkill::OpenpandaSkill() {
    if (!skillReady)
        return false;
    if (data_.isPanda) {
        // Switched off by a second tap, unless the tutorial is waiting for the free swap.
        if (isUnderTutorial())
            return false;
        data_.NowPanda = false;
        data_.isPanda = false;
        data_.iPandaCount = 0;
        freeze(false);
        return false;
    }
    if (hud_ != nullptr && !hud_->CheckUseSkill())
        return false;
    data_.NowPanda = true;
    data_.iPandaCount = 0;
    data_.isPanda = true;
    if (!isUnderTutorial())
        freeze(true);
    if (onSwitchedOn)
        onSwitchedOn();
    return true;
}

void pandaSkill::FreeSwapMade() {
    freeze(false);
    ResetScore();
}

float pandaSkill::meter() const {
    return fill_;
}

void pandaSkill::drawMeter(float fill) {
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    if (hud_ != nullptr)
        hud_->SetPandaMeter(fill_);
}

void pandaSkill::showReadyEffect(bool shown) {
    if (hud_ != nullptr)
        hud_->ShowPandaReady(shown);
}

void pandaSkill::freeze(bool frozen) {
    if (hud_ == nullptr)
        return;
    if (frozen)
        hud_->OpenSkill(true);
    else
        hud_->CloseSkill(false, true);
    hud_->ShowPandaEffect(frozen);
}

} // namespace sl
