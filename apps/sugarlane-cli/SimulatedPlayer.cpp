/*
 * Plays one level on a headless game until it is won, lost or given up, and returns the outcome
 * with its score, stars and counts. Play starts the level, puts the boosters into the save and
 * waits for the board, in that order. Each pass of its loop then looks for an outcome, checks the
 * limits and picks one action: the tutorial's swap, a booster, or the swap the policy prefers.
 * When there is nothing to do, it advances the game by a frame.
 */
#include "SimulatedPlayer.h"

#include "BoosterUse.h"
#include "Lookahead.h"
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/GameClock.h"
#include "platform/SettingsStore.h"
#include "platform/headless/ScriptedAds.h"
#include "play/LoseBuyStepPanelScript.h"
#include "progress/UserManager.h"
#include "shell/HeadlessGame.h"
#include "shell/HintDrag.h"
#include "shell/LevelOutcome.h"

#include <algorithm>
#include <optional>

namespace sl {

namespace {

// A level of some thirty moves is over in a few minutes of game time; past this the run is given up.
constexpr double kRunSeconds = 3600;
// Swaps in a row the board refuses before the run is given up.
constexpr int kRefusedSwaps = 20;

// The piece that moves in the hint the board would show now, and its direction.
std::optional<Swap> hintSwap(HeadlessGame& headless) {
    // The hint maps several cells to directions, and those marked NONE stay where they are; the
    // first cell with a real direction is the piece to drag.
    const std::optional<MoveMap> hint = headless.board().remove().stalemate().BestHint();
    if (!hint)
        return std::nullopt;
    for (const auto& [cell, direction] : *hint)
        if (direction != OrientationType::NONE)
            return Swap{cell.r(), cell.c(), dragOf(direction)};
    return std::nullopt;
}

} // namespace

// `boosters` is a copy that serves as the run's remaining budget and is counted down as they are
// used.
SimulatedPlayer::Result SimulatedPlayer::Play(const std::filesystem::path& dataDir, std::uint64_t seed,
                                              Game::DirectLevel level, Policy policy, BoosterBag boosters) {
    // The in-memory store keeps the run away from any save on disk.
    HeadlessGame headless(
        HeadlessGame::Options{.dataDir = dataDir, .store = SettingsStore::openInMemory(), .seed = seed});
    LoseBuyStepPanelScript offers(headless.game().ui(), {LoseBuyStepPanelScript::Answer::Decline}, false,
                                  [&headless] { headless.ads().finish(); });
    // The second function tells the clock when the hook is due again: never while no offer is
    // being handled, otherwise at the next frame.
    headless.game().clock().addHook(
        [&offers](double) { offers.Update(); },
        [&offers](const sl::DueFrames& due) { return offers.idle() ? sl::DueFrames::kNever : due.next(); });
    headless.Start(std::move(level));
    // The bag's boosters in the save, unlocked, before the level's HUD reads them.
    for (std::size_t kind = 0; kind < BoosterBag::kKinds.size(); ++kind) {
        if (boosters.counts[kind] == 0)
            continue;
        const Put_SkillType type = BoosterBag::kKinds[kind];
        UserManager& user = headless.game().user();
        // Tops the save up to the bag's count and never takes any away: 1 owned and 2 in the bag
        // adds 1.
        if (const int owned = user.getSkill(type); owned < boosters.counts[kind])
            user.AddSkill(boosters.counts[kind] - owned, type);
        headless.game().data().SaveDBKey(DbKeys::DB_SkillOpen_(boosterOf(type)->unlockFlag), 0);
    }
    headless.WaitForLevel();

    Result result;
    const LevelManager& levels = headless.game().level();
    GameClock& clock = headless.clock();
    // Measured on the game's clock from the moment the level is up, so loading does not use up the
    // limit.
    const double until = clock.time() + kRunSeconds;
    int refused = 0;
    for (;;) {
        // Looked at before the limits, so a run that has just ended is not called stuck.
        if (const std::optional<std::string> outcome = levelOutcome(headless, offers)) {
            result.outcome = *outcome == "won" ? "won" : "lost";
            break;
        }
        const PassLevel& pass = headless.board().passLevel();
        // A negative value means not yet recorded, so the moves are taken when the win flag is
        // first seen, not when the outcome arrives.
        if (pass.isWinFlag && result.movesLeftAtWin < 0)
            result.movesLeftAtWin = levels.iNowMove;
        if (clock.time() >= until || refused >= kRefusedSwaps) {
            result.outcome = "stuck";
            break;
        }
        std::optional<Swap> swap;
        if (!pass.isWinFlag && levels.iNowMove > 0 && headless.driver().Ready()) {
            // The tutorial's swap steps are followed as a new player would.
            if (const auto tutorial = headless.tutorialSwap()) {
                swap = Swap{tutorial->first.r(), tutorial->first.c(), tutorial->second};
            } else if (const auto use = BoosterChoice::Choose(headless, boosters)) {
                // The position in kKinds is also the index into the bag's counts.
                const std::size_t kind = static_cast<std::size_t>(
                    std::find(BoosterBag::kKinds.begin(), BoosterBag::kKinds.end(), use->type) -
                    BoosterBag::kKinds.begin());
                // One the board refuses is not tried again.
                if (UseBooster(headless, use->type, use->row, use->col)) {
                    --boosters.counts[kind];
                    ++result.boostersUsed;
                } else {
                    boosters.counts[kind] = 0;
                }
                // Starts a new pass, so the outcome and the board's readiness are checked again
                // before anything else is played.
                continue;
            } else {
                swap = hintSwap(headless);
                // Lookahead is given the hint's swap, which may be empty, and its choice replaces
                // it.
                if (policy == Policy::Lookahead)
                    swap = Lookahead::Choose(headless, swap);
            }
        }
        // Also reached while the board is busy or the moves are used up; the frame lets the game
        // carry on towards an outcome or the time limit.
        if (!swap) {
            headless.frame();
            continue;
        }
        if (headless.driver().Drag(swap->row, swap->col, swap->direction)) {
            ++result.swaps;
            refused = 0;
        } else {
            ++refused;
        }
    }
    // The win flag may have been seen in a run that did not end as won; -1 then marks that there
    // is no such number.
    if (result.outcome != "won")
        result.movesLeftAtWin = -1;
    result.score = levels.LevelScore;
    result.stars = result.outcome == "won" ? levels.iStarResult : 0;
    return result;
}

} // namespace sl
