/*
 * Runs the character in the goal bar and, on wolf levels, its attacks and hit points. LoadWolf
 * sets the hit points and hangs the bar, and Start launches the coroutine that brings the
 * character in and then, for a wolf with a positive wolfbout, watches the move count. On an attack
 * move IEWolfSkill waits for the board to settle, plays the clip, starts one throwPiece per thrown
 * piece and waits on the landed counter. Landed goals shrink wolfHp, and an empty bar leads to
 * leave, which asks for the win. Clip callbacks report through animating_ and threw_, which the
 * attack coroutine polls.
 */
#include "play/BossLevel.h"

#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/ClipPlayer.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"
#include "play/Bubble.h"
#include "play/LevelGoals.h"
#include "play/LevelRun.h"
#include "play/WinSequence.h"
#include "play/WolfUI.h"

#include <algorithm>
#include <array>

namespace sl {

namespace {

// Where the characters stand in the goal bar, and where the boss's bar hangs: in the strip between
// the goal counters and the booster bar, the one place over the board that no display covers.
constexpr Vec3 kTigerPlace{-2.3f, 0.2f, 0};
constexpr Vec3 kWolfPlace{-2.3f, 0.3f, 0};
constexpr Vec3 kWolfBarPlace{0.4f, -0.33f, 0};
// A thrown piece leaves from here, relative to the boss.
constexpr Vec3 kThrowFrom{2, 1.2f, -2};

// Pieces with one of these keys keep their cells; ThrowCells leaves them out of the choice.
bool throwable(const std::string& key) {
    static const std::array<std::string_view, 7> kept{"FM", "QP", "G", "PIE1", "PIE2", "PIE3", "PIE4"};
    return std::find(kept.begin(), kept.end(), key) == kept.end();
}

} // namespace

BossLevel::BossLevel(LevelRun& run) : run_(run), sequences_(run.clock().sequences()) {}

BossLevel::~BossLevel() {
    // The player and the bar hold callbacks that capture this, so they go while the other members
    // still exist.
    clips_.reset();
    bar_.reset();
}

void BossLevel::LoadWolf() {
    const LevelManager& level = run_.level();
    SkillList.clear();
    wolfHp = wolfHpAll = static_cast<float>(level.wolfHp);
    wolfbout = level.wolfbout;
    // The sum of the goal counts is the divisor in GoalLanded. Negative counts add nothing, and
    // goals beyond the four pictured slots still count.
    totalGoals_ = 0;
    for (const LevelObject& goal : level.ObjWolfTarget)
        totalGoals_ += std::max(goal.value, 0);
    Node& node = run_.goals().bar().createChild("WolfUI");
    node.position = kWolfBarPlace;
    bar_ = std::make_unique<WolfUI>(node, run_.clock().sequences());
    bar_->onEmpty = [this] { leave(); };
    for (std::size_t i = 0; i < level.ObjWolfTarget.size() && i < 4; ++i) {
        const std::string& key = level.ObjWolfTarget[i].key;
        bar_->Slot(static_cast<int>(i)).picture = Bubble::GoalPicture(key, run_.goals().ObjType(key));
        bar_->Slot(static_cast<int>(i)).scale = {0.5f, 0.5f};
    }
}

void BossLevel::Start() {
    const LevelsType type = run_.level().levelTpye;
    if (type == LevelsType::TIGER || type == LevelsType::WOLF)
        sequences_.start(_SpriteCreate());
}

Sequence BossLevel::_SpriteCreate() {
    co_await Wait{kCreateDelay};
    const bool wolf = run_.level().levelTpye == LevelsType::WOLF;
    Node& bar = run_.goals().bar();
    character_ = &bar.createChild(wolf ? "Wolf" : "Tiger");
    character_->picture = wolf ? "Character/wolf" : "Character/tiger";
    character_->sortingOrder = 5;
    const Vec3 place = wolf ? kWolfPlace : kTigerPlace;
    // The character walks down into its place from above the screen.
    character_->position = {place.x, run_.passLevel().fSpriteY - LevelGoals::kBarY, 0};
    // play() does nothing until this player exists, so it is made and attached before the walk
    // starts.
    clips_ = std::make_unique<ClipPlayer>(run_.board().clipRunner(), run_.board().clipTable(),
                                          wolf ? "Boss" : "GoalCharacter");
    clips_->attach(character_);
    play("walk", true);
    run_.clock().tweens().play(*character_, Tween::of(TweenStep::move(place, kWalkSeconds, Ease::OutQuad)));
    if (!wolf) {
        // The tiger carries its goal's counter.
        for (auto& bubble : run_.goals().AllTargetBubbles) {
            bubble->node.moveUnder(*character_, false);
            bubble->node.position = {0.75f, -0.35f, 0};
        }
    }
    created = true;
    // Set as the walk begins; nothing here waits for the character to arrive.
    run_.passLevel().isStartGame = true;
    // watchMoves takes remainders by wolfbout, so zero must not get through.
    if (wolf && wolfbout > 0)
        sequences_.start(watchMoves());
}

// Plays a clip once and keeps animating_ true until it completes. The idle loop is started
// directly on the player, so idling does not count as animating.
void BossLevel::play(const std::string& clip, bool thenIdle) {
    if (!clips_)
        return;
    animating_ = true;
    ClipCallbacks callbacks;
    callbacks.onComplete = [this, thenIdle] {
        animating_ = false;
        // gone is tested when the clip ends, so a clip that finishes after the wolf has left does
        // not bring back the idle.
        if (thenIdle && !gone)
            clips_->play("idle", ClipLoop::Forever);
    };
    callbacks.onEvent = [this](const std::string& event) {
        if (event == "throw")
            threw_ = true;
    };
    clips_->play(clip, ClipLoop::Once, std::move(callbacks));
}

Sequence BossLevel::watchMoves() {
    const PassLevel& pass = run_.passLevel();
    // Starting from the present count means moves made before the wolf came in trigger nothing.
    int seen = pass.iMoveCount;
    for (;;) {
        co_await NextFrame{};
        if (pass.iMoveCount == seen)
            continue;
        seen = pass.iMoveCount;
        // The warning comes one move ahead: with wolfbout 5, "ready" plays at counts 4 and 9 and
        // the attacks start at 5 and 10. With wolfbout 1 the lower limits hold both back until
        // count 2.
        if ((seen + 1) % wolfbout == 0 && seen > 1)
            play("ready", true);
        if (seen % wolfbout == 0 && seen >= 2 &&
            std::find(SkillList.begin(), SkillList.end(), seen) == SkillList.end())
            sequences_.start(IEWolfSkill(seen));
    }
}

std::vector<std::pair<int, int>> BossLevel::ThrowCells() const {
    const BoardScene& board = run_.board();
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col) {
            const CandyObj* piece = board.candies().CandyAt(row, col);
            if (piece != nullptr && board.tops().TopAt(row, col) == nullptr && throwable(piece->candy.Key))
                cells.emplace_back(row, col);
        }
    // Cells are listed row by row, so the same board and the same draws pick the same targets.
    return cells;
}

Sequence BossLevel::IEWolfSkill(int moveCount) {
    PassLevel& pass = run_.passLevel();
    BoardScene& board = run_.board();
    co_await PollUntil{kSettlePoll, [&board] { return board.isCanUseSkill(true); }};
    // The level may have been won, or the wolf gone, while the board settled; the attack is then
    // dropped without being recorded.
    if (pass.isWinFlag || gone)
        co_return;
    co_await PollUntil{kSettlePoll, [&pass] { return !pass.isRestChange; }};
    // Checked again after the waits, since another run for this count may have recorded it
    // meanwhile.
    if (std::find(SkillList.begin(), SkillList.end(), moveCount) != SkillList.end())
        co_return;
    SkillList.push_back(moveCount);
    pass.isWolfSkill = true;
    // Cleared before the clip starts, so a throw left from an earlier attack cannot end the wait
    // below.
    threw_ = false;
    play("skill", true);
    // The clip's end also releases the wait, so a clip without a "throw" event does not stall the
    // attack.
    co_await PollUntil{kSettlePoll, [this] { return threw_ || !animating_; }};

    std::vector<std::pair<int, int>> cells = ThrowCells();
    Random& rules = board.rules();
    // The icons are children of the run's root, so the point beside the wolf goes through world
    // space into root coordinates.
    const Vec3 from = run_.root().worldToLocal(character_->worldMatrix().apply(kThrowFrom));
    int flying = 0;
    for (const LevelObject& attack : run_.level().ObjWolfSkill)
        for (int i = 0; i < attack.value && !cells.empty(); ++i) {
            const std::size_t k = static_cast<std::size_t>(rules.range(0, static_cast<int>(cells.size())));
            const auto [row, col] = cells[k];
            // Removing the cell keeps two pieces of one attack off the same target. Once the cells
            // run out, the rest of the attack list is dropped.
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(k));
            Node& icon = run_.root().createChild("WolfThrow");
            icon.position = from;
            icon.picture = Bubble::GoalPicture(attack.key, Bubble::kPiece);
            icon.sortingOrder = 300;
            ++thrown;
            ++flying;
            sequences_.start(throwPiece(&icon, row, col, attack.key));
        }
    // landed runs on across attacks, so the goal is relative: 3 landed before and 4 flying now
    // wait for 7. With nothing thrown the condition holds at once.
    const int until = landed + flying;
    co_await PollUntil{kSettlePoll, [this, until] { return landed >= until; }};
    pass.isWolfSkill = false;
    pass.isLevelSwitch = true;
}

// Flies one icon to its cell, then swaps the piece there. The key is a copy owned by the
// coroutine, since it is used after the wait.
Sequence BossLevel::throwPiece(Node* icon, int row, int col, std::string key) {
    BoardScene& board = run_.board();
    const Vec3 cell = board.root().worldMatrix().apply({DataManager::CandySzie * static_cast<float>(col),
                                                        DataManager::CandySzie * static_cast<float>(row), 0});
    Vec3 to = run_.root().worldToLocal(cell);
    to.z = -2;
    run_.clock().tweens().play(*icon, Tween::of(TweenStep::move(to, kThrowSeconds, Ease::OutQuad)));
    co_await Wait{kThrowSeconds};
    run_.root().destroyChild(*icon);
    CandySpawner& candies = board.candies();
    // The cell is looked up on landing because it may have changed in flight. An empty cell, or a
    // piece that already has this key, is left alone.
    if (CandyObj* piece = candies.CandyAt(row, col); piece != nullptr && piece->candy.Key != key) {
        candies.DestroyCandy(row, col);
        candies.createCandyByRowAndCol(row, col, key);
    }
    // Counted even when nothing was replaced; otherwise IEWolfSkill would wait forever with
    // isWolfSkill still set.
    ++landed;
}

void BossLevel::GoalLanded() {
    int remaining = 0;
    // Overshot goals have negative values and count as 0, so they cannot offset goals still open.
    for (const auto& bubble : run_.goals().AllTargetBubbles)
        remaining += std::max(bubble->value, 0);
    // With 100 hit points and 30 goal pieces, 12 remaining leave 100 × 12 / 30 = 40. No goal
    // pieces at all means 0.
    wolfHp =
        totalGoals_ > 0 ? wolfHpAll * static_cast<float>(remaining) / static_cast<float>(totalGoals_) : 0;
    // With a bar, leaving waits for its onEmpty callback; without one it happens here as soon as
    // the hit points are 0.
    if (bar_) {
        bar_->SetBlood(wolfHp, wolfHpAll > 0 ? wolfHp / wolfHpAll : 0);
        bar_->UpdateBlood();
    } else if (wolfHp <= 0) {
        leave();
    }
}

// Passes its guard once, so the farewell and the win request cannot repeat.
void BossLevel::leave() {
    if (gone)
        return;
    gone = true;
    if (clips_ && character_ != nullptr) {
        ClipCallbacks away;
        away.onComplete = [this] { character_->visible = false; };
        // Played directly, not through play(), so animating_ stays as it was and no idle follows;
        // the character is hidden when the clip ends.
        clips_->play("leave", ClipLoop::Once, std::move(away));
    }
    if (bar_)
        bar_->node.visible = false;
    if (run_.goals().CheckPass())
        run_.win().Win();
}

void BossLevel::PlayHappy() {
    if (run_.level().levelTpye == LevelsType::WOLF && !gone)
        play("happy", true);
}

void BossLevel::PlayCharacters(Mood mood) {
    // After "lose" no idle follows, while "continue" returns to the idle loop.
    if (!gone)
        play(mood == Mood::Lose ? "lose" : "continue", mood == Mood::Continue);
}

} // namespace sl
