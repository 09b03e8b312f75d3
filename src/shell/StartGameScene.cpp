/*
 * Runs start-up and shows a loading display while the next screen is prepared. Load finds the
 * display's elements, and OnEnter initialises the game objects and then starts BeginLoad, which
 * relies on them to choose the scene. Two sequences run side by side: cycleText animates the label
 * while BeginLoad prepares the scene, counts the percentage up and finally hands over.
 */
#include "shell/StartGameScene.h"

#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/Node.h"
#include "shell/Game.h"
#include "shell/GameControllerStart.h"
#include "shell/InitGame.h"
#include "shell/SceneManager.h"

#include <array>

namespace sl {

namespace {

constexpr std::array<const char*, 4> kLoading{"Loading", "Loading.", "Loading..", "Loading..."};
// Loading reports this much once the next screen is built; the rest is counted up frame by frame.
constexpr int kBuilt = 90;
constexpr float kBarWidth = 400;

// Fails at load with the node's name instead of leaving a null pointer for a later frame to hit.
template <class Element>
Element& elementAt(UICanvas& canvas, Node& node, const char* what) {
    Element* element = canvas.get<Element>(node);
    if (!element)
        throw DataError("Scenes/StartGame", node.name(), std::string("no ") + what);
    return *element;
}

} // namespace

StartGameScene::StartGameScene(Game& game) : Scene(game, EnumSceneType::StartGame, "StartGame") {}

void StartGameScene::Load() {
    buildLayout("Scenes/StartGame");
    loading_ = &elementAt<Text>(canvas(), layoutNode("StartGame/LoadingText"), "text");
    percent_ = &elementAt<Text>(canvas(), layoutNode("StartGame/Percent"), "text");
    fill_ = &layoutNode("StartGame/Bar/Fill");
    showPercent(0);
}

void StartGameScene::OnEnter() {
    game().start().Init();
    game().createPlayer();
    game().initGame().Init();
    sequences().start(BeginLoad());
}

const std::string& StartGameScene::loadingText() const {
    return loading_->text();
}

void StartGameScene::showPercent(int percent) {
    shown_ = percent;
    percent_->setText(std::to_string(percent) + "%");
    const float filled = static_cast<float>(percent) / 100.f;
    fill_->scale.x = filled;
    // Shifts the bar by half of what scaling took away, so its left edge stays put. At 90 % it is
    // 360 wide and moves to -20, leaving the edge at -200.
    fill_->position.x = -kBarWidth / 2 * (1 - filled);
}

Sequence StartGameScene::cycleText() {
    // Has no end of its own; the remainder wraps the index, so step 4 shows "Loading" again.
    for (std::size_t step = 0;; ++step) {
        loading_->setText(kLoading[step % kLoading.size()]);
        co_await Wait{0.5};
    }
}

Sequence StartGameScene::BeginLoad() {
    sequences().start(cycleText());
    // Gives control back to the frame loop, so choosing and preparing the scene happens after
    // OnEnter has returned.
    co_await Wait{0.1};
    const EnumSceneType next = game().initGame().ChooseFirstScene();
    game().data().ChangeSceneType = next;
    SceneManager& scenes = game().scenes();
    scenes.PrepareScene(next);
    showPercent(kBuilt);
    // One point per frame: from 90 this takes ten frames, whatever their length.
    while (shown_ < 100) {
        co_await NextFrame{};
        showPercent(shown_ + 1);
    }
    co_await NextFrame{}; // 100 % is drawn once
    // This screen goes with it (at the next frame); nothing of it is touched after this.
    scenes.ShowPrepared();
}

} // namespace sl
