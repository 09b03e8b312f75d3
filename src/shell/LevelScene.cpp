/*
 * Builds the map screen from its layout and runs it from a clock hook. Load makes the map, then
 * the controls that refer to it, then the hook that updates both, so OnEnter and the accessors
 * need Load to have run. A level picked on the map comes back through the openLevelPanel callback
 * to StartLevel, which records the choice and opens the level panel.
 */
#include "shell/LevelScene.h"

#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/DueFrames.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "progress/LevelSceneUI.h"
#include "progress/LivesClock.h"
#include "progress/MapController.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/LoadFailUI.h"
#include "shell/RunFlags.h"
#include "shell/SceneManager.h"
#include "shell/SoundController.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/UI.h"
#include "ui/UIManager.h"

namespace sl {

namespace {

constexpr const char* kLayout = "Scenes/LevelScene";

} // namespace

LevelScene::LevelScene(Game& game) : Scene(game, EnumSceneType::LevelScene, "LevelScene") {}

LevelScene::~LevelScene() {
    // The hook goes first because its callbacks use the map and the controls; hook_ is still 0
    // when Load never got as far as adding it.
    if (hook_)
        game().clock().removeHook(hook_);
    // The controls let go of the map before it goes.
    controls_.reset();
    map_.reset();
}

void LevelScene::Load() {
    Node& root = buildLayout(kLayout);
    Game& game = this->game();
    RunFlags& flags = game.flags();
    MapContext context{.data = game.data(),
                       .level = game.level(),
                       .user = game.user(),
                       .lives = game.lives(),
                       .deviceClock = game.deviceClock(),
                       .clock = game.clock(),
                       .ui = game.ui(),
                       .uiManager = game.uiManager(),
                       .animation = game.animation(),
                       .controller = game.controller(),
                       .pay = &game.pay(),
                       .ads = game.services().ads.get(),
                       .canvas = canvas(),
                       .sequences = sequences(),
                       .IsSignTan = flags.IsSignTan,
                       .bReplay = flags.bReplay,
                       .iReplay = flags.iReplay,
                       .playSound = [&game](const std::string& key) { game.sound().playNow(key); },
                       .openLevelPanel = [this](int level) { StartLevel(level); },
                       .hideLoading = [&game] { game.scenes().HideLoading(); }};
    Node& mapRoot = layoutNode("LevelScene/Map");
    const RectTransform* rect = canvas().get<RectTransform>(mapRoot);
    // A missing RectTransform counts as height 0, so it ends in the same DataError as an empty
    // size.
    const float viewHeight = rect ? rect->sizeDelta.y : 0;
    if (viewHeight <= 0)
        throw DataError(kLayout, "LevelScene/Map", "needs a size: the map fills it");
    map_ = std::make_unique<MapController>(context, mapRoot, viewHeight);
    controls_ = std::make_unique<LevelSceneUI>(context, *map_, &game.tasks(), root);
    // Added last, since both callbacks dereference map_ and controls_ without a check.
    hook_ = game.clock().addHook(
        [this](double dt) {
            if (!shown())
                return;
            map_->Update(dt);
            controls_->Update();
        },
        // A map at rest waits for the finger, a key or a timer, which wake the frame themselves.
        [this](const DueFrames& due) {
            // While the map is shown and still moving, the next frame is due; hidden or at rest,
            // this hook asks for none.
            return shown() && !map_->scroll().resting() ? due.next() : DueFrames::kNever;
        });
}

void LevelScene::OnEnter() {
    game().lives().CalcTime();
    controls_->Open();
    SceneManager& scenes = game().scenes();
    // An error carried over from another screen takes the place of map_->Open(): the return skips
    // it, so the loading cover is hidden here before the error panel opens.
    if (std::optional<std::string> error = scenes.TakeDataError()) {
        scenes.HideLoading();
        game().uiManager().OpenUI(true, {EnumUIType::LoadFail}, {std::any(*error)});
        return;
    }
    map_->Open();
}

void LevelScene::StartLevel(int level) {
    // Both records of the chosen level are set before the panel opens, and they keep the new
    // number even if opening fails.
    game().data().iSelectNowLv = level;
    UserManager::NowLevel = level;
    // The level panel checks the lives and offers the pre-level boosters; the level starts from its
    // start button only. Nothing opens while it is already in front.
    try {
        game().ui().OpenPanel(UIPanelType::Play);
    } catch (const DataError& error) {
        // Only a DataError is turned into a panel, with its message as the single parameter; other
        // exceptions pass on to the caller.
        Log::get().error("{}", error.what());
        game().uiManager().OpenUI(true, {EnumUIType::LoadFail}, {std::any(std::string(error.what()))});
    }
}

Button& LevelScene::signButton() const {
    return controls_->signButton();
}

Button& LevelScene::lotteryButton() const {
    return controls_->lotteryButton();
}

bool LevelScene::signDotShown() const {
    return controls_->signDotShown();
}

const std::string& LevelScene::lotteryCountdown() const {
    return controls_->lotteryCountdown();
}

std::string LevelScene::livesText() const {
    return controls_->livesText();
}

} // namespace sl
