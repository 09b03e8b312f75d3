/*
 * Owns the managers of a run and joins them through references and callbacks. The constructor
 * builds those that need no player, and createPlayer later adds the inventory, lives, payments and
 * tasks with the panels that use them. Many take references to managers made before them, so the
 * order of creation matters in both places. Frames advance the clock under a guard that turns a
 * data error into a report and a change to the level scene. Leaving the app goes through a
 * confirmation where one can be shown.
 */
#include "shell/Game.h"

#include "data/ChallengeStore.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalLeaderboard.h"
#include "platform/local/LocalPurchaseService.h"
#include "play/GamePanelUI.h"
#include "play/LevelRecord.h"
#include "play/PlayPanelContext.h"
#include "play/PlayPanelDialogs.h"
#include "play/PlayPanels.h"
#include "play/ResultPanels.h"
#include "play/SkillLevelRetryHelp.h"
#include "progress/ChallengeRules.h"
#include "progress/LevelSceneUI.h"
#include "progress/LivesClock.h"
#include "progress/PayManager.h"
#include "progress/ProgressPanels.h"
#include "progress/UserManager.h"
#include "shell/DeviceLanguage.h"
#include "shell/GameControllerStart.h"
#include "shell/GameScene.h"
#include "shell/InfoTextPanel.h"
#include "shell/InitGame.h"
#include "shell/LanguageSettings.h"
#include "shell/LevelScene.h"
#include "shell/LoadFailUI.h"
#include "shell/LoadingScene.h"
#include "shell/LocalStore.h"
#include "shell/MainScene.h"
#include "shell/MusicController.h"
#include "shell/RunFlags.h"
#include "shell/SceneManager.h"
#include "shell/SelectLanguagePanel.h"
#include "shell/SettingPanel.h"
#include "shell/SoundController.h"
#include "shell/SoundSettings.h"
#include "shell/StartGameScene.h"
#include "ui/BaseUIAnimation.h"
#include "ui/GameController.h"
#include "ui/UI.h"
#include "ui/UIManager.h"
#include "ui/UITemplates.h"

#include <stdexcept>

namespace sl {

namespace {

// The services a run was not given: the headless ones. Analytics and the leaderboard are left for
// the save (see localServices).
Services completed(Services given) {
    // The full headless set is made even when the run brings its own services; what is not taken
    // from it is dropped on return.
    Services fallback = Services::headless();
    if (!given.audio)
        given.audio = std::move(fallback.audio);
    if (!given.purchases)
        given.purchases = std::move(fallback.purchases);
    if (!given.ads)
        given.ads = std::move(fallback.ads);
    if (!given.time)
        given.time = std::move(fallback.time);
    if (!given.pages)
        given.pages = std::move(fallback.pages);
    return given;
}

// A run on a save file keeps its leaderboard in the save and its analytics beside it; a run in
// memory keeps both in memory.
void localServices(Services& services, SettingsStore& store) {
    // Decides both defaults below. A service the run was given is kept in either case.
    const bool onFile = store.location() != ":memory:";
    Services fallback = Services::headless();
    if (!services.analytics)
        services.analytics =
            onFile ? std::make_unique<LocalAnalytics>(LocalAnalytics::BesideSave(store.location()))
                   : std::move(fallback.analytics);
    if (!services.leaderboard)
        services.leaderboard =
            onFile ? std::make_unique<LocalLeaderboard>(store) : std::move(fallback.leaderboard);
}

template <class SceneType>
SceneFactory factoryOf(Game& game) {
    // Holds the game by reference, so the factory must not outlive it. Each call builds a new
    // scene.
    return [&game] { return std::make_unique<SceneType>(game); };
}

} // namespace

Game::Game() : Game(Options{}) {}

// The options come by value so that their single-owner parts can be moved into the members. The
// constructor body still reads mute, deviceLocale and language, so those must not be moved out up
// here. A missing store becomes one in memory, and a missing device clock becomes the real one.
Game::Game(Options options)
    : screenSize_(options.screenSize), gamePage_(std::move(options.gamePage)), resources_(options.dataDir),
      clock_(options.clockMode), services_(completed(std::move(options.services))), randoms_(options.seed),
      store_(options.store ? std::move(options.store) : SettingsStore::openInMemory()),
      deviceClock_(options.deviceClock ? std::move(options.deviceClock)
                                       : std::make_unique<RealDeviceClock>()) {
    // Needs the open store, whose location decides where the defaults keep their data. That is why
    // completed() leaves these two services empty.
    localServices(services_, *store_);
    record_ = std::make_unique<LevelRecord>();
    clock_.setInput(
        [this] {
            // Has to come before the feed, or the presses the feed has just added would be cleared
            // with last frame's edges.
            input_.beginFrame();
            if (inputFeed)
                inputFeed(input_);
            // Checked after the feed, so a quit that arrives in this frame is acted on in this
            // frame.
            if (input_.wasQuitRequested())
                OnQuitRequest();
        },
        // Clearing last frame's edges alone changes nothing anyone reads in a later frame.
        [this](const DueFrames& due) {
            // Without a feed, input never needs a frame of its own. With a feed but no wake
            // function the next frame is asked for, because the feed could bring something at any
            // time.
            if (!inputFeed)
                return DueFrames::kNever;
            return inputFeedWake ? inputFeedWake(due) : due.next();
        });
    data_ = std::make_unique<DataManager>(resources_);
    // Comes before the first DB() call below, so the sound settings are read from this run's save.
    data_->setSettingsStore(store_.get());
    level_ = std::make_unique<LevelManager>(*data_, *store_, *deviceClock_, randoms_.rules);
    flags_ = std::make_unique<RunFlags>();
    soundSettings_ = std::make_unique<SoundSettings>(data_->DB());
    soundSettings_->mutedForRun = options.mute;
    // value_or evaluates its argument first, so the environment is read even when a locale is
    // given; the given one still wins.
    language_ = std::make_unique<LanguageSettings>(
        *data_, options.deviceLocale.value_or(DeviceLanguage::fromEnvironment()), options.language);
    sound_ = std::make_unique<SoundController>(*services_.audio, data_->dDataAudio, *soundSettings_, clock_);
    // Music draws from the presentation numbers while the level manager has the rules numbers.
    // Kept apart, a change in how often music is picked does not shift what the rules draw for the
    // same seed.
    music_ = std::make_unique<MusicController>(*services_.audio, *soundSettings_, randoms_.presentation);
    templates_ = std::make_unique<UITemplates>(resources_);
    ui_ = std::make_unique<UI>(uiContext(), resources_);
    uiManager_ = std::make_unique<UIManager>(uiContext(), *ui_);
    animation_ = std::make_unique<BaseUIAnimation>(uiContext(), *ui_);
    animation_->playSound = [this](const std::string& key) { sound_->playNow(key); };
    controller_ = std::make_unique<GameController>(uiContext());
    start_ = std::make_unique<GameControllerStart>(*this);
    initGame_ = std::make_unique<InitGame>(*this);
    // The lookup only returns a factory for the name; the scene itself is built when that factory
    // is called. A name without a match gets an empty factory, which the receiver has to test for.
    scenes_ = std::make_unique<SceneManager>(*this, [this](std::string_view name) -> SceneFactory {
        if (name == "StartGame")
            return factoryOf<StartGameScene>(*this);
        if (name == "LoadingScene")
            return factoryOf<LoadingScene>(*this);
        if (name == "MainScene")
            return factoryOf<MainScene>(*this);
        if (name == "LevelScene")
            return factoryOf<LevelScene>(*this);
        if (name == "GameScene")
            return factoryOf<GameScene>(*this);
        // The level editor is not part of the game.
        return {};
    });
    // Needs ui_ and uiManager_, so it cannot move up. Panels that depend on the player are
    // registered later, in createPlayer.
    registerPanels();
}

Game::~Game() {
    // The screens and their panels go before the managers they use.
    scenes_.reset();
}

// May be called only once templates_ and language_ are set, since both are dereferenced here. The
// constructor therefore makes them before the first UI object.
UIContext Game::uiContext() {
    return UIContext{.clock = clock_,
                     .templates = *templates_,
                     .input = &input_,
                     .screenSize = screenSize_,
                     .text = language_->textSource()};
}

void Game::registerPanels() {
    uiManager_->RegisterScreen<LoadFailUI>(EnumUIType::LoadFail);
    // The services are gathered when the screen is made, not when it is registered, so clips
    // loaded in between are the ones it gets.
    uiManager_->RegisterScreen(EnumUIType::GamePanelUI, [this] {
        return std::make_unique<GamePanelUI>(
            GamePanelUI::Services{.data = *data_,
                                  .level = *level_,
                                  .ui = *ui_,
                                  .ads = *services_.ads,
                                  .analytics = *services_.analytics,
                                  .deviceClock = *deviceClock_,
                                  .clips = clips_,
                                  .playSound = [this](const std::string& key) { sound_->playNow(key); }});
    });
    ui_->RegisterPanel(UIPanelType::Setting, [this] { return std::make_unique<SettingPanel>(*this); });
    ui_->RegisterPanel(UIPanelType::SelectLanguage,
                       [this] { return std::make_unique<SelectLanguagePanel>(*this); });
    // Four page types share one panel class, and each registration passes its own type.
    for (UIPanelType page :
         {UIPanelType::Help, UIPanelType::PrivacyPolicy, UIPanelType::TermsOfService, UIPanelType::Message})
        ui_->RegisterPanel<InfoTextPanel>(page);
    registerPlayPanels(*ui_);
}

void Game::OpenLevelAtStart(DirectLevel level) {
    directLevel_ = std::move(level);
    // A newly set level can hand out its text again, even when the one before it was already
    // taken.
    directTextTaken_ = false;
}

// Hands the text out once, and only for the level it belongs to. With number 12 set, a call while
// another level is selected returns nothing and does not use the text up; the first call with 12
// selected returns it, and the next returns nothing again.
std::optional<Game::DirectLevel> Game::TakeDirectLevelText() {
    if (!directLevel_ || !directLevel_->text || directTextTaken_ ||
        data_->iSelectNowLv != directLevel_->number)
        return std::nullopt;
    directTextTaken_ = true;
    return directLevel_;
}

void Game::Start() {
    scenes_->StartFirstScene();
}

void Game::frame() {
    guardedFrame([this] { clock_.advanceFrame(); });
}

void Game::frameToDue(double until) {
    guardedFrame([this, until] { clock_.advanceToDue(until); });
}

// Only DataError is handled; any other exception passes on to the caller. The step is broken off
// where it threw, and whatever it had left to do in that call is not run.
void Game::guardedFrame(const std::function<void()>& step) {
    try {
        step();
    } catch (const DataError& error) {
        Log::get().error("{}", error.what());
        scenes_->ReportDataError(error.what());
        scenes_->ChangeScene(EnumSceneType::LevelScene);
    }
}

// The first request normally opens the confirmation, and a second one finds it open and quits. The
// order of the tests matters: pay_ is checked before it is used, and OpenQuit comes last because
// calling it is what shows the confirmation.
void Game::OnQuitRequest() {
    if (quitRequested)
        return;
    // Asked again while the leave confirmation shows, or where no confirmation can be shown (before
    // start-up made the player's managers, on the loading screen): the app ends at once.
    if (!pay_ || ui_->IsOpen(UIPanelType::Exit) || !pay_->OpenQuit())
        Quit();
}

// Ends nothing by itself: it runs the same pause step as going to the background and then sets the
// mark. The check at the top keeps that step from running twice when several requests arrive.
void Game::Quit() {
    if (quitRequested)
        return;
    initGame_->OnApplicationPause(true);
    quitRequested = true;
}

void Game::OnApplicationPause(bool paused) {
    initGame_->OnApplicationPause(paused);
    // During a level, coming back pauses it.
    if (GamePanelUI::action)
        GamePanelUI::action->OnApplicationPause(paused);
}

void Game::loadClips() {
    clips_ = ClipTable::load(resources_);
}

void Game::createPlayer() {
    // A second call must change nothing. Building the managers again would destroy the ones that
    // registered panels and callbacks still refer to.
    if (user_)
        return;
    // Made first because the user manager takes a reference to it, and the task rules share the
    // same counters later.
    challenges_ = std::make_unique<ChallengeStore>(data_->DB(), data_->dDataChallenge);
    UserManager::Hooks hooks;
    hooks.playSound = [this](std::string_view key) { sound_->playNow(key); };
    // The map is looked up on each call, because it may not be up when gold or lives change.
    hooks.refreshMap = [] {
        if (LevelSceneUI::instance)
            LevelSceneUI::instance->Refresh();
    };
    user_ = std::make_unique<UserManager>(data_->DB(), *deviceClock_, *challenges_,
                                          data_->dDataAwardCatalogue, std::move(hooks));
    // Takes the user manager by reference, so it follows it.
    lives_ = std::make_unique<LivesClock>(data_->DB(), *deviceClock_, *user_);
    registerProgressPanels(*ui_, ProgressPanelContext{*data_, *user_, *deviceClock_});
    // Has to come before the daily panels: their context takes the plain pointer from pay_ at once
    // and would hold null if the manager were made afterwards.
    createPay();
    registerDailyPanels(
        *ui_, DailyPanelContext{.progress = {*data_, *user_, *deviceClock_},
                                .random = randoms_.rules,
                                .pay = pay_.get(),
                                .playSound = [this](const std::string& key) { sound_->playNow(key); },
                                .refreshLevelBoosters =
                                    [] {
                                        if (GamePanelUI::action)
                                            GamePanelUI::action->ResetSkillIconAll();
                                    }});
    // Uses the challenge counters and the user manager, so both must exist by now.
    createTasks();
    createLevelPanels();
}

void Game::createTasks() {
    const auto playSound = [this](const std::string& key) { sound_->playNow(key); };
    // The tasks get a random source of their own, so their draws do not disturb those of the level
    // rules. The sound callback is copied into both the rules and the panel context.
    tasks_ = std::make_unique<ChallengeRules>(ChallengeRules::Services{.db = data_->DB(),
                                                                       .table = data_->dDataChallenge,
                                                                       .counters = *challenges_,
                                                                       .user = *user_,
                                                                       .clock = *deviceClock_,
                                                                       .random = randoms_.tasks,
                                                                       .playSound = playSound});
    // Headless the page is only recorded (the headless services' opener).
    registerTaskPanels(*ui_,
                       TaskPanelContext{.rules = *tasks_,
                                        .data = *data_,
                                        .openGamePage = [this] { return services_.pages->open(gamePage_); },
                                        .playSound = playSound});
}

void Game::createLevelPanels() {
    // Set here and not in the constructor, where the level manager is made, because it
    // dereferences user_, which does not exist until createPlayer runs.
    level_->applyRetryHelp = [this] { SkillLevelRetryHelp::Apply(*data_, *level_, *user_); };
    // The managers are dereferenced while this context is built, so they must all exist already.
    // The callbacks look theirs up only when called.
    registerPlayPanelDialogs(
        *ui_, PlayPanelContext{.data = *data_,
                               .level = *level_,
                               .user = *user_,
                               .deviceClock = *deviceClock_,
                               .analytics = *services_.analytics,
                               .clips = clips_,
                               .record = record_.get(),
                               .playSound = [this](const std::string& key) { sound_->playNow(key); },
                               .changeScene = [this](EnumSceneType scene) { scenes_->ChangeScene(scene); },
                               .quitApp = [this] { Quit(); },
                               .musicOn = [this] { return soundSettings_->MusicSwitch; },
                               .setMusic = [this](bool on) { on ? music_->MusicON() : music_->MusicOFF(); },
                               .soundOn = [this] { return soundSettings_->SoundSwitch; },
                               .setSound = [this](bool on) { on ? sound_->SoundON() : sound_->SoundOFF(); },
                               .setReplay =
                                   [this](bool replay, int level) {
                                       // Turning replay off leaves the level number as it was:
                                       // after a replay of level 7 is switched off, iReplay still
                                       // reads 7, so it means something only while bReplay is
                                       // true.
                                       flags_->bReplay = replay;
                                       if (replay)
                                           flags_->iReplay = level;
                                   },
                               .onBoosterBought =
                                   [](Put_SkillType type) {
                                       // A booster can be bought while no level panel is up; there
                                       // is then no icon to update.
                                       if (GamePanelUI::action)
                                           GamePanelUI::action->ResetSkillIcon(type);
                                   }});
}

void Game::createPay() {
    // Kept in a variable because both the video manager and the result panels need it.
    const auto changeScene = [this](EnumSceneType scene) { scenes_->ChangeScene(scene); };
    pay_ = std::make_unique<PayManager>(
        *data_, *level_, *user_, *services_.ads, *deviceClock_,
        PayManager::Hooks{
            .ChangeScene = changeScene,
            .refreshLevelBoosters =
                [] {
                    if (GamePanelUI::action)
                        GamePanelUI::action->ResetSkillIconAll();
                },
            .showProp = [this](const std::vector<int>& ids,
                               const std::vector<int>& counts) { animation_->ShowProp(ids, counts); },
            .playSound = [this](const std::string& key) { sound_->playNow(key); }});
    // Only the local purchase service is filled with goods. With any other service the cast gives
    // null and this step is skipped. It comes before UseStore, so the goods are in place when the
    // video manager is given the store.
    if (auto* local = dynamic_cast<LocalPurchaseService*>(services_.purchases.get()))
        LocalStore::Stock(*local, *data_, *language_);
    pay_->UseStore(*services_.purchases, *ui_, clock_);
    // Takes the plain pointer from pay_, so it has to follow the creation of the manager above.
    registerResultPanels(
        *ui_, pay_.get(),
        ResultPanelContext{.data = *data_,
                           .level = *level_,
                           .user = *user_,
                           .clock = *deviceClock_,
                           .analytics = *services_.analytics,
                           .bReplay = flags_->bReplay,
                           .iReplay = flags_->iReplay,
                           .playSound = [this](const std::string& key) { sound_->playNow(key); },
                           .ReturnLevelMusic = [this] { music_->ReturnLevelMusic(); },
                           .ChangeScene = changeScene});
}

// Throws instead of returning something unusable. guardedFrame does not catch std::logic_error, so
// a call made too early leaves the frame instead of ending up as a data error on the level scene.
UserManager& Game::user() {
    if (!user_)
        throw std::logic_error("the player's managers are used before start-up made them");
    return *user_;
}

// Ready later than user(): createPlayer makes the video manager only after the inventory and the
// lives clock, so code that runs in between must not ask for it.
PayManager& Game::pay() {
    if (!pay_)
        throw std::logic_error("the video manager is used before start-up made it");
    return *pay_;
}

// Made after the video manager and the daily panels, so a call from either of those steps would
// throw.
ChallengeRules& Game::tasks() {
    if (!tasks_)
        throw std::logic_error("the daily tasks are used before start-up made them");
    return *tasks_;
}

// Available from just after the user manager is made, before any of the player's panels are
// registered.
LivesClock& Game::lives() {
    if (!lives_)
        throw std::logic_error("the lives clock is used before start-up made it");
    return *lives_;
}

} // namespace sl
