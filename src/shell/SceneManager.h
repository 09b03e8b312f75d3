#pragma once

#include "data/EnumSceneType.h"
#include "platform/GameClock.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "shell/LoadingOverlay.h"
#include "shell/LoadingPictures.h"
#include "shell/SceneInfoData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class Game;
class Scene;

// The screen registry and every change of screen. A change goes through the loading overlay and the
// short loading screen; the screen left is destroyed a frame later, so a button or sequence of that
// screen that asked for the change never finds itself destroyed under its own feet.
//
// A screen that cannot be built (a DataError in its data or layout) is replaced by the map, which
// shows the message in a panel; the error is never left to end the run.
class SceneManager final {
  public:
    static inline SceneManager* Instance = nullptr;
    // Makes the factory for a screen name ("MainScene", "LoadingScene", …); empty for unknown names.
    using SceneCatalogue = std::function<SceneFactory(std::string_view name)>;

    // The overlay's layout is read here (a DataError when it is broken).
    SceneManager(Game& game, SceneCatalogue catalogue);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Fills the registry: 2 "MainScene", 3 "LevelScene", 4 "GameScene", 5 "LevelEditor". Does nothing
    // when the registry already exists.
    void InitSceneInfo();
    void RegisterScene(EnumSceneType id, std::string name, SceneFactory type,
                       std::vector<std::any> params = {});
    // The registered name, or nothing (logged) for a screen not registered.
    std::optional<std::string> GetSceneName(EnumSceneType id) const;

    // Goes to another screen through the loading overlay and the loading screen.
    void ChangeScene(EnumSceneType type);

    // Start-up: the first screen (StartGame), shown at once.
    void StartFirstScene();
    // Start-up's background loading: the next screen is built hidden while the start screen stays up,
    // and shown in its place by ShowPrepared.
    void PrepareScene(EnumSceneType type);
    void ShowPrepared();
    bool HasPrepared() const { return prepared_ != nullptr; }

    // The loading overlay goes; new pictures are drawn for next time, the entered screen's music
    // starts and both channels follow their switches again. Every screen but the map is uncovered by
    // the change itself; the map calls this when it is ready.
    void HideLoading();

    Scene* current() const { return current_.get(); }
    bool IsChanging() const { return change_.running(); }
    LoadingOverlay& loadingOverlay() { return overlay_; }
    const LoadingPictures& loadingPictures() const { return pictures_; }

    // A data error met on the way to a screen; the map shows it when it opens.
    void ReportDataError(std::string message);
    std::optional<std::string> TakeDataError();

  private:
    Sequence changing(EnumSceneType type, std::uint64_t change);
    // Makes and loads a screen by name; on a DataError (reported) the map is built instead, unless the
    // map itself failed, which is thrown on.
    std::unique_ptr<Scene> build(std::string_view name);
    // Makes and loads a screen hidden; a DataError is thrown on.
    std::unique_ptr<Scene> load(std::string_view name);
    std::unique_ptr<Scene> make(std::string_view name);
    void show(std::unique_ptr<Scene> scene);
    void ShowLoading();
    void reapRetired();

    Game& game_;
    SceneCatalogue catalogue_;
    std::map<EnumSceneType, SceneInfoData> registry_;
    LoadingPictures pictures_;
    LoadingOverlay overlay_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> prepared_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::optional<std::string> dataError_;
    SequenceHandle change_;
    std::uint64_t changeCount_ = 0;
    GameClock::HookId hook_ = 0;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
