/*
 * Builds the loading layout and fills it from the scene manager's current pictures, drawing no new
 * ones itself.
 */
#include "shell/LoadingScene.h"

#include "shell/Game.h"
#include "shell/LoadingView.h"
#include "shell/SceneManager.h"

namespace sl {

LoadingScene::LoadingScene(Game& game) : Scene(game, EnumSceneType::None, "LoadingScene") {}

void LoadingScene::Load() {
    Node& layout = buildLayout("Scenes/LoadingScene");
    LoadingView::fill(canvas(), layout, game().scenes().loadingPictures(), game().language());
}

} // namespace sl
