/*
 * Adds piece and combo points to the level's score and keeps the cascade level, which each
 * removing pass raises for the matches scored after it.
 */
#include "board/CalcScore.h"

#include "board/BoardSounds.h"
#include "data/LevelManager.h"

namespace sl {

namespace {

constexpr int kLinePoints = 60;

} // namespace

CalcScore::CalcScore(LevelManager& level, BoardSounds& sounds) : level_(level), sounds_(sounds) {
    instance = this;
}

CalcScore::~CalcScore() {
    // A scene built later may have taken over the pointer, which must then survive this
    // destructor.
    if (instance == this)
        instance = nullptr;
}

void CalcScore::KillOneCandy() {
    level_.AddScore(iCandyBase);
}

void CalcScore::SkillKillOneCandy() {
    level_.AddScore(iSkillKillCandy);
}

void CalcScore::KillCandyCombo(int iCombo) {
    level_.AddScore(iCandyBase + iCombo - iCandyCombo);
}

int CalcScore::GetComboScore(int _iCandyBase) const {
    // Level 1 adds nothing, level 2 adds 60, level 13 adds 720.
    return _iCandyBase + kLinePoints * _iCombo - kLinePoints;
}

void CalcScore::playRemove(bool isRemove) {
    if (!isRemove)
        return;
    ++cascadePasses;
    // Clamped before the increment, so bdoubleHit stops at 12 and _iCombo at 13, while
    // cascadePasses counts on towards kLongCascade.
    if (iSonudLv > kMaxCascade - 1)
        iSonudLv = kMaxCascade - 1;
    sounds_.play("combo_sound1", 0);
    bdoubleHit = iSonudLv;
    iSonudLv += 1;
    iCombonTime += 1;
    _iCombo = iSonudLv;
}

void CalcScore::ResetCascade() {
    // A move that cascades no further earns no praise for the cascade of the move before.
    bdoubleHit = 0;
    _iCombo = 1;
    iSonudLv = 1;
    iCombonTime = 1;
    cascadePasses = 0;
}

} // namespace sl
