#include "play/GameSceneUI.h"

#include "data/DataManager.h"
#include "platform/Node.h"
#include "play/GameScreenUI.h"
#include "play/GameUI.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"

namespace sl {

namespace {

// The words over the board draw below the display, and both below the screen's own layout and the
// panels' dimming mask.
constexpr int kGameUIOrder = -2;

} // namespace

GameSceneUI::GameSceneUI(UIManager& manager, UICanvas& canvas, DataManager& data, const ClipTable& clips,
                         std::function<void()> toMap)
    : manager_(manager), canvas_(canvas), data_(data), clips_(clips), toMap_(std::move(toMap)) {
    if (!action)
        action = this;
}

GameSceneUI::~GameSceneUI() {
    gameUI_.reset();
    if (action == this)
        action = nullptr;
}

void GameSceneUI::Start() {
    gameUI_ = std::make_unique<GameUI>(canvas_, canvas_.root(), manager_.context().clock, clips_);
    gameUI_->root().sortingOrder = kGameUIOrder;
    manager_.OpenUI(EnumUIType::GamePanelUI);
    // A flag left up by an earlier screen must not keep the level without its display.
    if (!manager_.IsOpen(EnumUIType::GamePanelUI))
        manager_.OpenUI(false, {EnumUIType::GamePanelUI});
    data_.bGameingOpenUI = false;
    if (manager_.IsOpen(EnumUIType::GamePanelUI))
        screenUI_ = std::make_unique<GameScreenUI>(manager_.GetUIObject(EnumUIType::GamePanelUI),
                                                   manager_.context().screenSize);
}

void GameSceneUI::Stop() {
    if (toMap_)
        toMap_();
}

} // namespace sl
