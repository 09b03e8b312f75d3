/*
 * Decides what follows when the moves run out. OpenResultUI starts a sequence that waits for the
 * board to settle, then looks again at the moves, the win flag and the display's latch before it
 * opens the continue offer. PlayLoseAn is the second entry, for the animation after the offer's
 * outcome. buySetupDone links the two: the first path clears it for a new episode and
 * OpenBuySetupUI sets it.
 */
#include "play/ResultCheck.h"

#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/PassLevel.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "play/BossLevel.h"
#include "play/Bubble.h"
#include "play/LevelGoals.h"
#include "play/LevelHud.h"
#include "play/LevelRun.h"
#include "ui/UI.h"

#include <algorithm>

namespace sl {

namespace {

constexpr double kFirstPoll = 0.01;
constexpr double kBossHappy = 1.0;

} // namespace

ResultCheck::ResultCheck(LevelRun& run) : run_(run), sequences_(run.clock().sequences()) {}

// Each call starts its own sequence, so several can be waiting at once; isOpenLoseBuyStep lets
// just one of them go on to the offer.
void ResultCheck::OpenResultUI() {
    sequences_.start(check());
}

Sequence ResultCheck::check() {
    co_await Wait{kBeforeCheck};
    if (run_.passLevel().isWinFlag)
        co_return;
    co_await Open_LoseBuyStepUI();
}

void ResultCheck::settle() {
    run_.board().logic().SettleStep();
}

bool ResultCheck::BoardSettled() const {
    BoardScene& board = run_.board();
    bool wheelClearing = false;
    board.candies().CandyObjArray.forEach(
        [&](const CandyObj& piece) { wheelClearing = wheelClearing || piece.isUseQP; });
    return !run_.passLevel().isFsqShooting() && board.isCanUseSkill(true) && run_.goals().flyCount == 0 &&
           !board.drop().isUserTransfer && !board.drop().nowUserTransfer && !wheelClearing;
}

// With no counters at all this is false, so no offer opens.
bool ResultCheck::GoalOpen() const {
    const auto& bubbles = run_.goals().AllTargetBubbles;
    return std::any_of(bubbles.begin(), bubbles.end(), [](const auto& bubble) { return bubble->value > 0; });
}

Sequence ResultCheck::Open_LoseBuyStepUI() {
    co_await Wait{kFirstPoll};
    for (;;) {
        // The board is stepped before each test, so it moves on at least once, and then every 0.2
        // seconds until it is settled.
        settle();
        if (BoardSettled())
            break;
        co_await Wait{kPoll};
    }
    LevelManager& level = run_.level();
    LevelHud& hud = run_.hud();
    // Tested only after the wait, since falling pieces may have won the level or moves may have
    // been added meanwhile.
    if (level.iNowMove > 0)
        co_return;
    if (run_.passLevel().isWinFlag || hud.isOpenLoseBuyStep)
        co_return;
    // Set before the boss's one second wait, so another check that ends during it stops at the
    // test above.
    hud.isOpenLoseBuyStep = true;
    buySetupDone = false;
    if (level.levelTpye == LevelsType::WOLF) {
        run_.boss().PlayHappy();
        co_await Wait{kBossHappy};
    }
    CheckLoseType();
    // The moves and goals are read once more because the boss's wait may have let them change.
    if (level.iNowMove <= 0 && GoalOpen() && !run_.ui().IsOpen(UIPanelType::LoseBuyStep)) {
        ++run_.offersOpened;
        run_.ui().OpenPanel(UIPanelType::LoseBuyStep);
    }
}

void ResultCheck::CheckLoseType() {
    LevelManager& level = run_.level();
    const auto& bubbles = run_.goals().AllTargetBubbles;
    if (level.levelTpye == LevelsType::WOLF || bubbles.size() != 1)
        return;
    run_.data().bLoseTip = true;
    for (const auto& bubble : bubbles)
        if (bubble->value > 0) {
            // With 3 still open on the only counter, iLoseTipCount1 becomes 3 and iLoseTipCount2
            // its key, both in the run's flags and in the data.
            run_.flags.iLoseTipCount1 = run_.data().iLoseTipCount1 = bubble->value;
            run_.flags.iLoseTipCount2 = run_.data().iLoseTipCount2 = bubble->key;
            return;
        }
}

// With moves left this does nothing, so a call with bcontinue true has to come before the bought
// moves reach iNowMove.
void ResultCheck::PlayLoseAn(bool bcontinue) {
    if (run_.level().iNowMove > 0)
        return;
    sequences_.start(loseAnimation(bcontinue));
}

Sequence ResultCheck::loseAnimation(bool bcontinue) {
    LevelManager& level = run_.level();
    BossLevel& boss = run_.boss();
    if (bcontinue) {
        boss.PlayCharacters(BossLevel::Mood::Continue);
        co_await PollUntil{kLosePoll, [&level] { return level.iNowMove > 0; }};
        co_return;
    }
    co_await PollUntil{kLosePoll, [&boss] { return !boss.CharactersAnimating(); }};
    // The characters mourn once per out-of-moves episode, however often the end is reported.
    const bool first = !buySetupDone;
    // first is read before this call because the call itself sets buySetupDone.
    OpenBuySetupUI();
    if (first)
        boss.PlayCharacters(BossLevel::Mood::Lose);
}

void ResultCheck::OpenBuySetupUI() {
    if (buySetupDone)
        return;
    buySetupDone = true;
    // The buy-moves set-up of the original stays switched off for the whole level (bBuySetup), so
    // only the lose type is noted and the music stops.
    CheckLoseType();
    run_.Music(LevelMusic::Stop);
}

} // namespace sl
