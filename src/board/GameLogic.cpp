#include "board/GameLogic.h"

#include "board/BarrierObj.h"
#include "board/BoardInvariants.h"
#include "board/BoardScene.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GribSpawner.h"
#include "board/IceCreamObj.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/FrameTime.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace sl {

GameLogic::GameLogic(BoardScene& scene) : scene_(scene), sequences_(scene.sequenceRunner()) {
    instance = this;
}

GameLogic::~GameLogic() {
    // A newer controller may have taken over the pointer already, so it is cleared just when it
    // still names this one.
    if (instance == this)
        instance = nullptr;
}

Sequence GameLogic::GameStart(std::function<void()> load) {
    IsEditor = false;
    try {
        if (load)
            load();
    } catch (const DataError& error) {
        scene_.reportBuildError(error);
        co_return;
    }
    co_await EndOfFrame{};
    // The screen registry is filled (start-up has normally done it already).
    scene_.onRegisterScreens();
    try {
        BuildBoard();
    } catch (const DataError& error) {
        scene_.reportBuildError(error);
    }
}

void GameLogic::Start(bool loadLevel) {
    LevelManager& level = scene_.level();
    Start(loadLevel ? std::function<void()>([&level] { level.LoadLevelData(); }) : std::function<void()>());
}

void GameLogic::Start(std::function<void()> load) {
    sequences_.start(GameStart(std::move(load)));
}

void GameLogic::BuildBoard() {
    scene_.checkLevel();
    scene_.grib().GribInit();
    scene_.tops().TopInit();
    int plans = 0;
    while (scene_.candies().CandyInit() != 0) {
        // A non-zero CandyInit means the plan was rejected. With kMaxFillPlans at 1001, the 1001st
        // rejection throws; after 1000 there is still one more try.
        if (++plans >= kMaxFillPlans)
            throw DataError(scene_.levelFile(), "first fill",
                            "no arrangement of the spawn keys avoids ready-made lines and leaves a move (" +
                                std::to_string(kMaxFillPlans) + " plans tried)");
    }
    // Reads the cells made by GribInit, so it has to come after it.
    scene_.grib().CornerInit();
    scene_.screenPlay().position.y -= Resolution::playAreaDrop(scene_.screenWidth(), scene_.screenHeight());
    GameReday = true;
}

void GameLogic::SetScale() {
    isSetScale = true;
    scale = Resolution::setScale(scene_.screenWidth(), scene_.screenHeight(), scene_.width(), scene_.height(),
                                 Resolution::kDefaultHalfHeight, IsEditor);
    scene_.root().position = {scale.rootX, scale.rootY, 0};
}

bool GameLogic::DelayUpdata() {
    const double now = scene_.frameTime().time;
    if (now - checkTime + kTimeEpsilon < kSettleStep)
        return false;
    checkTime = now;
    return true;
}

void GameLogic::SettleStep() {
    scene_.drop().DropAndSpawn();
    const DataManager& data = scene_.data();
    if (!data.isPlayDebug && !data.isPanda)
        scene_.remove().CheckRemove();
    BoardInvariants::Enforce(scene_);
}

void GameLogic::Update() {
    if (!isSetScale && scene_.width() > 0)
        SetScale();
    if (!GameReday)
        return;
    const PassLevel& level = scene_.passLevel();
    // A lift of the finger ends the drag even when the board was too busy to read it then.
    if (const Input* input = scene_.input(); input && (!input->isFingerHeld() || input->wasFingerReleased()))
        fingerLifted_ = true;
    // The finger is read only on a settled board: one the last settle step saw still with every gate
    // open, with nothing seen moving since. A closed gate (a panel, a booster, the boss's attack, the
    // after-move actions) may change the board behind it, so it unsettles the board too. The board is
    // scanned only where it counts: at each settle step, and before a held finger is read.
    const bool gatesOpen = !scene_.candies().CandyObjArray.empty() && !level.isWolfSkill && InputGatesOpen();
    const Input* input = scene_.input();
    const bool fingerDown = input && input->isFingerHeld();
    if (!gatesOpen || (settled_ && fingerDown && !BoardStill()))
        settled_ = false;
    else if (settled_)
        CandySelecter();
    if (level.present && !level.isRestChange && DelayUpdata()) {
        // A step that begins on a still board and finds something (a line, a fall) has the board
        // moving again from the next frame on, which the test above or the next step sees.
        const bool stillBefore = gatesOpen && BoardStill();
        if (stillBefore)
            scene_.score().BoardAtRest();
        SettleStep();
        settled_ = stillBefore;
    }
}

std::uint64_t GameLogic::NextBusyFrame(const DueFrames& due) const {
    if (!isSetScale && scene_.width() > 0)
        return due.next();
    if (!GameReday)
        return DueFrames::kNever;
    // A held finger is read every frame. Otherwise the next frame would only repeat what this one
    // left: last frame's edges are cleared before the heartbeat reads the finger.
    const Input* input = scene_.input();
    if (input && input->isFingerHeld())
        return due.next();
    const PassLevel& level = scene_.passLevel();
    const bool lifted = input != nullptr;
    if (!settled_) {
        // The heartbeat only notes the finger up.
        if (lifted && !fingerLifted_)
            return due.next();
    } else {
        // Closed gates unsettle the board; open ones let the input handler clear the drag it had.
        const bool gatesOpen =
            !scene_.candies().CandyObjArray.empty() && !level.isWolfSkill && InputGatesOpen();
        if (!gatesOpen || fingerLifted_ || ishold || Pointer || Selected)
            return due.next();
    }
    if (!level.present || level.isRestChange)
        return DueFrames::kNever;
    const double since = checkTime;
    return due.first(since + kSettleStep,
                     [since](double now) { return !(now - since + kTimeEpsilon < kSettleStep); });
}

std::uint64_t GameLogic::addRemoveObjListener(RemoveObjListener listener) {
    const std::uint64_t id = nextListener_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void GameLogic::removeRemoveObjListener(std::uint64_t id) {
    std::erase_if(listeners_, [id](const Listener& entry) { return entry.id == id; });
}

void GameLogic::report(const RemovedObject& removed) {
    // A listener may unsubscribe while it is told.
    const std::vector<Listener> listening = listeners_;
    // Walking the copy means a listener removed during this round is still told, and one added
    // waits for the next report.
    for (const Listener& entry : listening)
        entry.listener(removed);
}

void GameLogic::removeObj(int kind, CandyObj& object, const std::string& key) {
    if (object.isFly)
        return;
    object.isFly = true;
    countForTasks(key);
    report({kind, key, object.candy.Position, object.node.position});
}

// The daily tasks that count cleared pieces: green, red and yellow candies and the candy bars.
void GameLogic::countForTasks(const std::string& key) {
    DataManager& data = scene_.data();
    if (key == "D")
        data.SetChallenge("killlv", 1);
    else if (key == "A")
        data.SetChallenge("killhong", 1);
    else if (key == "B")
        data.SetChallenge("killhuang", 1);
    if (key.find("CHO") != std::string::npos)
        data.SetChallenge("killqkl", 1);
}

void GameLogic::removeObj(int kind, BarrierObj& object, const std::string& key) {
    if (object.isFly)
        return;
    object.isFly = true;
    report({kind, key, object.barrier.Position, object.node.position});
}

void GameLogic::removeObj(int kind, TopObj& object, const std::string& key) {
    if (object.isFly)
        return;
    object.isFly = true;
    report({kind, key, object.top.Position, object.node.position});
}

void GameLogic::removeObj(int kind, IceCreamObj& object, const std::string& key) {
    if (object.isFly)
        return;
    object.isFly = true;
    report({kind, key, object.iceCream.Position, object.node.position});
}

} // namespace sl
