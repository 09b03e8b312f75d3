#pragma once

namespace sl {

class BoardSounds;
class LevelManager;

// The point values of the board and the cascade level that raises match points. Every accepted swap
// starts the cascade again at level 1; every detection pass that removed something raises it, up to
// 13. One per game screen, reached through CalcScore::instance while it lives.
//
// The cascade counters iSonudLv, iCombonTime and bdoubleHit belong with the combo sound; they live
// here because the sound player is above the board and the board's passes drive them.
class CalcScore final {
  public:
    static inline CalcScore* instance = nullptr;

    static constexpr int kMaxCascade = 13;
    // A cascade of this many removing passes is wound down: its lines make no more specials and
    // refills stop completing lines. With three colours on a tall board, the falls alone line up
    // more pieces than they clear, and a cascade left alone need never end.
    static constexpr int kLongCascade = 40;

    CalcScore(LevelManager& level, BoardSounds& sounds);
    ~CalcScore();
    CalcScore(const CalcScore&) = delete;
    CalcScore& operator=(const CalcScore&) = delete;

    // One piece of a double-bomb or wheel wave, or of the dropper and column-brush boosters.
    void KillOneCandy();
    // One piece of a line or ray blast.
    void SkillKillOneCandy();
    // iCandyBase + iCombo - iCandyCombo: exactly iCombo with the shipped values.
    void KillCandyCombo(int iCombo);
    // A match's points at the current cascade level.
    int GetComboScore(int _iCandyBase) const;

    // The cascade step after a full detection pass: with isRemove it plays the combo sound and
    // raises the cascade level (never past 13).
    void playRemove(bool isRemove);
    // An accepted swap, or the bonus phase firing its next special: back to level 1, no level reached.
    void ResetCascade();
    // The board stood still with every gate open: whatever the player does next is a new cascade.
    void BoardAtRest() { cascadePasses = 0; }
    bool LongCascade() const { return cascadePasses >= kLongCascade; }

    const int iCandyBase = 20;
    const int iCandyCombo = 20;
    const int iSkillKillCandy = 200;
    const int iCreateSkill = 500;
    const int iSurplusMoveNumber = 3000;

    // The cascade level used for match points, at least 1.
    int _iCombo = 1;
    int iSonudLv = 1;
    int iCombonTime = 1;
    // The level the last cascade step of this move reached (0 before its first).
    int bdoubleHit = 0;
    // Removing passes since the last swap or since the board was last at rest, whichever is later.
    int cascadePasses = 0;

  private:
    LevelManager& level_;
    BoardSounds& sounds_;
};

} // namespace sl
