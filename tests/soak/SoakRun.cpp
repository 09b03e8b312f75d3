/*
 * Plays one level on a headless game with a seeded random player and reports how it ended. Play
 * starts the level, then loops: it looks for an outcome, then checks the bound on frames since the
 * player last acted, and then either runs a frame while the board is busy or lets Player make a
 * move. Panels and armed boosters that hold the board up are cleared by Player as well, while the
 * continue offers are answered by a script hooked to the clock. Player's choices come from one
 * generator, so a change in the order of its calls changes what a seed plays.
 */
#include "SoakRun.h"

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/CalcScore.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/headless/ScriptedAds.h"
#include "play/GamePanelUI.h"
#include "play/LevelRun.h"
#include "play/LoseBuyStepPanelScript.h"
#include "play/SkillLevel.h"
#include "progress/Boosters.h"
#include "shell/HeadlessGame.h"
#include "shell/HintDrag.h"
#include "shell/LevelOutcome.h"
#include "ui/BasePanel.h"
#include "ui/Button.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UIPanelType.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>

namespace sl::soak {

namespace {

constexpr std::array<MoveType, 4> kDirections{MoveType::UP, MoveType::DOWN, MoveType::lEFT, MoveType::RIGHT};
// useBooster picks from this list with below(5), so a change in its length has to be made there
// too.
constexpr std::array<Put_SkillType, 5> kBoardBoosters{
    Put_SkillType::skill_spoon, Put_SkillType::skill_dropper, Put_SkillType::skill_brush,
    Put_SkillType::skill_xipai, Put_SkillType::skill_cream};

// Drives the game through the same drags, taps and button clicks for the whole run. It keeps a
// reference to the HeadlessGame, which must outlive it.
class Player {
  public:
    // The level and the game are seeded with the plain seed, so the player's is scrambled to keep
    // its draws from following theirs. Multiplying by an odd number modulo 2^64 is one to one, so
    // different seeds stay different; seed 0 becomes 1.
    Player(HeadlessGame& headless, std::uint64_t seed)
        : headless_(headless), rng_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // n must be at least 1, since the range 0 to n - 1 would otherwise be empty.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // The save as a player who has come some way: every booster unlocked, a few of each, some gold,
    // and a random choice of the pre-level boosters.
    void stockUp() {
        SettingsStore& store = headless_.game().store();
        for (const BoosterInfo& booster : kBoosters) {
            store.setInt(DbKeys::DB_SkillOpen_(booster.unlockFlag), 0);
            // Gives 0 to 3, so some boosters start with none in stock.
            store.setInt(booster.countKey, below(4));
        }
        // Gives 0, 500 or 1000 gold, so that a purchase can also fall short.
        store.setInt(DbKeys::db_gold, below(3) * 500);
        DataManager& data = headless_.game().data();
        data.bSelectPlaySkill1 = chance(0.3);
        data.bSelectPlaySkill2 = chance(0.3);
        data.bSelectPlaySkill3 = chance(0.3);
    }

    // None to three answers, all drawn before the level starts, so the list does not depend on how
    // play goes.
    std::vector<LoseBuyStepPanelScript::Answer> answers() {
        std::vector<LoseBuyStepPanelScript::Answer> made;
        for (int i = below(4); i > 0; --i)
            made.push_back(chance(0.5) ? LoseBuyStepPanelScript::Answer::Continue
                                       : LoseBuyStepPanelScript::Answer::Decline);
        return made;
    }

    // One thing a player does on a board that takes input: true when it was a swap the board took.
    bool act(SoakRun::Result& result) {
        // If no booster button can be clicked, the turn goes on to a drag instead of being lost. A
        // booster that was used returns false so that the caller does not count it as a swap.
        if (chance(0.08) && useBooster()) {
            ++result.boosters;
            return false;
        }
        BoardScene& board = headless_.board();
        // Plays the hint's first cell that has a direction. With no hint, or none with a
        // direction, it falls through to the random drag below.
        if (chance(0.6))
            if (const auto hint = board.remove().stalemate().BestHint())
                for (const auto& [cell, direction] : *hint)
                    if (direction != OrientationType::NONE)
                        return headless_.driver().Drag(cell.r(), cell.c(), dragOf(direction));
        // The cell and direction are drawn without a look at the board, so drags over the edge or
        // onto holes are tried too. One in ten has a length of 0 to 119 in place of the driver's
        // swap distance.
        return headless_.driver().Drag(
            below(board.height()), below(board.width()), kDirections[static_cast<std::size_t>(below(4))],
            chance(0.1) ? static_cast<float>(below(120)) : BoardDriver::kSwapPixels);
    }

    // What a player does when the board waits on them for something other than a swap: a panel of
    // the boosters' (buy or close it, and close the gold shop that a buy short of gold opens) or a
    // booster armed and waiting for its target (tap a cell). The continue offers are the script's.
    void unstick() {
        UI& ui = headless_.game().ui();
        if (const BasePanel* top = ui.Top()) {
            const UIPanelType type = top->GetUIPanelType();
            // Other panels are left alone, and the return also prevents a tap on the board beneath
            // them.
            if (type != UIPanelType::BuySkill && type != UIPanelType::BuyGold && type != UIPanelType::Shop)
                return;
            const bool buy = type == UIPanelType::BuySkill && chance(0.5);
            const Node* node = top->node().find(buy ? "bg_ft/BuyButton" : "bg_ft/S_CloseButton");
            // With no canvas, node or button to click, the panel is closed directly, so a panel
            // that lacks the expected child cannot hold up the run.
            if (const Button* button = node && ui.canvas() ? ui.canvas()->get<Button>(*node) : nullptr)
                button->click();
            else
                ui.ClosePanel();
            return;
        }
        if (headless_.run().flags.bSkillIng || headless_.boosters().bskill_spoon ||
            headless_.boosters().bskill_spoon_Switch)
            tapCell();
    }

  private:
    void tapCell() {
        BoardScene& board = headless_.board();
        headless_.finger().press(headless_.driver().CellCentre(below(board.height()), below(board.width())));
        headless_.finger().release();
        // Runs frames until the finger has played out the press and release, so the tap is over
        // when this returns and a second one cannot overlap it.
        while (!headless_.finger().idle())
            headless_.frame();
    }

    // A tap on a board booster's button, then on a random cell (the booster's target, or a tap that
    // lands on nothing for those that need none).
    bool useBooster() {
        if (!GamePanelUI::action)
            return false;
        Node* node = GamePanelUI::action->SkillButtonOf(kBoardBoosters[static_cast<std::size_t>(below(5))]);
        UICanvas* canvas = headless_.game().ui().canvas();
        const Button* button = node && canvas ? canvas->get<Button>(*node) : nullptr;
        // A button that is missing or hidden is not clicked, and act then makes a drag instead.
        if (!button || !node->visible)
            return false;
        button->click();
        headless_.seconds(0.6);
        tapCell();
        // True means that the button was clicked and a cell tapped, not that the booster took
        // effect, so Result::boosters counts attempts.
        return true;
    }

    HeadlessGame& headless_;
    std::mt19937_64 rng_;
};

// What a run that went on for too long had come to, for the report.
std::string stateOf(HeadlessGame& headless) {
    BoardScene& board = headless.board();
    const PassLevel& pass = board.passLevel();
    const GameLogic& logic = board.logic();
    std::string state = "moves left " + std::to_string(headless.game().level().iNowMove);
    // Appends to the end of state, so a flag belongs to whatever line was written last. The piece
    // loop below relies on this to put a piece's flags on its own line.
    auto flag = [&state](const char* name, bool on) {
        if (on)
            state += std::string(", ") + name;
    };
    flag("won", pass.isWinFlag);
    flag("lost", pass.isLoseFlag);
    flag("not started", !pass.isLevelStart);
    flag("reshuffling", pass.isRestChange);
    flag("boss attacking", pass.isWolfSkill);
    flag("blocked from outside", logic.isOutsideBlocking());
    flag("gates closed", !logic.InputGatesOpen());
    flag("board moving", !logic.BoardStill());
    flag("removal running", board.remove().isChange);
    flag("user move", logic.isUserMove);
    flag("user transfer", board.drop().isUserTransfer || board.drop().nowUserTransfer);
    flag("checking user move", board.drop().CheckingUserMove());
    flag("not settled", !logic.Settled());
    flag("special running", logic.mGameState != GameState::NONE);
    flag("no touch", !logic.isTouch);
    flag("changing", logic.isChange);
    flag("booster waiting", headless.run().flags.bSkillIng);
    flag("pre-level boosters", headless.run().flags.bplayGameSkill);
    flag("ui open", headless.game().data().bGameingOpenUI);
    flag("switch armed", headless.boosters().bskill_spoon_Switch);
    flag("spoon armed", headless.boosters().bskill_spoon);
    state += ", " + std::to_string(headless.game().ui().GetUICount()) + " panels";
    state += ", cascade of " + std::to_string(board.score().cascadePasses) + " passes";
    for (const BasePanel* open : headless.game().ui().Stack())
        state += ", panel " + std::string(toString(open->GetUIPanelType()));
    // The first pieces that keep the board from standing still, and the tops on the move.
    int shown = 0;
    board.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        const Candy& candy = piece.candy;
        const bool busy = candy.State != CandyState::NONE || piece.IsHighShaking() || candy.isRemoveMove ||
                          !candy.isCanTouchMove || candy.isShake || piece.IsFouronShaking();
        // The short circuit counts busy pieces only, so the first eight are listed and the rest
        // skipped. The return leaves just this callback; the walk over the array goes on.
        if (!busy || ++shown > 8)
            return;
        state += "\n    piece " + std::to_string(piece.serial) + " " + candy.Key + " at " +
                 std::to_string(candy.Position.r()) + "," + std::to_string(candy.Position.c()) + " state " +
                 std::to_string(static_cast<int>(candy.State.get()));
        flag("high shake", piece.IsHighShaking());
        flag("four shake", piece.IsFouronShaking());
        flag("remove move", candy.isRemoveMove);
        flag("untouchable", !candy.isCanTouchMove);
        flag("landing", candy.isShake);
    });
    board.tops().TopObjArray.forEach([&](const TopObj& top) {
        if (top.isJump || top.isDrop)
            state += "\n    top " + top.kind->key + (top.isJump ? " jumping" : " dropping");
    });
    return state;
}

} // namespace

SoakRun::Result SoakRun::Play(const std::filesystem::path& dataDir, std::uint64_t seed,
                              Game::DirectLevel level) {
    Result result;
    // The in-memory store gives each run a new save, so what stockUp writes does not carry over to
    // the next run.
    HeadlessGame headless(
        HeadlessGame::Options{.dataDir = dataDir, .store = SettingsStore::openInMemory(), .seed = seed});
    Player player(headless, seed);
    LoseBuyStepPanelScript offers(headless.game().ui(), player.answers(), player.chance(0.5),
                                  [&headless] { headless.ads().finish(); });
    // The hook holds offers by reference, so offers must be alive for every frame the clock runs.
    // It is added before Start, so loading frames are covered too.
    headless.game().clock().addHook([&offers](double) { offers.Update(); });
    // A DataError from starting or loading is an accepted result, reported with its message. Other
    // exceptions are not caught here and leave Play.
    try {
        headless.Start(std::move(level));
        player.stockUp();
        headless.WaitForLevel();
    } catch (const DataError& error) {
        result.outcome = "refused";
        result.detail = error.what();
        return result;
    }

    const GameClock& clock = headless.clock();
    // Counting starts once the level is ready, so frames spent on loading do not add to the run's
    // length.
    const std::uint64_t firstFrame = clock.frameTime().frame;
    std::uint64_t lastSwapFrame = firstFrame;
    // Frames the board has not taken input.
    std::uint64_t waiting = 0;
    for (;;) {
        const std::uint64_t now = clock.frameTime().frame;
        result.frames = now - firstFrame;
        result.longestCascade = std::max(result.longestCascade, headless.board().score().iCombonTime - 1);
        // Looked at before the bound, so a level that ends just as the bound is passed still
        // reports its real outcome.
        if (const std::optional<std::string> outcome = levelOutcome(headless, offers)) {
            result.outcome = *outcome;
            return result;
        }
        // The bound applies to the stretch since the player last acted, not to the whole run, so
        // result.frames may grow well beyond kBoundFrames.
        if (now - lastSwapFrame > kBoundFrames) {
            result.outcome = "runaway";
            result.detail = "still running " + std::to_string(kBoundFrames) +
                            " frames after the last swap; " + stateOf(headless);
            return result;
        }
        const PassLevel& pass = headless.board().passLevel();
        // After a win or with no moves left the player stays idle even if the driver is ready;
        // frames run on until levelOutcome has an answer or the bound is passed.
        if (pass.isWinFlag || headless.game().level().iNowMove <= 0 || !headless.driver().Ready()) {
            // Tries to free the board on the 60th waiting frame, the 120th and so on, which leaves
            // ordinary cascades time to finish. This does not move lastSwapFrame, so a board that
            // stays stuck still reaches the bound.
            if (++waiting % 60 == 0)
                player.unstick();
            headless.frame();
            continue;
        }
        waiting = 0;
        // A refused drag or a booster counts as the player's act too: the bound is on the game running
        // on by itself.
        if (player.act(result))
            ++result.swaps;
        // The clock is read again because act may itself have run frames, as a booster's wait and
        // tap do; now would be out of date.
        lastSwapFrame = clock.frameTime().frame;
    }
}

} // namespace sl::soak
