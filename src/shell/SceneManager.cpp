/*
 * Builds, shows and retires the screens, and runs each change between them as a timed sequence
 * under the loading overlay. A change shows the loading screen, waits briefly, builds the target
 * hidden and then swaps it in; start-up instead builds the next screen ahead and swaps it in on
 * request. Both paths share build, which falls back to the map, and show, which parks the old
 * screen for the clock hook to destroy. The data manager's ChangeSceneType tells them which screen
 * is really being entered, and changeCount_ reveals a change requested while another screen was
 * being built.
 */
#include "shell/SceneManager.h"

#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "progress/MapController.h"
#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "shell/MusicController.h"
#include "shell/Scene.h"
#include "shell/SoundController.h"
#include "ui/UI.h"
#include "ui/UIManager.h"

namespace sl {

namespace {

constexpr const char* kMapScene = "LevelScene";

} // namespace

SceneManager::SceneManager(Game& game, SceneCatalogue catalogue)
    : game_(game), catalogue_(std::move(catalogue)), pictures_(game.randoms().presentation),
      overlay_(game.templates()), sequences_(game.clock().sequences()) {
    // The second function tells the clock when the hook is next needed: not at all while nothing
    // is retired, otherwise at the next due frame, so an idle screen causes no extra work.
    hook_ = game_.clock().addHook(
        [this](double) { reapRetired(); },
        [this](const DueFrames& due) { return retired_.empty() ? DueFrames::kNever : due.next(); });
    if (!Instance)
        Instance = this;
}

SceneManager::~SceneManager() {
    // The hook and the sequences capture this object, so both are ended before the screens they
    // could touch are destroyed.
    game_.clock().removeHook(hook_);
    sequences_.stopAll();
    // Newest first: a screen may refer to the one it replaced, never the other way round.
    prepared_.reset();
    current_.reset();
    retired_.clear();
    if (Instance == this)
        Instance = nullptr;
}

void SceneManager::InitSceneInfo() {
    if (!registry_.empty())
        return;
    for (auto [id, name] : {std::pair{EnumSceneType::MainScene, "MainScene"},
                            std::pair{EnumSceneType::LevelScene, "LevelScene"},
                            std::pair{EnumSceneType::GameScene, "GameScene"},
                            std::pair{EnumSceneType::LevelEditor, "LevelEditor"}})
        RegisterScene(id, name, catalogue_(name));
}

void SceneManager::RegisterScene(EnumSceneType id, std::string name, SceneFactory type,
                                 std::vector<std::any> params) {
    registry_[id] = SceneInfoData{std::move(name), std::move(type), std::move(params)};
}

std::optional<std::string> SceneManager::GetSceneName(EnumSceneType id) const {
    auto found = registry_.find(id);
    if (found == registry_.end()) {
        Log::get().error("This Scene is not register! ID: {}", static_cast<int>(id));
        return std::nullopt;
    }
    return found->second.SceneName;
}

void SceneManager::ReportDataError(std::string message) {
    dataError_ = std::move(message);
}

std::optional<std::string> SceneManager::TakeDataError() {
    return std::exchange(dataError_, std::nullopt);
}

std::unique_ptr<Scene> SceneManager::make(std::string_view name) {
    // Registered factories win over the catalogue. Names outside the registry, such as
    // "LoadingScene" and "StartGame", fall through to the catalogue below.
    for (const auto& [id, info] : registry_) {
        if (info.SceneName == name && info.SceneType)
            return info.SceneType();
    }
    if (SceneFactory factory = catalogue_(name))
        return factory();
    throw DataError("the screen registry", std::string(name), "no screen of that name can be built");
}

std::unique_ptr<Scene> SceneManager::load(std::string_view name) {
    std::unique_ptr<Scene> scene = make(name);
    scene->setShown(false);
    scene->Load();
    scene->addPanelMask();
    return scene;
}

std::unique_ptr<Scene> SceneManager::build(std::string_view name) {
    try {
        return load(name);
    } catch (const DataError& error) {
        Log::get().error("{}", error.what());
        ReportDataError(error.what());
        // The map is the last resort, so its own failure is thrown on. That also limits the
        // recursion below to one step.
        if (name == kMapScene)
            throw;
        // Callers read this after build returns. A failed "GameScene" therefore ends as a map
        // entry: the overlay waits for the map, and the map's music is chosen.
        game_.data().ChangeSceneType = EnumSceneType::LevelScene;
        return build(kMapScene);
    }
}

void SceneManager::show(std::unique_ptr<Scene> scene) {
    if (current_) {
        current_->setShown(false);
        // Only parked here, because the caller may be running inside this screen's own code.
        retired_.push_back(std::move(current_));
    }
    current_ = std::move(scene);
    // The canvas is handed over before OnEnter, so a screen can open panels from there. A screen
    // that takes no panels leaves the panel stack's canvas as it was.
    if (current_->takesPanels())
        game_.ui().SetCanvas(&current_->canvas());
    current_->setShown(true);
    current_->OnEnter();
}

void SceneManager::reapRetired() {
    retired_.clear();
}

void SceneManager::StartFirstScene() {
    game_.data().ChangeSceneType = EnumSceneType::StartGame;
    show(load("StartGame"));
}

void SceneManager::PrepareScene(EnumSceneType type) {
    const std::optional<std::string> name = GetSceneName(type);
    // Compared after the build to notice a ChangeScene made from inside it. If the count went from
    // 0 to 1, the new change owns the screen and this result must not become prepared_.
    const std::uint64_t before = changeCount_;
    std::unique_ptr<Scene> next = build(name ? *name : kMapScene);
    if (changeCount_ != before) {
        // Building it changed the screen already (a first level that cannot be played).
        retired_.push_back(std::move(next));
        return;
    }
    prepared_ = std::move(next);
}

void SceneManager::ShowPrepared() {
    if (!prepared_)
        return;
    // The move empties prepared_ before show runs, so HasPrepared is already false when the
    // screen's OnEnter is called.
    show(std::move(prepared_));
    if (game_.data().ChangeSceneType != EnumSceneType::LevelScene)
        HideLoading();
}

void SceneManager::ShowLoading() {
    // Asked before Show, so the answer concerns earlier showings. The sound channel is silenced
    // for the first overlay only, the music for every one.
    const bool first = !overlay_.WasShown();
    overlay_.Show(pictures_, game_.language());
    game_.music().LoadingOFF();
    if (first)
        game_.sound().LoadingOFF();
}

void SceneManager::HideLoading() {
    overlay_.Hide();
    // Drawn once the overlay is hidden, so the pictures do not change while the player is looking
    // at them.
    pictures_.Draw();
    MusicController& music = game_.music();
    switch (game_.data().ChangeSceneType) {
    case EnumSceneType::GameScene:
        music.BG_play();
        break;
    case EnumSceneType::LevelScene:
        music.BG_menu();
        break;
    case EnumSceneType::MainScene:
        music.BGLogin();
        break;
    default:
        break;
    }
    // Comes after the track is started, so the stored switch has the last word on whether the
    // channel is heard.
    music.Init_Music();
    game_.sound().Init_Sound();
}

// Replaces a change still under way and drops a screen prepared at start-up. The new sequence
// carries its own number: if change 1 is building a screen that calls this, the count becomes 2,
// and change 1 finds 1 != 2 and gives up its screen.
void SceneManager::ChangeScene(EnumSceneType type) {
    ShowLoading();
    game_.uiManager().CloseUIAll();
    game_.data().ChangeSceneType = type;
    change_.stop();
    prepared_.reset();
    change_ = sequences_.start(changing(type, ++changeCount_));
}

Sequence SceneManager::changing(EnumSceneType type, std::uint64_t change) {
    try {
        show(load("LoadingScene"));
    } catch (const DataError& error) {
        // The overlay still covers the change; the loading screen is only what lies under it.
        Log::get().error("{}", error.what());
    }
    // A map still standing under the loading screen is hidden, so nothing of it shows through.
    if (MapController::controller)
        MapController::controller->Hide();
    co_await Wait{0.1};
    game_.ui().ClearUI();
    const std::optional<std::string> name = GetSceneName(type);
    // An unregistered type leads to the map, so the recorded type must say so too, or the overlay
    // would be lifted before the map is ready.
    if (!name)
        game_.data().ChangeSceneType = EnumSceneType::LevelScene;
    std::unique_ptr<Scene> next;
    try {
        next = build(name ? *name : kMapScene);
    } catch (const DataError& error) {
        // Not even the map can be built: the overlay stays and says why.
        overlay_.ShowMessage(error.what());
        co_return;
    }
    if (change != changeCount_) {
        // Building it asked for another change (a level that cannot be played goes back to the map):
        // that change carries on, and this screen is never shown.
        retired_.push_back(std::move(next));
        co_return;
    }
    show(std::move(next));
    // Tests the recorded type, not the parameter, since build may have put the map in place of the
    // requested screen.
    if (game_.data().ChangeSceneType != EnumSceneType::LevelScene)
        HideLoading();
}

} // namespace sl
