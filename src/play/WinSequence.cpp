/*
 * Plays out a won level as a chain of sequences: Win starts WinRoutine, which fires the specials
 * left on the board, then OverGameCalc schedules the conversions and KillSkill fires the results.
 * KillSkill saves the stars and score and ends at the unlock panel or at PlayWinAnim. Both firing
 * loops also drive the board, calling settle once per kPoll, and go on only when it is at rest
 * with no special left.
 */
#include "play/WinSequence.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/PassLevel.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/Particles.h"
#include "platform/Random.h"
#include "play/LevelHud.h"
#include "play/LevelRecord.h"
#include "play/LevelRun.h"
#include "play/WinScreen.h"
#include "progress/UserManager.h"
#include "ui/UI.h"

#include <array>
#include <vector>

namespace sl {

namespace {

constexpr double kFirstDetonation = 0.001;
constexpr double kBeforeBonus = 0.5;
constexpr double kBeforeFiring = 0.5;
constexpr double kBeforeUnlock = 0.01;

struct Unlock {
    int level;
    int booster; // Put_SkillType, the number of its lock "DB_SkillOpen_" + n
};
// Passing level 5 unlocks booster 4, for example. open_skill matches the level exactly, so a level
// between two entries unlocks nothing.
constexpr std::array<Unlock, 5> kUnlocks{{{3, 1}, {5, 4}, {8, 3}, {11, 2}, {14, 5}}};

} // namespace

WinSequence::WinSequence(LevelRun& run) : run_(run), sequences_(run.clock().sequences()) {}

void WinSequence::Win() {
    PassLevel& pass = run_.passLevel();
    // isWinFlag is shared through PassLevel, while started_ belongs to this object; both are set
    // before the sequence starts, so a repeated call cannot start a second WinRoutine.
    if (pass.isWinFlag || started_)
        return;
    started_ = true;
    pass.isWinFlag = true;
    run_.ui().OpenPanel(UIPanelType::TipWin);
    run_.context().analytics.event("2");
    sequences_.start(WinRoutine());
}

void WinSequence::settle() {
    run_.board().logic().SettleStep();
}

bool WinSequence::atRest() const {
    return run_.board().isCanUseSkill(true);
}

// Holes have no grib and are not counted: an 8 by 8 board with 14 holes gives 50, just under the
// 51 that GetRemainSkill treats as large.
int WinSequence::VisibleCells() const {
    const BoardScene& board = run_.board();
    int cells = 0;
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col)
            if (board.grib().CellAt(row, col) != nullptr)
                ++cells;
    return cells;
}

// Each special of the win is fired at cascade level 1.
void WinSequence::resetCascade() const {
    run_.board().score().ResetCascade();
}

Sequence WinSequence::WinRoutine() {
    LevelManager& level = run_.level();
    PassLevel& pass = run_.passLevel();
    co_await Wait{kPoll};
    co_await PollUntil{kPoll, [&level] { return level.isPlayTipWinUI; }};
    // Clearing: the specials still on the board go off one by one.
    pass.bReadyWinUI = true;
    for (;;) {
        settle();
        const bool rest = atRest(), specials = pass.haveSkill();
        // The sweep runs as its own sequence because this loop must keep calling settle while the
        // sweep waits between pieces. Specials that remain once the board rests again get another
        // sweep.
        if (rest && specials)
            sequences_.start(Fase_detonate());
        if (rest && !specials)
            break;
        co_await Wait{kPoll};
    }
    pass.bReadyWinUI = false;
    run_.hud().DescMoves_Img();
    PlayRibbon();
    co_await Wait{kBeforeBonus};
    OverGameCalc();
}

void WinSequence::PlayRibbon() {
    // A ribbon of confetti in every candy colour thrown up along the board's top edge and raining
    // down over it.
    BoardScene& board = run_.board();
    const float top = static_cast<float>(board.height()) - 0.5f;
    const float fall = static_cast<float>(board.height()) * DataManager::CandySzie * 0.7f;
    // Every second column gets a burst, the colour cycling through 1 to 6: a board 9 wide bursts
    // at columns 0, 2, 4, 6 and 8 with colours 1 to 5.
    for (int col = 0, colour = 1; col < board.width(); col += 2, colour = colour % 6 + 1) {
        board.effects().Burst(GetPositionByRowCol(top, static_cast<float>(col)),
                              {.pictures = {EffectSpawner::ParticlePicture("confetti", colour),
                                            EffectSpawner::ParticlePicture("confetti", colour % 6 + 1),
                                            EffectSpawner::ParticlePicture("star", 0)},
                               .count = 7,
                               .reach = 1.3f,
                               .size = 1.0f,
                               .life = 1.6,
                               .fall = fall,
                               .spin = 540,
                               .fan = 70,
                               .sortingOrder = 400});
    }
}

Sequence WinSequence::Fase_detonate() {
    co_await Wait{kFirstDetonation};
    BoardScene& board = run_.board();
    for (int col = 0; col < board.width(); ++col) {
        for (int row = 0; row < board.height(); ++row) {
            CandyObj* piece = board.candies().CandyAt(row, col);
            if (piece == nullptr || piece->candy.skillType == SkillType::NONE)
                continue;
            resetCascade();
            piece->Destroy();
            co_await Wait{kDetonateStep};
        }
    }
}

void WinSequence::OverGameCalc() {
    LevelManager& level = run_.level();
    BoardScene& board = run_.board();
    iScore = level.LevelScore;
    iMove = level.iNowMove;
    run_.context().record.Set(LevelRecord::kMoves, std::to_string(level.iNowMove));

    std::vector<std::pair<int, int>> candidates;
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col) {
            const CandyObj* piece = board.candies().CandyAt(row, col);
            if (piece != nullptr && piece->candy.skillType == SkillType::NONE && piece->kind->type <= 6 &&
                board.tops().TopAt(row, col) == nullptr)
                candidates.emplace_back(row, col);
        }

    Random& rules = board.rules();
    for (int index = 0; index < level.iNowMove; ++index) {
        // With 3 moves the display is given 2, 1 and 0 with delays of 0, 0.2 and 0.4 s, in step
        // with the conversions scheduled below.
        run_.hud().SetMovesView(level.iNowMove - 1 - index, 0.2 * index);
        if (candidates.empty())
            break;
        const int count = static_cast<int>(candidates.size());
        const int k = count > 1 ? rules.range(0, count - 1) : 0;
        const auto [row, col] = candidates[static_cast<std::size_t>(k)];
        candidates.erase(candidates.begin() + k);
        // iScore and iMove do not change during the loop, so each move takes the same branch of
        // GetRemainSkill; only the direction of a line can differ.
        const SkillType kind = GetRemainSkill(iScore, iMove);
        sequences_.start(Convert(row, col, kind, winDelayTime * index));
    }
    // For 5 moves the last conversion is due at 0.8 s and the firing at 1.5 s, so the conversions
    // come before KillSkill's first settle.
    sequences_.start(KillSkill(0.2 * level.iNowMove + kBeforeFiring));
}

Sequence WinSequence::Convert(int row, int col, SkillType kind, double delay) {
    if (delay > 0)
        co_await Wait{delay};
    // The cell is looked up again after the delay; if it is empty by then, the move gives no
    // special and converted stays as it was.
    if (CandyObj* piece = run_.board().candies().CandyAt(row, col)) {
        piece->ChangeToSkill(kind, false, true, true);
        ++converted;
    }
}

SkillType WinSequence::GetRemainSkill(int score, int moves) {
    const LevelManager& level = run_.level();
    auto randomLine = [this] {
        return run_.board().rules().range(0, 100) < 50 ? SkillType::V_SKILL : SkillType::H_SKILL;
    };
    // On a large board more than 4 moves give C_5_SKILL; with fewer, a score up to
    // levelMasteryScore1 gives a random line and a higher one C_5_SKILL. Smaller boards reverse
    // these results and compare with levelMasteryScore2, so 3 moves at exactly that score give
    // C_5_SKILL.
    if (VisibleCells() >= 51) {
        if (moves > 4)
            return SkillType::C_5_SKILL;
        return score <= level.levelMasteryScore1 ? randomLine() : SkillType::C_5_SKILL;
    }
    if (moves > 4)
        return randomLine();
    return score <= level.levelMasteryScore2 ? SkillType::C_5_SKILL : randomLine();
}

Sequence WinSequence::KillSkill(double delay) {
    co_await Wait{delay};
    BoardScene& board = run_.board();
    const PassLevel& pass = run_.passLevel();
    for (;;) {
        settle();
        const bool rest = atRest(), specials = pass.haveSkill();
        if (rest && !specials)
            break;
        if (rest && specials) {
            // Every special at once, in scan order, each a step later than the one before.
            float index = 1;
            for (int col = 0; col < board.width(); ++col)
                for (int row = 0; row < board.height(); ++row) {
                    CandyObj* piece = board.candies().CandyAt(row, col);
                    // The scan runs without a wait, so pieces already in REMOVE or REMOVING must
                    // be passed over, or a special caught by an earlier Destroy would be fired
                    // twice.
                    if (piece == nullptr || piece->candy.skillType == SkillType::NONE ||
                        piece->candy.State == CandyState::REMOVE ||
                        piece->candy.State == CandyState::REMOVING)
                        continue;
                    resetCascade();
                    piece->candy.RemoveIndex = index;
                    index += 1;
                    piece->Destroy();
                }
        }
        co_await Wait{kPoll};
    }
    LevelManager& level = run_.level();
    // Saved before open_skill, which reads iNowPassLevelID from the same user manager.
    run_.context().user.SetLevelStarAndScore(level.iLevelIndex, level.iStarResult, level.LevelScore);
    co_await Wait{kBeforeUnlock};
    if (open_skill())
        run_.ui().OpenPanel(UIPanelType::Unlook);
    else
        PlayWinAnim();
}

bool WinSequence::open_skill() {
    const int passed = run_.context().user.iNowPassLevelID;
    for (const Unlock& unlock : kUnlocks) {
        if (unlock.level != passed)
            continue;
        DbKeyStore& db = run_.data().DB();
        const std::string lock = DbKeys::DB_SkillOpen_(unlock.booster);
        // A lock of 1 means still locked, and a missing key counts as 0. Clearing it below makes a
        // second call for the same level return false.
        if (db.GetDBKey(lock, 0) != 1)
            return false;
        db.SaveDBKey(lock, 0);
        // FreeDropsID swaps two of the lock numbers: booster 4 (level 5) becomes 2 and booster 2
        // (level 11) becomes 4, while 1, 3 and 5 stay the same.
        run_.flags.FreeDropsID = passed == 11 ? 4 : passed == 5 ? 2 : unlock.booster;
        return true;
    }
    return false;
}

void WinSequence::PlayWinAnim() {
    WinScreen& screen = run_.winScreen();
    screen.GoogleRewardGBForWin();
    run_.hud().PlayHide();
    screen.HideGirl();
    screen.MoveWin();
}

} // namespace sl
