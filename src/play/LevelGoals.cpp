/*
 * Keeps one Bubble per goal and counts it down as things leave the board. LoadPassLevellData has
 * to run before InitTarget, which builds the bubbles from AllTarget in the same order, so an index
 * means the same goal in both lists. RemoveTarget then splits the work: floor-cover levels recount
 * the board at once, while the others go through ClearCommon, FlyNew, flight and landed, where the
 * counter drops and the win is tested. Because counters lag behind the board by the length of a
 * flight, more icons can set off than a counter needs, and its value can fall below 0.
 */
#include "play/LevelGoals.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/EffectSpawner.h"
#include "board/GribSpawner.h"
#include "board/JamKey.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "data/DataManager.h"
#include "data/DataTable.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/Node.h"
#include "platform/Particles.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"
#include "play/BossLevel.h"
#include "play/Bubble.h"
#include "play/LevelRun.h"
#include "play/WinSequence.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sl {

namespace {

// The colour bars count as one kind of goal.
bool isColourBar(const std::string& key) {
    static const std::array<std::string_view, 6> bars{"CHO_ZI",    "CHO_LV",   "CHO_LAN",
                                                      "CHO_HUANG", "CHO_HONG", "CHO_CHENG"};
    return std::find(bars.begin(), bars.end(), key) != bars.end();
}

// Exactly one letter from A to F, so longer keys that merely begin with such a letter do not pass.
bool isPlainColour(const std::string& key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'F';
}

// Pieces that stand on a floor-cover cell without counting as covering it.
bool leavesFloorOpen(const std::string& key) {
    static const std::array<std::string_view, 6> machines{"FSQ", "GDFSQ", "FM", "JNFSQ1", "JNFSQ2", "JNFSQ3"};
    return std::find(machines.begin(), machines.end(), key) != machines.end();
}

} // namespace

LevelGoals::LevelGoals(LevelRun& run) : run_(run), sequences_(run.clock().sequences()) {
    bar_ = &run.root().createChild("TargetObj");
    bar_->position = {BoardScene::kCentreLineX, kBarY, 0};
}

LevelGoals::~LevelGoals() = default;

void LevelGoals::LoadPassLevellData() {
    PassLevel& pass = run_.passLevel();
    LevelManager& level = run_.level();
    pass.iMoveCount = 0;
    // The list's length is the total for the TIGER and WOLF kinds, while the other levels take the
    // total stored with the level. The WOLF case leaves LeveNum and LeveNumOnline as they were.
    switch (level.levelTpye) {
    case LevelsType::TIGER:
        AllTarget = level.ObjTarget;
        iAllTarget = _ShowiAllTarget = static_cast<int>(AllTarget.size());
        LeveNum = LeveNumOnline = 1;
        break;
    case LevelsType::WOLF:
        AllTarget = level.ObjWolfTarget;
        iAllTarget = _ShowiAllTarget = static_cast<int>(AllTarget.size());
        run_.boss().LoadWolf();
        break;
    default:
        AllTarget = level.ObjTarget;
        // Only a list of exactly one goal gives 1; an empty list gives 3 like a longer one.
        LeveNum = LeveNumOnline = level.ObjTarget.size() == 1 ? 1 : 3;
        iAllTarget = _ShowiAllTarget = level.iAllTarget;
        break;
    }
}

// The goal count picks the table row and the index picks the column: goal 1 of 2 gives e 0.6 and d
// 3.62. Shorter rows are padded with zeros, which the check on index keeps from being taken for
// real slots.
LevelGoals::Slot LevelGoals::SlotOf(int index, int count) {
    static const std::array<std::array<float, 5>, 5> es{{{0.2f},
                                                         {-0.6f, 0.6f},
                                                         {-1.3f, -0.15f, 1.0f},
                                                         {-1.215f, -0.215f, 0.785f, 1.785f},
                                                         {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}}};
    static const std::array<std::array<float, 5>, 5> ds{{{3.4f},
                                                         {2.42f, 3.62f},
                                                         {-0.2f, 1.0f, 2.2f},
                                                         {1.03f, 2.02f, 3.02f, 4.02f},
                                                         {0.63f, 1.82f, 3.02f, 4.23f, 5.42f}}};
    if (count < 1 || count > 5 || index < 0 || index >= count)
        return {};
    const auto n = static_cast<std::size_t>(count - 1), i = static_cast<std::size_t>(index);
    return {true, es[n][i], ds[n][i]};
}

// Keys without a known table, and tables not listed here, count as plain pieces.
int LevelGoals::ObjType(const std::string& key) const {
    const DataManager::dDataType* type = run_.data().keyType(key);
    if (type == nullptr)
        return Bubble::kPiece;
    switch (*type) {
    case DataManager::dDataType::dDataGameBarrier:
        return Bubble::kBarrier;
    case DataManager::dDataType::dDataIce:
        return Bubble::kIce;
    case DataManager::dDataType::dDataGameTop:
        return Bubble::kTop;
    default:
        return Bubble::kPiece;
    }
}

void LevelGoals::InitTarget() {
    const int count = static_cast<int>(AllTarget.size());
    for (int i = 0; i < count; ++i) {
        const LevelObject& goal = AllTarget[static_cast<std::size_t>(i)];
        Node& node = bar_->createChild("Bubble" + std::to_string(i));
        auto bubble = std::make_unique<Bubble>(node);
        const Slot slot = SlotOf(i, count);
        // Goals beyond the slot table still get a bubble and are counted; only their node is left
        // where it was created.
        if (slot.placed) {
            node.position = {slot.e, 0.38f, 0};
            bubble->posx = slot.d;
        }
        bubble->SetBubbleStyle(goal.key, ObjType(goal.key));
        bubble->SetBubbleNumber(goal.value);
        AllTargetBubbles.push_back(std::move(bubble));
    }
    // Set last, so the counters exist by the time the flag says the game has started.
    run_.passLevel().isStartGame = true;
}

void LevelGoals::RemoveTarget(Vec3 position, int row, int col, const std::string& key, int /*kind*/) {
    // Once the level is passed, later removals neither count nor show a treat effect.
    if (CheckPass())
        return;
    LevelManager& level = run_.level();
    if (level.bDIBAN) {
        olddibancount = CountOpenFloor();
        // The number of open cells is the only goal here, so every bubble shows the same count and
        // no icon flies. A fresh count of the whole board replaces any step-by-step subtraction.
        for (auto& bubble : AllTargetBubbles)
            bubble->SetBubbleNumber(olddibancount);
        // The flag keeps a win already under way from being started again.
        if (olddibancount <= 0 && !run_.passLevel().isWinFlag)
            run_.win().Win();
    } else {
        ClearCommon(position, row, col, key);
    }
    PlayTreatEffect(row, col, key);
}

void LevelGoals::PlayTreatEffect(int row, int col, const std::string& key) {
    if (key.empty())
        return;
    const DataManager& data = run_.data();
    const DataManager::dDataType* type = data.keyType(key);
    // The key leads to its table and the table to its row; a key missing at either step shows
    // nothing.
    const DataRow* entry = type ? data.tableOf(*type).find(key) : nullptr;
    if (entry == nullptr)
        return;
    const std::string special = entry->get("special");
    if (special != "Y" && special != "A")
        return;
    EffectSpawner& effects = run_.board().effects();
    // A cake breaks into caramel crumbs and stars; a pie into crumbs of its filling's colour.
    int colour = 0;
    if (special == "A") {
        // A "specialtype" that is empty or not a number makes stoi throw, and the crumbs fall back
        // to colour 0.
        try {
            colour = std::stoi(entry->get("specialtype"));
        } catch (const std::exception&) {
            colour = 0;
        }
    }
    // The cell, not the picture's last position, is the centre of the burst. For "A" both pictures
    // are crumbs, one in the filling's colour and one in colour 0.
    effects.Burst(GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col)),
                  {.pictures = {EffectSpawner::ParticlePicture("crumb", colour),
                                EffectSpawner::ParticlePicture(special == "Y" ? "star" : "crumb", 0)},
                   .count = 12,
                   .reach = 1.1f,
                   .size = 1.0f,
                   .life = 0.8,
                   .fall = 0.6f,
                   .spin = 360});
}

int LevelGoals::CountOpenFloor() const {
    const BoardScene& board = run_.board();
    int open = 0;
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col) {
            // Positions without a ground cell are no part of the floor and are left out
            // altogether.
            if (board.grib().CellAt(row, col) == nullptr)
                continue;
            const CandyObj* piece = board.candies().CandyAt(row, col);
            // An empty cell and one with an ordinary piece both add 1, while a cell holding one of
            // the listed machines adds nothing. Jam takes 1 off again below, so an ordinary piece
            // over jam comes to 0.
            if (piece == nullptr || !leavesFloorOpen(piece->candy.Key))
                ++open;
            const BarrierObj* ground = board.grib().BarrierArray.get(row, col);
            if (ground != nullptr && ground->barrier.Key == kJam)
                --open;
        }
    return open;
}

// A removed key meets a goal in three ways: the keys are equal, both belong to the ice table
// whatever their exact keys, or the removed key is "CO1" and the goal is a barrier whose row says
// yes to "gather".
bool LevelGoals::matches(const std::string& goalKey, const std::string& removedKey) const {
    if (goalKey == removedKey)
        return true;
    const DataManager& data = run_.data();
    const DataManager::dDataType* goalType = data.keyType(goalKey);
    const DataManager::dDataType* removedType = data.keyType(removedKey);
    if (goalType == nullptr || removedType == nullptr)
        return false;
    if (*goalType == DataManager::dDataType::dDataIce && *removedType == DataManager::dDataType::dDataIce)
        return true;
    return *goalType == DataManager::dDataType::dDataGameBarrier &&
           *removedType == DataManager::dDataType::dDataGameBarrier && removedKey == "CO1" &&
           data.dDataGameBarrier.find(goalKey) != nullptr &&
           data.dDataGameBarrier.find(goalKey)->isYes("gather");
}

void LevelGoals::ClearCommon(Vec3 position, int row, int col, const std::string& key) {
    if (run_.passLevel().isWinFlag)
        return;
    // A bar such as "CHO_LV" is counted as "CHO", so one goal with that key takes bars of each
    // listed colour.
    const std::string counted = isColourBar(key) ? "CHO" : key;
    // The first open counter that matches takes the removal and the search stops, so one piece
    // never counts for two goals. A counter already at 0 is passed over, which lets a second goal
    // with the same key take its turn.
    for (std::size_t i = 0; i < AllTargetBubbles.size(); ++i) {
        const Bubble& bubble = *AllTargetBubbles[i];
        if (bubble.value <= 0 || !matches(bubble.key, counted))
            continue;
        // The characters of the other kinds carry their counters, so their goals count the same way.
        Vec3 from = position;
        // A position of 0, 0 is read as not given and is worked out from the cell, with the column
        // giving x and the row y. For row 0, column 0 the result is the same 0, 0.
        if (from.x == 0 && from.y == 0)
            from = {DataManager::CandySzie * static_cast<float>(col),
                    DataManager::CandySzie * static_cast<float>(row), 0};
        PlayMachineAdd(from);
        FlyNew(static_cast<int>(i), from, counted);
        run_.board().remove().checkAddDangao();
        return;
    }
}

void LevelGoals::PlayMachineAdd(Vec3 boardPosition) {
    // The counted piece sends up a ring of gold sparks as its goal icon sets off.
    run_.board().effects().Burst(boardPosition, {.pictures = {EffectSpawner::ParticlePicture("spark", 0)},
                                                 .count = 6,
                                                 .reach = 0.5f,
                                                 .size = 0.7f,
                                                 .life = 0.45,
                                                 .fall = -0.2f});
}

void LevelGoals::FlyNew(int index, Vec3 boardPosition, const std::string& key) {
    const Bubble& bubble = *AllTargetBubbles[static_cast<std::size_t>(index)];
    // The start point goes from the board's space to the world and then into the run's root, since
    // the icon hangs under that root and not under the board.
    const Vec3 world = run_.board().root().worldMatrix().apply(boardPosition);
    Node& icon = run_.root().createChild("GoalIcon");
    icon.position = run_.root().worldToLocal(world);
    icon.position.z = -2;
    icon.picture = bubble.picture;
    icon.sortingOrder = 300;
    icon.scale = {0.5f, 0.5f};
    // Raised as the icon sets off and lowered in landed, so each flight has to reach landed for
    // the count to return to 0.
    ++flyCount;
    // The counter is passed on by index and the key as a copy, because the flight runs on after
    // this call returns.
    sequences_.start(flight(index, &icon, key));
}

Sequence LevelGoals::flight(int index, Node* icon, std::string key) {
    TweenRunner& tweens = run_.clock().tweens();
    tweens.play(*icon, Tween::of(TweenStep::scaleTo(1.1f, kPopSeconds, Ease::OutQuad)));
    co_await Wait{kPopSeconds};
    const Node& counter = AllTargetBubbles[static_cast<std::size_t>(index)]->node;
    // The target is read after the pop, so the icon heads for where the counter is at that moment.
    Vec3 to = run_.root().worldToLocal(counter.worldPosition());
    to.z = -2;
    tweens.play(*icon, Tween::of(TweenStep::move(to, kFlightSeconds, Ease::InQuad)));
    co_await Wait{kFlightSeconds};
    // The icon is removed before landed runs, so it is gone when a win begins.
    run_.root().destroyChild(*icon);
    landed(index, key);
}

void LevelGoals::landed(int index, const std::string& key) {
    Bubble& bubble = *AllTargetBubbles[static_cast<std::size_t>(index)];
    // With 1 left and two icons in the air the counter goes to 0 and then to -1, which is why the
    // tests below ask for less than 1 and not for exactly 0.
    bubble.SetBubbleNumber(bubble.value - 1);
    if (isPlainColour(key) && run_.data().hasDB())
        run_.data().DB().AddDBKey(DbKeys::DB_NowPsscandy, 1);
    run_.Sound(key == "CO1" ? "ui_box2" : "fly_in");
    // Lowered before the win or the boss is told, so the count they can read no longer includes
    // this icon.
    --flyCount;
    // On boss levels a landed goal is handed to the boss, and full counters alone do not win.
    if (run_.level().levelTpye == LevelsType::WOLF) {
        run_.boss().GoalLanded();
        return;
    }
    if (AllMet())
        run_.win().Win();
}

// A level without counters is met at once, since all_of is true for an empty list.
bool LevelGoals::AllMet() const {
    return std::all_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                       [](const auto& bubble) { return bubble->value < 1; });
}

bool LevelGoals::CheckPass() const {
    // The boss's hit points decide here even while counters are still open, which is where this
    // test differs from AllMet.
    if (run_.level().levelTpye == LevelsType::WOLF)
        return run_.boss().wolfHp <= 0;
    return std::all_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                       [](const auto& bubble) { return bubble->value <= 0; });
}

void LevelGoals::refreshTarget(int n) {
    int sum = 0;
    for (auto& bubble : AllTargetBubbles) {
        if (bubble->key == "GD")
            bubble->SetBubbleNumber(n);
        // The sum runs over every counter, not just the "GD" ones, and uses the values just set.
        sum += bubble->value;
    }
    // A milestone is reported only when the sum equals it exactly: a sum of 3 sends "6_3" and
    // moves the next one to 2. After 1 has been reported targetindex is 0 and nothing more is
    // sent.
    if (targetindex > 0 && sum == targetindex) {
        run_.context().analytics.event("6_" + std::to_string(sum));
        --targetindex;
    }
}

bool LevelGoals::isTargetCandy(int candyType) const {
    if (candyType < 1 || candyType > 6)
        return false;
    // Numbers run from 1, so 1 becomes "A", 3 becomes "C" and 6 becomes "F"; the range check above
    // keeps other numbers from making a key.
    const std::string plain(1, static_cast<char>('A' + candyType - 1));
    return std::any_of(AllTargetBubbles.begin(), AllTargetBubbles.end(),
                       [&](const auto& bubble) { return bubble->key == plain && bubble->value > 0; });
}

bool LevelGoals::isTarget(const std::string& key) const {
    // This asks the goal list and not the counters, so a goal stays a target after its counter has
    // reached 0.
    return std::any_of(AllTarget.begin(), AllTarget.end(),
                       [&](const LevelObject& goal) { return goal.key == key; });
}

int LevelGoals::Wanted(const std::string& key) const {
    int wanted = 0;
    for (const auto& bubble : AllTargetBubbles)
        if (bubble->key == key)
            wanted += std::max(bubble->value, 0);
    return wanted;
}

std::vector<LevelRecord::Goal> LevelGoals::Shown() const {
    std::vector<LevelRecord::Goal> shown;
    for (const auto& bubble : AllTargetBubbles)
        shown.push_back({bubble->key, bubble->value});
    return shown;
}

} // namespace sl
