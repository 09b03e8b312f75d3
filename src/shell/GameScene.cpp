#include "shell/GameScene.h"

#include "board/BoardScene.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/Node.h"
#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "shell/SceneManager.h"
#include "shell/SoundController.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace sl {

namespace {

constexpr const char* kLayout = "Scenes/GameScene";

} // namespace

GameScene::GameScene(Game& game) : Scene(game, EnumSceneType::GameScene, "GameScene") {}

GameScene::~GameScene() {
    game().sound().isWinFlag = nullptr;
}

void GameScene::Load() {
    buildLayout(kLayout);
    Text* level = canvas().get<Text>(layoutNode("GameScene/Level"));
    Button* back = canvas().get<Button>(layoutNode("GameScene/BackButton"));
    if (!level || !back)
        throw DataError(kLayout, "GameScene", "needs a Level text and a BackButton button");
    std::string label = game().language().GetText("Level_Interface_Level");
    if (auto at = label.find("%s"); at != std::string::npos)
        label.replace(at, 2, std::to_string(game().data().iSelectNowLv));
    level->setText(std::move(label));
    back->onClick = [this] { OnBackButton(); };

    const Vec2 screen = game().screenSize();
    board_ = std::make_unique<BoardScene>(BoardScene::Services{.data = game().data(),
                                                               .level = game().level(),
                                                               .clock = game().clock(),
                                                               .clips = game().clips(),
                                                               .rules = game().randoms().rules,
                                                               .sounds = game().sound(),
                                                               .screenWidth = screen.x,
                                                               .screenHeight = screen.y},
                                          world());
    // pending: the level controller (PassLevel) raises this itself once it is built; until then the
    // game screen stands in for it so the board settles, refills and plays.
    board_->passLevel().present = true;
    game().sound().isWinFlag = [this] { return board_->passLevel().isWinFlag; };
    board_->onBuildError = [this](const DataError& error) {
        SceneManager& scenes = game().scenes();
        scenes.ReportDataError(error.what());
        scenes.ChangeScene(EnumSceneType::LevelScene);
    };
    board_->Start();
}

void GameScene::OnBackButton() {
    if (!DataManager::bClick)
        return;
    if (Button* back = canvas().get<Button>(layoutNode("GameScene/BackButton")))
        game().animation().ClickButton(*back);
    // pending: the pause panel's return to the map (with its confirmation) replaces this button.
    game().scenes().ChangeScene(EnumSceneType::LevelScene);
}

} // namespace sl
