/*
 * Runs one level's screen in two phases. Load builds the layout, the backdrop and the board, hooks
 * the board up and starts it; OnEnter then opens the in-game display and puts the level run, the
 * boosters, the panda power and the tutorial on top. These parts talk through callbacks set here,
 * several of which capture this or a raw pointer to a member. Some of the callbacks sit in
 * managers the Game owns, which outlive the screen, so the destructor has to unhook them.
 * GamePanelUI::action may be null, and then the boosters and the display's links are left out.
 */
#include "shell/GameScene.h"

#include "board/BoardScene.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/Resolution.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/Camera.h"
#include "platform/DataError.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "play/GamePanelUI.h"
#include "play/GameSceneUI.h"
#include "play/GameUI.h"
#include "play/Guide.h"
#include "play/HintPanel.h"
#include "play/HudLinks.h"
#include "play/LevelRun.h"
#include "play/PandaSkill.h"
#include "play/Reshuffle.h"
#include "play/SkillLevel.h"
#include "play/SkillLevelGamePanel.h"
#include "shell/Game.h"
#include "shell/InitGame.h"
#include "shell/LanguageSettings.h"
#include "shell/MusicController.h"
#include "shell/SceneManager.h"
#include "shell/SoundController.h"
#include "ui/Text.h"

namespace sl {

namespace {

constexpr const char* kLayout = "Scenes/GameScene";

} // namespace

GameScene::GameScene(Game& game) : Scene(game, EnumSceneType::GameScene, "GameScene") {}

GameScene::~GameScene() {
    // The boosters go before the level run whose gate they keep, the level run before the display
    // and the board it still speaks to as it leaves.
    if (guide_ && GamePanelUI::action)
        GamePanelUI::action->links.isGuideShowing = nullptr;
    // The guide was given the level run and the panda power, so it goes before both.
    guide_.reset();
    // The board is still null if Load threw before making it. The hook gets an empty function, not
    // nullptr, so it stays callable while no longer reaching guide_ or panda_.
    if (board_)
        board_->logic().onFreeSwapMade = [] {};
    // The hook holds a raw pointer to the panda power and the level manager outlives this screen,
    // so it is cleared before panda_ is reset.
    game().level().onScoreAdded = nullptr;
    panda_.reset();
    boosters_.reset();
    boosterHud_.reset();
    run_.reset();
    // This hook reads board_. The board itself is not reset here: as the first declared member it
    // is destroyed last, after this body has run.
    game().sound().isWinFlag = nullptr;
    game().sound().ShowEffectText = nullptr;
    sceneUI_.reset();
}

void GameScene::placeBackdrop(Vec2 screen) {
    // The valley behind the board, drawn first and covering the whole view of the board's camera.
    Node& backdrop = world().createChild("Backdrop");
    backdrop.picture = kBackdrop;
    backdrop.sortingOrder = -1000;
    backdrop.position = {BoardScene::kCentreLineX, 0, 0};
    // Half the height of the view in world units; the scales below are measured against it.
    const float halfHeight =
        Resolution::setScale(screen.x, screen.y, 9, 9, Camera::kDefaultHalfHeight, false).cameraHalfHeight;
    // A screen of zero height gives a ratio of 0, so the width asks for nothing and the height
    // alone sets the scale.
    const float ratio = screen.y > 0 ? screen.x / screen.y : 0;
    constexpr float kUnitsPerPixel = DataManager::CandySzie / 96;
    const float tall = 2 * halfHeight / (kBackdropSize.y * kUnitsPerPixel);
    const float wide = 2 * halfHeight * ratio / (kBackdropSize.x * kUnitsPerPixel);
    // The larger scale fills both directions and lets the other one overflow. The 540x960 picture
    // on a 540x960 screen needs the same scale both ways; on a square screen the width needs
    // 960/540, about 1.78 times the height's scale, and wins.
    const float cover = std::max(tall, wide);
    backdrop.scale = {cover, cover};
}

void GameScene::Load() {
    // The level's hint row goes with the level: a bad one stops it here, not as a blank panel later.
    HintPanel::LoadRow(game().data(), game().ui(), game().data().iSelectNowLv);
    buildLayout(kLayout);
    Text* level = canvas().get<Text>(layoutNode("GameScene/Level"));
    if (!level)
        throw DataError(kLayout, "GameScene", "needs a Level text");
    // Only the first "%s" is replaced: "Level %s" on level 12 becomes "Level 12". A translation
    // without the mark is shown as it stands.
    std::string label = game().language().GetText("Level_Interface_Level");
    if (auto at = label.find("%s"); at != std::string::npos)
        label.replace(at, 2, std::to_string(game().data().iSelectNowLv));
    level->setText(std::move(label));

    const Vec2 screen = game().screenSize();
    placeBackdrop(screen);
    // The board gets references into the Game, which outlives the screen, and builds its nodes
    // under this scene's world.
    board_ =
        std::make_unique<BoardScene>(BoardScene::Services{.data = game().data(),
                                                          .level = game().level(),
                                                          .clock = game().clock(),
                                                          .clips = game().clips(),
                                                          .rules = game().randoms().rules,
                                                          .sounds = game().sound(),
                                                          .screenWidth = screen.x,
                                                          .screenHeight = screen.y,
                                                          .input = &game().input(),
                                                          .presentation = &game().randoms().presentation},
                                     world());
    // The flag is read from the board at each call, so the sound controller sees its present value
    // and not the one at load time.
    game().sound().isWinFlag = [this] { return board_->passLevel().isWinFlag; };
    board_->remove().PlayDoubleSonudLv = [&sound = game().sound()](int level) {
        sound.PlayDoubleSonudLv(level);
    };
    // This hook and the next are set before the board starts, so a build that fails finds them in
    // place.
    board_->onRegisterScreens = [this] { game().scenes().InitSceneInfo(); };
    // The message is handed to the scene manager, not kept here, because this screen is about to
    // be replaced by the map.
    board_->onBuildError = [this](const DataError& error) {
        SceneManager& scenes = game().scenes();
        scenes.ReportDataError(error.what());
        scenes.ChangeScene(EnumSceneType::LevelScene);
    };
    // The text is handed out once, so a later game screen falls through to the level's own file.
    // Whatever comes back here must hold a text, since it is dereferenced unchecked.
    if (auto direct = game().TakeDirectLevelText())
        board_->StartFromText(std::move(*direct->text), std::move(direct->fileName));
    else
        board_->Start();
}

// The display is opened before startLevelRun, which reads GamePanelUI::action to link the run, the
// boosters and the tutorial to it.
void GameScene::OnEnter() {
    sceneUI_ =
        std::make_unique<GameSceneUI>(game().uiManager(), canvas(), game().data(), game().clips(),
                                      [this] { game().scenes().ChangeScene(EnumSceneType::LevelScene); });
    sceneUI_->Start();
    startLevelRun();
    // The display is looked up at each call, so a word that arrives while there is none is
    // dropped.
    game().sound().ShowEffectText = [](const std::string& word) {
        if (GameUI::action)
            GameUI::action->ShowEffectText(word);
    };
    // The display shows the level's caption; the way back to the map is its pause panel's.
    layoutNode("GameScene/Level").visible = false;
}

// The order follows what each part needs: the boosters and the tutorial take the run, so it is
// made first, and it is started last, once everything that follows it is attached. The services
// are dereferenced here, so the ads, analytics and leaderboard must all be set.
void GameScene::startLevelRun() {
    Game& g = game();
    Services& services = g.services();
    PlayContext context{.board = *board_,
                        .world = world(),
                        .ui = g.ui(),
                        .user = g.user(),
                        .deviceClock = g.deviceClock(),
                        .ads = *services.ads,
                        .analytics = *services.analytics,
                        .leaderboard = *services.leaderboard,
                        .record = g.record(),
                        .playSound = [&g](const std::string& key) { g.sound().playNow(key); },
                        .playMusic =
                            [&g](LevelMusic music) {
                                switch (music) {
                                case LevelMusic::Level:
                                    g.music().BG_play();
                                    break;
                                case LevelMusic::Win:
                                    g.music().BG_Win_play();
                                    break;
                                case LevelMusic::Lose:
                                    g.music().BG_Lose();
                                    break;
                                case LevelMusic::Map:
                                    g.music().BG_menu();
                                    break;
                                case LevelMusic::Stop:
                                    g.music().BG_Stop();
                                    break;
                                }
                            },
                        .changeScene = [&g](EnumSceneType scene) { g.scenes().ChangeScene(scene); }};
    run_ = std::make_unique<LevelRun>(std::move(context), GamePanelUI::action);
    // The run passes a number where AddChallenge takes a bool: 1 becomes true and any other value
    // false.
    run_->AddChallenge = [&g](int first) { g.initGame().AddChallenge(first == 1); };
    if (GamePanelUI::action)
        LinkHudToLevelRun(*GamePanelUI::action, *run_);
    startBoosters();
    startGuide();
    run_->Start();
}

// The panda power is made before the guide, which takes a pointer to it, and is started only once
// the guide exists.
void GameScene::startGuide() {
    GamePanelUI* hud = GamePanelUI::action;
    panda_ = std::make_unique<pandaSkill>(game().data(), game().level(), board_->sequenceRunner(), hud);
    // guide_ is still null when this is set, so it is checked at each call, and an open guide
    // hears of the swap before the panda power does. panda_ is not checked, which is why the
    // destructor replaces this hook before resetting it.
    board_->logic().onFreeSwapMade = [this] {
        if (guide_ && guide_->isOpenGuide)
            guide_->SET_PANDASKILL();
        panda_->FreeSwapMade();
    };
    game().level().onScoreAdded = [panda = panda_.get()](int added) { panda->AddScore(added); };
    guide_ = std::make_unique<Guide>(*run_, hud, panda_.get());
    // The display keeps a raw pointer to the guide through this link, so the destructor clears it
    // before the guide goes.
    if (hud)
        hud->links.isGuideShowing = [guide = guide_.get()] { return guide->isShowing(); };
    panda_->Start();
}

// Without a display there are no boosters, and boosters() keeps returning null even while a level
// is being played. run_ must already exist, because its flags are passed on.
void GameScene::startBoosters() {
    GamePanelUI* hud = GamePanelUI::action;
    if (hud == nullptr)
        return;
    Game& g = game();
    boosterHud_ = std::make_unique<SkillLevelGamePanel>(*hud);
    boosters_ = std::make_unique<SkillLevel>(
        SkillLevel::Services{*board_, *boosterHud_, g.user(), run_->flags, *g.services().analytics, &g.ui()});
    // The hook keeps the bare run pointer, which holds because the destructor resets boosters_
    // before run_.
    LevelRun* run = run_.get();
    boosters_->StartCheckStalemate = [run](bool bauto) { run->reshuffle().StartCheckStalemate(bauto); };
    SkillLevelGamePanel::Link(*hud, *boosters_);
}

} // namespace sl
