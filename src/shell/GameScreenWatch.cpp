#include "shell/GameScreenWatch.h"

#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/SceneManager.h"

namespace sl {

void GameScreenWatch::update() {
    const SceneManager& scenes = game_.scenes();
    if (scenes.IsChanging()) {
        // The screen being followed is being left. Screens are told apart by the changes between
        // them, not by address: a new screen may be built where a destroyed one stood.
        screen_ = nullptr;
        return;
    }
    const Scene* scene = scenes.current();
    if (startFrame_ || !scene || scene->type() != EnumSceneType::GameScene)
        return; // the first game screen only
    screen_ = static_cast<const GameScene*>(scene);
    startFrame_ = game_.clock().frameCount();
    startTime_ = game_.clock().time();
}

bool GameScreenWatch::idle() const {
    const SceneManager& scenes = game_.scenes();
    if (scenes.IsChanging())
        return screen_ == nullptr;
    const Scene* scene = scenes.current();
    return startFrame_ || !scene || scene->type() != EnumSceneType::GameScene;
}

std::optional<std::uint64_t> GameScreenWatch::framesSinceStart() const {
    if (!startFrame_)
        return std::nullopt;
    return game_.clock().frameCount() - *startFrame_;
}

std::optional<double> GameScreenWatch::secondsSinceStart() const {
    if (!startTime_)
        return std::nullopt;
    return game_.clock().time() - *startTime_;
}

} // namespace sl
