/*
 * Builds the window, the services and the Game, and drives them a frame at a time. Each frame goes
 * to a playing video, an open purchase question or the game, in that order of precedence. In a
 * game frame the Game calls back twice: inputFeed runs onInputPhase, which queues scripted events
 * and reads the input, and the draw hook runs the view. The services belong to the Game, and ads_,
 * purchases_ and audio_ are borrowed pointers into them, so they are good only while game_ lives.
 */
#include "window/WindowGame.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "data/DataManager.h"
#include "platform/Camera.h"
#include "platform/DeviceClock.h"
#include "platform/FrameTime.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/local/DesktopWebPages.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalPurchaseService.h"
#include "platform/sdl/ArtPictures.h"
#include "platform/sdl/ArtSounds.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFramePacer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "play/BoardReport.h"
#include "play/PanelAnswers.h"
#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/GameScreenWatch.h"
#include "shell/SceneManager.h"
#include "window/DragPlayer.h"
#include "window/GameView.h"

#include <ctime>
#include <iostream>

namespace sl {

WindowGame::WindowGame(Options options) : options_(std::move(options)) {
    const bool fixedStep = options_.screenshot || options_.offscreen;
    // This has to come before sdl_ is made, because SDL chooses its drivers when it initialises.
    if (fixedStep) {
        // No display needed, and the same pixels on every machine.
        SdlSystem::useOffscreenDrivers();
    }
    sdl_ = std::make_unique<SdlSystem>();
    SdlWindow::Options windowOptions;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    windowOptions.software = fixedStep;
    window_ = std::make_unique<SdlWindow>(windowOptions);
    fonts_ = std::make_shared<FontBook>();
    renderer_ = std::make_unique<SdlRenderer>(window_->renderer(), artPictures(), fonts_);

    Game::Options game;
    if (!options_.dataDir.empty())
        game.dataDir = options_.dataDir;
    // The save is settled before the Game is built, so a refused damaged save leaves the
    // constructor with no game to close.
    game.store = openSave();
    auto audio = std::make_unique<SdlAudio>(artSounds());
    // The plain pointer is taken before the move, which empties the local one; the advertisements
    // and purchases below do the same.
    audio_ = audio.get();
    game.services.audio = std::move(audio);
    LocalAdService::Options ads;
    // The game below gets this same mode, so videos and play advance in the same kind of time.
    ads.clockMode = fixedStep ? GameClock::Mode::FixedStep : GameClock::Mode::RealTime;
    auto adService = std::make_unique<LocalAdService>(ads);
    ads_ = adService.get();
    game.services.ads = std::move(adService);
    auto purchaseService = std::make_unique<LocalPurchaseService>();
    purchases_ = purchaseService.get();
    game.services.purchases = std::move(purchaseService);
    if (!fixedStep)
        game.services.pages = std::make_unique<DesktopWebPages>();
    game.gamePage = options_.gamePage;
    game.seed = options_.seed;
    game.language = options_.language;
    game.mute = options_.mute;
    game.clockMode = ads.clockMode;
    game.screenSize = Camera::kReferenceSize;
    game_ = std::make_unique<Game>(std::move(game));
    // Straight to the game screen: no level panel, so no lives are asked for.
    if (options_.level > 0)
        game_->OpenLevelAtStart({.number = options_.level});
    watch_ = std::make_unique<GameScreenWatch>(*game_);
    // In an ordinary run panels_ stays null, and the panels are left to the player.
    if (!options_.drags.empty() || options_.skipTutorial) {
        panels_ = std::make_unique<PanelAnswers>(game_->clock());
        panels_->skipTutorial = options_.skipTutorial;
    }

    input_ = std::make_unique<SdlInput>(*window_, game_->input());
    // Losing the focus pauses only a real-time run; a fixed-step run goes on whatever happens to
    // its window.
    if (!fixedStep)
        input_->onFocus = [this](bool focused) { game_->OnApplicationPause(!focused); };
    view_ = std::make_unique<GameView>(*game_, *renderer_);
    // The order matters: the purchase overlay is added second and so is drawn above the
    // advertisements.
    view_->addOverlay(&ads_->overlay(), [this](const Node& node) { return ads_->sizeOf(node); });
    view_->addOverlay(&purchases_->overlay(), [this](const Node& node) { return purchases_->sizeOf(node); });
    drags_ = std::make_unique<DragPlayer>(*window_, options_.drags);
    // Both hooks capture this, which is why the destructor takes them out before the game closes.
    game_->inputFeed = [this](Input&) { onInputPhase(); };
    game_->clock().setDraw([this] { view_->draw(); });
}

std::unique_ptr<SettingsStore> WindowGame::openSave() const {
    if (options_.savePath.empty())
        return SettingsStore::openInMemory();
    // Only damage is dealt with here; other failures to open the save pass straight to the caller.
    try {
        return SettingsStore::open(options_.savePath);
    } catch (const SettingsStore::Damaged& damaged) {
        // With nobody to ask, or when the player declines, the original exception goes on
        // unchanged.
        if (!options_.askFreshStart || !options_.askFreshStart(DamagedSaveOffer::For(
                                           options_.dataDir, options_.language, damaged.what())))
            throw;
        const std::int64_t now =
            options_.now ? options_.now() : static_cast<std::int64_t>(std::time(nullptr));
        // The old file has to be out of the way first, so that the open below starts on a new save
        // instead of meeting the damage again.
        const std::filesystem::path aside = SettingsStore::setAside(options_.savePath, now);
        Log::get().warn("the damaged save {} is kept as {}; the game starts afresh",
                        options_.savePath.string(), aside.string());
        // An exception from this second open is not caught by the handler it is in, so the player
        // is asked at most once.
        return SettingsStore::open(options_.savePath);
    }
}

WindowGame::~WindowGame() {
    // The game goes first: its screens and sounds still use the window and the mixer as they close.
    if (game_) {
        game_->clock().setDraw(nullptr);
        game_->inputFeed = nullptr;
    }
    // Members are destroyed in reverse order of declaration, which would close input_, view_ and
    // drags_ before game_. The explicit reset puts the game first; ads_, purchases_ and audio_
    // dangle from here on.
    game_.reset();
}

bool WindowGame::quitRequested() const {
    // The game decides: closing the window asks it first (the leave confirmation), and its own leave
    // and quit confirmations end it.
    return game_ && game_->quitRequested;
}

void WindowGame::start() {
    game_->Start();
}

void WindowGame::frame() {
    if (ads_->isShowingVideo())
        videoFrame();
    else if (purchases_->isAsking())
        purchaseFrame();
    else
        game_->frame();
    // A music track made in the background starts on the frame after it is finished.
    audio_->update();
}

// A video covers the screen as it would on a phone, where the game stands still behind it: only the
// video's clock runs and the finger goes to its close button. The game resumes on the frame after.
void WindowGame::videoFrame() {
    // game_->frame() does not run now, so neither hook is called: the input is read and the view
    // drawn by hand.
    input_->readFrame();
    ads_->handleInput(game_->input(), Camera::kReferenceSize);
    ads_->frame();
    view_->draw();
}

// The store's confirmation stands in front of the game as a phone's store sheet does: the game waits
// behind it and the finger answers Buy or Cancel.
void WindowGame::purchaseFrame() {
    input_->readFrame();
    purchases_->handleInput(game_->input(), Camera::kReferenceSize);
    view_->draw();
}

int WindowGame::run() {
    start();
    if (options_.screenshot) {
        // A quit before the wanted time ends the run without a picture, and the result is still 0.
        while (!quitRequested()) {
            frame();
            // Tested after the frame, so there is a drawn frame to save even when `after` is 0.
            // The tolerance keeps a rounding error in the summed steps from costing one frame
            // more.
            if (game_->clock().time() + kTimeEpsilon >= options_.after) {
                saveScreenshot();
                break;
            }
        }
        if (options_.printBoard)
            printBoard(std::cout);
        return 0;
    }
    SdlFramePacer pacer(window_->vsync());
    while (!quitRequested()) {
        pacer.beginFrame();
        frame();
        // Presenting lies between the pacer's two calls, so a wait for vsync counts as part of the
        // frame.
        window_->present();
        pacer.endFrame();
    }
    if (options_.printBoard)
        printBoard(std::cout);
    return 0;
}

void WindowGame::onInputPhase() {
    // The order counts: the watch must know this frame's screen before the drags ask for its time,
    // and the drags must queue their events before the pump at the end, so that the game sees them
    // in this same frame.
    watch_->update();
    if (panels_)
        panels_->Update();
    // Drags hold still while another scene is current. The two optionals below are read unchecked,
    // relying on the watch having a start time whenever it has a screen.
    if (const GameScene* screen = watch_->screen(); screen && screen == game_->scenes().current()) {
        const auto& board = screen->board();
        drags_->update(*watch_->secondsSinceStart(), *watch_->framesSinceStart(),
                       [&board](int row, int col) -> std::optional<Vec2> {
                           // Upper bounds are enough for drags made by ScriptedDrag::parse, which
                           // refuses negative rows and columns.
                           if (row >= board.height() || col >= board.width())
                               return std::nullopt;
                           const Vec3 cell =
                               GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
                           return board.camera().worldToScreen(board.root().worldMatrix().apply(cell));
                       });
    }
    input_->pump();
}

std::optional<double> WindowGame::gameScreenStart() const {
    return watch_->startTime();
}

std::optional<std::uint64_t> WindowGame::gameScreenFrames() const {
    return watch_->framesSinceStart();
}

void WindowGame::printBoard(std::ostream& out) const {
    const Scene* scene = game_->scenes().current();
    // The scene type is checked before the cast below, which does no check of its own.
    if (!scene || scene->type() != EnumSceneType::GameScene) {
        out << "no game screen is up\n";
        return;
    }
    const auto& screen = static_cast<const GameScene&>(*scene);
    BoardReport::printBoard(out, screen.board(), game_->level());
    BoardReport::printGoals(out, BoardReport::shownGoals(screen.run(), game_->level()));
}

void WindowGame::saveScreenshot() const {
    // A bare file name has no parent path, hence no folder to make. The screenshot option must be
    // set here; run calls this only when it is.
    if (options_.screenshot->has_parent_path())
        std::filesystem::create_directories(options_.screenshot->parent_path());
    window_->savePng(*options_.screenshot);
    Log::get().info("Saved the frame at {:.2f} s of game time as {}", game_->clock().time(),
                    options_.screenshot->string());
}

} // namespace sl
