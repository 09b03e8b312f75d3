/*
 * Builds the start screen and wires its play button, which leads to the map. Load refuses a layout
 * without that button, so the screen cannot come up with no way onward.
 */
#include "shell/MainScene.h"

#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/Node.h"
#include "shell/Game.h"
#include "shell/SceneManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Button.h"

namespace sl {

MainScene::MainScene(Game& game) : Scene(game, EnumSceneType::MainScene, "MainScene") {}

void MainScene::Load() {
    buildLayout("Scenes/MainScene");
    Button* play = canvas().get<Button>(layoutNode("MainScene/PlayButton"));
    if (!play)
        throw DataError("Scenes/MainScene", "MainScene/PlayButton", "no button");
    play->onClick = [this] { OnPlayButton(); };
}

// A press while clicks are switched off is dropped, not kept for later.
void MainScene::OnPlayButton() {
    if (!DataManager::bClick)
        return;
    if (Button* play = canvas().get<Button>(layoutNode("MainScene/PlayButton")))
        game().animation().ClickButton(*play);
    game().scenes().ChangeScene(EnumSceneType::LevelScene);
}

} // namespace sl
