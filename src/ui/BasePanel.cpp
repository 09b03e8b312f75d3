/*
 * Drives a dialog through its life on the stack: entry, first-frame set-up, cover, uncover and
 * removal. Slides go through one tween handle, and the timed entries wait in sequences first. The
 * two are tied by movementEpoch_: stopMovement raises it, and a waiting entry that finds it
 * changed gives up. Dialog hooks run through guarded, so an exception is logged and the state
 * change around the hook still completes. attach must come before anything else, as the other
 * methods use the pointers it sets.
 */
#include "ui/BasePanel.h"

#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

#include <exception>

namespace sl {

namespace {

// Every Text of the subtree that names a language key shows that key's text.
void fillTexts(const UICanvas& canvas, Node& node, const TextSource& text) {
    // Labels with an empty key keep the text they already have.
    if (Text* label = canvas.get<Text>(node); label && !label->key.empty())
        label->setText(text(label->key));
    for (const auto& child : node.children())
        fillTexts(canvas, *child, text);
}

} // namespace

BasePanel::~BasePanel() {
    stopMovement();
}

void BasePanel::attach(UI& ui, UICanvas& canvas, Node& node) {
    ui_ = &ui;
    canvas_ = &canvas;
    node_ = &node;
    // The optional is empty until here, so sequences() must not be used earlier, for example in a
    // derived constructor.
    sequences_.emplace(ui.context().clock.sequences());
}

GameClock& BasePanel::clock() const {
    return ui_->context().clock;
}

TweenHandle BasePanel::play(Node& target, Tween tween) const {
    return clock().tweens().play(target, std::move(tween));
}

std::string BasePanel::languageText(const std::string& key) const {
    const TextSource& text = ui_->context().text;
    return text ? text(key) : key;
}

bool BasePanel::inFront() const {
    return !removed() && ui().Top() == this;
}

CanvasGroup& BasePanel::group() {
    if (!canvasGroup)
        canvasGroup = &canvas_->add<CanvasGroup>(*node_);
    return *canvasGroup;
}

float BasePanel::screenHeight() const {
    return canvas_->size().y;
}

void BasePanel::guarded(const char* what, const std::function<void()>& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Log::get().error("{}{}", what, error.what());
    }
}

void BasePanel::runFirstFrame() {
    // Set before the hooks, so the panel counts as started even if one of them throws.
    started_ = true;
    guarded("UI error :", [this] {
        // One guard covers all three steps in this order: members are bound first, and InitUI
        // comes last so it can replace a filled text. If binding throws, the other two are
        // skipped.
        SetAllMemberValue();
        if (ui_->context().text)
            fillTexts(*canvas_, *node_, ui_->context().text);
        InitUI();
    });
}

void BasePanel::runUpdate() {
    guarded("UI Update error :", [this] { OnUpdate(); });
}

// Killing the tween is not enough: an entry still in its wait has no tween yet, and only the
// raised epoch stops it.
void BasePanel::stopMovement() {
    ++movementEpoch_;
    movement_.kill();
}

// Replaces the tween without raising the epoch, so a change of direction has to call stopMovement
// first.
void BasePanel::startMovement(Tween tween) {
    movement_.kill();
    movement_ = play(*node_, std::move(tween));
}

// The drop to the resting place: past it by 30, back up by 13, then still.
void BasePanel::dropIn(std::function<void()> then) {
    // The heights are absolute: from H down to -30, up to 13, then 0, in 0.46 s altogether.
    auto tween = Tween::of(TweenStep::moveY(-30, 0.23, Ease::OutQuad))
                     .then(TweenStep::moveY(13, 0.12, Ease::OutQuad))
                     .then(TweenStep::moveY(0, 0.11, Ease::OutQuad));
    if (then)
        tween.onComplete(std::move(then));
    startMovement(std::move(tween));
}

void BasePanel::OnEnterBase(UIPanelType type) {
    group().setAlpha(1);
    group().blocksRaycasts = true;
    node_->position.y = screenHeight();
    uiType = type;
    // Switched off and on again, as a fresh display object is.
    node_->visible = false;
    node_->visible = true;
    // Comes before the start of OnEnter, which notes the epoch; raising it afterwards could make
    // the entry take itself for overtaken.
    stopMovement();
    sequences().start(OnEnter());
}

Sequence BasePanel::OnEnter() {
    const auto epoch = movementEpoch_;
    co_await Wait{0.1};
    if (epoch != movementEpoch_)
        co_return; // covered or closed meanwhile: that movement has taken over
    if (GetUIType() == UIType::POP)
        dropIn(nullptr);
    else
        node_->position = {0, 0, 0};
}

void BasePanel::OnPauseBase() {
    // Runs before touches are refused; the guard ensures that a throwing hook cannot keep the
    // panel from leaving.
    guarded("UI error :", [this] { OnPause(); });
    group().blocksRaycasts = false;
    stopMovement();
    startMovement(Tween::of(TweenStep::moveY(30, 0.12, Ease::OutQuad))
                      .then(TweenStep::moveY(-screenHeight(), 0.25, Ease::InQuad))
                      .onComplete([this] { group().setAlpha(0); }));
}

void BasePanel::OnResumeBase() {
    group().blocksRaycasts = true;
    group().setAlpha(1);
    node_->position.y = screenHeight();
    stopMovement();
    sequences().start(newUI());
}

Sequence BasePanel::newUI() {
    const auto epoch = movementEpoch_;
    // Longer than the 0.35 s a POP panel above takes to leave.
    co_await Wait{0.46};
    if (epoch != movementEpoch_)
        co_return;
    // OnResume is the drop's completion callback, so it runs with the panel at rest.
    dropIn([this] { guarded("UI error :", [this] { OnResume(); }); });
}

void BasePanel::OnExitBase(bool isShowExit, bool closeMsk) {
    stopMovement();
    if (isShowExit && GetUIType() == UIType::POP) {
        startMovement(Tween::of(TweenStep::moveY(30, 0.1, Ease::OutQuad))
                          .then(TweenStep::moveY(-2 * screenHeight(), 0.25, Ease::InQuad))
                          .onComplete([this, closeMsk] { OnExitBase1(closeMsk); }));
        return;
    }
    OnExitBase1(closeMsk);
}

void BasePanel::OnExitBase1(bool closeMsk) {
    Node* mask = ui_->maskTransform();
    if (closeMsk && mask && mask->visible) {
        // Removal waits for the fade; with no visible mask, or with closeMsk false, it happens at
        // once.
        ui_->fadeOutMask([this, closeMsk] { hideMask(closeMsk); });
        return;
    }
    hideMask(closeMsk);
}

void BasePanel::hideMask(bool closeMsk) {
    // Exit can get here by several routes; a panel already removed does not run its exit hook
    // again.
    if (removed_)
        return;
    if (closeMsk)
        ui_->hideMaskIfIdle();
    group().blocksRaycasts = false;
    guarded("UI error :", [this] { OnExit(); });
    // Destroyed at the stack's next frame: this may run inside one of the panel's own handlers.
    removed_ = true;
    node_->visible = false;
    stopMovement();
    // The object lives on until the stack destroys it, so its sequences are ended here and not
    // left to the destructor.
    sequences().stopAll();
}

} // namespace sl
