#pragma once

namespace sl {

// The game's screens.
enum class EnumSceneType {
    None = 0,
    StartGame = 1,
    MainScene = 2,
    LevelScene = 3,
    GameScene = 4,
    LevelEditor = 5
};

} // namespace sl
