/*
 * Takes a screen from attachment to its canvas through to release. UIManager has to call attach
 * first, because node(), manager() and sequences() dereference what it sets. State changes go
 * through setState, which tells the subscribers, and delayed work runs in the screen's own
 * sequences_, which Release stops. The open-screen and money flags live in the shared DataManager,
 * not in the screen, so closing one screen clears them for the whole game.
 */
#include "ui/BaseUI.h"

#include "data/DataManager.h"
#include "platform/Node.h"
#include "ui/BaseUIAnimation.h"
#include "ui/UIManager.h"

namespace sl {

void BaseUI::attach(UIManager& manager, UICanvas& canvas, Node& node) {
    manager_ = &manager;
    canvas_ = &canvas;
    node_ = &node;
    sequences_.emplace(manager.context().clock.sequences());
    setState(EnumObjectState::Initial);
    OnAwake();
}

// state_ changes before the listeners are told, so state() already gives the new value inside a
// listener. Setting the current state again tells nobody: the Loading of SetUI straight after that
// of OnAwake is silent.
void BaseUI::setState(EnumObjectState state) {
    if (state == state_)
        return;
    const EnumObjectState before = state_;
    state_ = state;
    // Copied: a listener may unsubscribe while it is told.
    const auto listeners = listeners_;
    for (const auto& [token, listener] : listeners)
        listener(*this, state, before);
}

// Tokens start at 1 and only grow, so an unsubscribed token is not handed out again.
std::uint64_t BaseUI::subscribe(StateChangedEvent listener) {
    listeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void BaseUI::unsubscribe(std::uint64_t token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void BaseUI::OnAwake() {
    setState(EnumObjectState::Loading);
    OnPlayOpenUIAudio();
}

void BaseUI::OnStart() {
    DataManager::current().bGameingOpenUI = true;
}

void BaseUI::OnRelease() {
    OnPlayCloseUIAudio();
    DataManager& data = DataManager::current();
    data.bGameingOpenUI = false;
    data.OpenUILive_Money = false;
}

void BaseUI::SetUI(const UIParams& params) {
    (void)params;
    setState(EnumObjectState::Loading);
}

void BaseUI::SetUIWhenOpening(const UIParams& params) {
    SetUI(params);
    sequences().start(finishLoading());
}

Sequence BaseUI::finishLoading() {
    co_await NextFrame{};
    // A screen released during the wait is in Closing, so it neither loads its data nor turns
    // Ready.
    if (state_ == EnumObjectState::Loading) {
        OnLoadData();
        setState(EnumObjectState::Ready);
    }
}

void BaseUI::Start() {
    DataManager::current().bGameingOpenUI = true;
    if (BaseUIAnimation::action)
        sequences().start(BaseUIAnimation::action->StartAnimation(*this));
    OnStart();
}

void BaseUI::CloseUI() {
    if (auto* map = manager_->mapScreen(); map && map->setOpenUI)
        map->setOpenUI(true);
    DataManager& data = DataManager::current();
    data.bGameingOpenUI = false;
    data.OpenUILive_Money = false;
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ReleaseAnimation(*this);
    else
        manager_->CloseUI(GetUIType());
    if (auto* map = manager_->mapScreen();
        map && map->enableAddGold && data.ChangeSceneType != EnumSceneType::GameScene)
        map->enableAddGold();
}

void BaseUI::Release() {
    if (released_)
        return;
    DataManager& data = DataManager::current();
    data.bGameingOpenUI = false;
    data.OpenUILive_Money = false;
    setState(EnumObjectState::Closing);
    // Destroyed at the manager's next frame: this may run inside one of the screen's own handlers.
    released_ = true;
    node_->visible = false;
    // Stopped before OnRelease, so no pending load or opening movement goes on while the node
    // waits to be destroyed.
    sequences().stopAll();
    OnRelease();
}

} // namespace sl
