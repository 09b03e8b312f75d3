/*
 * Plays a Game from code, with a manual device clock, scripted ads and a scripted finger in place
 * of the real ones. The constructor hooks onInputPhase into the game's input feed, and there the
 * screen watch, the device clock, the panel answers and the finger take their turn. The waiting
 * methods share one loop: test for the wanted state, then the deadline in game time, then run more
 * frames. Accessors look the current screen up at each call, so a reference they return should not
 * be kept across a scene change.
 */
#include "shell/HeadlessGame.h"

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/GameLogic.h"
#include "platform/DataError.h"
#include "platform/SettingsStore.h"
#include "platform/headless/ScriptedAds.h"
#include "play/Guide.h"
#include "shell/GameScene.h"
#include "shell/SceneManager.h"

#include <stdexcept>

namespace sl {

namespace {} // namespace

// The two raw pointers look at objects the game owns, so they are good only as long as it lives.
struct HeadlessGame::Made {
    std::unique_ptr<Game> game;
    ManualDeviceClock* deviceClock;
    ScriptedAds* ads;
};

namespace {

// Takes the options by reference because it moves the store out of them; the other fields stay
// intact for the constructor that reads them next.
HeadlessGame::Made makeGame(HeadlessGame::Options& options) {
    auto deviceClock = std::make_unique<ManualDeviceClock>(options.startTime, options.utcOffset);
    auto ads = std::make_unique<ScriptedAds>();
    // The raw pointers are taken before the moves below, which leave both unique_ptrs empty.
    HeadlessGame::Made made{nullptr, deviceClock.get(), ads.get()};
    Game::Options game;
    game.dataDir = options.dataDir;
    game.store = options.store ? std::move(options.store) : SettingsStore::openInMemory();
    game.deviceClock = std::move(deviceClock);
    game.services.ads = std::move(ads);
    game.seed = options.seed;
    // The player's locale plays no part headless: the language is the one asked for.
    game.deviceLocale = "en_US.UTF-8";
    game.language = options.language;
    game.clockMode = GameClock::Mode::FixedStep;
    made.game = std::make_unique<Game>(std::move(game));
    return made;
}

} // namespace

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

// Delegating lets the Game be built before any member is initialised, since several of them need
// it at once.
HeadlessGame::HeadlessGame(Options options) : HeadlessGame(makeGame(options), options) {}

// Members are initialised in declaration order, so game_ has to be declared ahead of finger_,
// watch_ and panels_, which are built from it.
HeadlessGame::HeadlessGame(Made made, const Options& options)
    : deviceClock_(made.deviceClock), ads_(made.ads), game_(std::move(made.game)), finger_(game_->input()),
      watch_(*game_), panels_(game_->clock()), answerPanels_(options.answerPanels),
      startTime_(options.startTime) {
    game_->clock().setSkipIdleFrames(options.skipIdleFrames);
    game_->inputFeed = [this](Input&) { onInputPhase(); };
    // The clock may pass over frames only while nobody here has work: a source that called itself
    // idle too early would miss its frame. The panels count only when they are being answered.
    game_->inputFeedWake = [this](const DueFrames& due) {
        const bool idle = finger_.idle() && watch_.idle() && (!answerPanels_ || panels_.idle());
        return idle ? DueFrames::kNever : due.next();
    };
    panels_.skipTutorial = options.skipTutorial;
    panels_.pandaTaps = options.pandaTaps;
}

// The driver refers to the board, the clock and the finger, so it goes first. The feed captures
// this and is cut before the members are destroyed.
HeadlessGame::~HeadlessGame() {
    driver_.reset();
    game_->inputFeed = nullptr;
}

// The watch is updated first, so that a press in the game screen's first frame is already counted
// from it.
void HeadlessGame::onInputPhase() {
    watch_.update();
    // The device's clock runs with the game's, so timed offers and lives move as they are played.
    deviceClock_->set(startTime_ + static_cast<std::int64_t>(game_->clock().time()));
    if (answerPanels_)
        panels_.Update();
    const std::size_t before = finger_.presses();
    finger_.feedFrame();
    // A frame adds one entry however many presses it fed. An entry of 0 means the game screen's
    // first frame, or a press made before that screen came up.
    if (finger_.presses() != before)
        pressFrames_.push_back(watch_.framesSinceStart().value_or(0));
}

// An unanswered panda is reported ahead of a ready board. The deadline is tested last, so with
// maxSeconds 0 the present state is still checked once and no frame runs.
HeadlessGame::Turn HeadlessGame::WaitForTurn(double maxSeconds) {
    const double until = clock().time() + maxSeconds;
    for (;;) {
        if (answerPanels_ && panels_.pandaUnanswered())
            return Turn::Panda;
        // gameScreen() has to be tested first, because driver() throws when no game screen is up.
        if (gameScreen() && driver().Ready())
            return Turn::Board;
        if (clock().time() >= until)
            return Turn::Timeout;
        frame();
    }
}

void HeadlessGame::seconds(double s) {
    // The small allowance keeps rounding in the summed frame times from costing an extra frame:
    // for 1 second, a clock at 0.9999999999 counts as there. With 0 seconds no frame runs.
    const double until = clock().time() + s - 1e-9;
    while (clock().time() < until)
        game_->frameToDue(until);
}

void HeadlessGame::PlayLevel(Game::DirectLevel level, double maxSeconds) {
    Start(std::move(level));
    WaitForLevel(maxSeconds);
}

void HeadlessGame::Start(Game::DirectLevel level) {
    game_->OpenLevelAtStart(std::move(level));
    game_->Start();
}

void HeadlessGame::StartOnMap(double maxSeconds) {
    game_->Start();
    const double until = clock().time() + maxSeconds;
    // The game screen can stay current for some frames after the change is requested, so this
    // keeps the request from being repeated.
    bool leaving = false;
    for (;;) {
        const Scene* scene = game_->scenes().current();
        if (scene && scene->type() == EnumSceneType::LevelScene && scene->shown())
            return;
        if (scene && scene->type() == EnumSceneType::GameScene && !leaving) {
            game_->scenes().ChangeScene(EnumSceneType::LevelScene);
            leaving = true;
        }
        if (clock().time() >= until)
            throw DataError("start-up", "", "the map did not open");
        game_->frameToDue(until);
    }
}

void HeadlessGame::WaitForLevel(double maxSeconds) {
    const double until = clock().time() + maxSeconds;
    for (;;) {
        if (const GameScene* screen = gameScreen()) {
            // A failed build is rethrown as the board's own error while its screen is still up.
            // Once the player has been sent to the map, only the message held by the scene manager
            // is left, and that is taken below.
            if (screen->board().buildError())
                throw *screen->board().buildError();
            // The board can be ready before the screen is entered, and run() is null until then,
            // so both are required.
            if (screen->board().logic().GameReday && screen->run())
                return;
        }
        if (auto error = game_->scenes().TakeDataError())
            throw DataError::reported(*error);
        if (clock().time() >= until)
            throw DataError("start-up", "", "the level's game screen did not open");
        game_->frameToDue(until);
    }
}

GameScene* HeadlessGame::gameScreen() const {
    SceneManager& scenes = game_->scenes();
    Scene* scene = scenes.current();
    if (!scene || scene->type() != EnumSceneType::GameScene)
        return nullptr;
    // The type check above is what makes this cast valid; a scene of another class must not report
    // GameScene.
    return static_cast<GameScene*>(scene);
}

BoardScene& HeadlessGame::board() const {
    const GameScene* screen = gameScreen();
    if (!screen)
        throw std::logic_error("no game screen is up");
    return screen->board();
}

LevelRun& HeadlessGame::run() const {
    const GameScene* screen = gameScreen();
    if (!screen || !screen->run())
        throw std::logic_error("no level is being played");
    return *screen->run();
}

// The boosters are also absent when the level runs without its display, and the same error is
// thrown then.
SkillLevel& HeadlessGame::boosters() const {
    const GameScene* screen = gameScreen();
    if (!screen || !screen->boosters())
        throw std::logic_error("no level is being played");
    return *screen->boosters();
}

// Returns null instead of throwing, so tutorialSwap can be asked on any screen.
Guide* HeadlessGame::guide() const {
    const GameScene* screen = gameScreen();
    return screen ? screen->guide() : nullptr;
}

std::optional<std::pair<Position, MoveType>> HeadlessGame::tutorialSwap() const {
    const Guide* tutorial = guide();
    const auto marked = tutorial ? tutorial->markedSwap() : std::nullopt;
    if (!marked)
        return std::nullopt;
    // The row step is looked at before the column step, and a positive one means UP. A mark at row
    // 3, column 4 with steps 0 and 1 gives that position and RIGHT; two zero steps would come out
    // as lEFT.
    const MoveType direction = marked->dRow > 0   ? MoveType::UP
                               : marked->dRow < 0 ? MoveType::DOWN
                               : marked->dCol > 0 ? MoveType::RIGHT
                                                  : MoveType::lEFT;
    return std::make_pair(Position{static_cast<float>(marked->row), static_cast<float>(marked->col)},
                          direction);
}

// The driver is made on first use and again when the board is a different one, which destroys the
// previous driver. With no game screen up, board() throws from here.
BoardDriver& HeadlessGame::driver() {
    BoardScene& current = board();
    if (!driver_ || driverBoard_ != &current) {
        driver_ = std::make_unique<BoardDriver>(current, game_->clock(), finger_);
        driverBoard_ = &current;
    }
    return *driver_;
}

} // namespace sl
