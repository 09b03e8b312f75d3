/*
 * Runs a stack of dialogs, and the queue behind it, on one canvas at a time. The clock hook calls
 * Update, which first destroys what was left over, then passes the finger to the canvas and last
 * runs the panels. panels_ owns the live panels while panelStack only points at the open ones, so
 * a closed panel lives on until it counts as removed. Forgetting moves panels to graveyard_ and
 * their nodes to buriedNodes_, which puts their destruction off to a later step.
 */
#include "ui/UI.h"

#include "platform/DataError.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "ui/UICanvas.h"
#include "ui/UIPanelInfo.h"
#include "ui/UITemplates.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace sl {

namespace {

constexpr const char* kPanelList = "UIPanelType";

} // namespace

UI::UI(UIContext context, const Resources& resources) : context_(std::move(context)) {
    auto file = resources.find(kPanelList);
    panelPathDict = UIPanelInfo::pathsByType(
        UIPanelInfo::parseList(resources.readJson(kPanelList), file ? file->string() : kPanelList));
    hook_ = context_.clock.addHook([this](double) { Update(); },
                                   [this](const DueFrames& due) { return NextBusyFrame(due); });
    Instance = this;
}

UI::~UI() {
    // The hook's lambdas hold this object, so they go before anything is torn down.
    context_.clock.removeHook(hook_);
    forgetPanels(true);
    reap();
    if (canvas_)
        canvas_->unwatch(*this);
    // A UI created later has taken Instance over, and must keep it.
    if (Instance == this)
        Instance = nullptr;
}

void UI::RegisterPanel(UIPanelType type, PanelFactory factory) {
    factories_[type] = std::move(factory);
}

void UI::SetCanvas(UICanvas* canvas) {
    if (canvas == canvas_)
        return;
    if (canvas_) {
        // The panel objects wait in graveyard_ for the next reap, although their nodes are
        // destroyed right below.
        forgetPanels(true);
        // The old canvas is no longer watched, so its nodes cannot wait for the next frame.
        for (auto [canvas, node] : std::exchange(buriedNodes_, {}))
            canvas->destroy(*node);
        canvas_->unwatch(*this);
    }
    canvas_ = canvas;
    maskTransform_ = nullptr;
    maskLookedUp_ = false;
    if (canvas_)
        canvas_->watch(*this);
}

Node* UI::canvasTransform() const {
    return canvas_ ? &canvas_->root() : nullptr;
}

Node* UI::maskTransform() {
    // A missing mask is remembered too: after one lookup per canvas, a "Mask" child added later is
    // not found.
    if (!maskLookedUp_ && canvas_) {
        maskTransform_ = canvas_->root().findChild("Mask");
        maskLookedUp_ = true;
    }
    return maskTransform_;
}

// Looks at the stack only, so a panel still playing its exit counts as closed.
bool UI::IsOpen(UIPanelType type) const {
    return std::any_of(panelStack.begin(), panelStack.end(),
                       [type](const BasePanel* panel) { return panel->GetUIPanelType() == type; });
}

const std::string& UI::pathOf(UIPanelType type) const {
    auto found = panelPathDict.find(type);
    if (found == panelPathDict.end())
        throw DataError(kPanelList, "infoList", "no entry for the panel type " + std::string(toString(type)));
    return found->second;
}

BasePanel* UI::OpenPanel(UIPanelType type, const std::vector<UIPanelType>& list) {
    // Only the front panel is compared. With A below B, opening B does nothing, but opening A puts
    // a second A on top.
    if (!panelStack.empty() && panelStack.back()->GetUIPanelType() == type)
        return nullptr;
    if (!canvas_) {
        Log::get().error("UI: no canvas to open the panel {} on", toString(type));
        return nullptr;
    }
    if (!factories_.count(type)) {
        Log::get().error("UI: no panel class registered for {}", toString(type));
        return nullptr;
    }
    context_.templates.get(pathOf(type)); // a broken template stops here, before anything changes

    fadeInMask();
    if (!panelStack.empty())
        panelStack.back()->OnPauseBase();
    BasePanel* panel = GetPanel(type);
    // The panel is not on the stack yet while this runs, so Top() still gives the one being
    // covered.
    panel->OnEnterBase(type);
    listType.insert(listType.end(), list.begin(), list.end());
    panelStack.push_back(panel);
    return panel;
}

BasePanel* UI::GetPanel(UIPanelType type) {
    if (!canvas_)
        return nullptr;
    auto factory = factories_.find(type);
    if (factory == factories_.end())
        return nullptr;
    const UITemplate& layout = context_.templates.get(pathOf(type));
    std::unique_ptr<BasePanel> panel = factory->second();
    Node& node = canvas_->instantiate(layout, canvas_->root());
    panel->attach(*this, *canvas_, node);
    // Ownership stays in panels_; callers hold a plain pointer that is good only until the panel
    // is reaped.
    panels_.push_back(std::move(panel));
    return panels_.back().get();
}

void UI::ClosePanel(bool isShowExit, bool clearAllUI) {
    if (panelStack.empty())
        return;
    BasePanel* panel = panelStack.back();
    panelStack.pop_back();
    // Worked out after the pop: with one panel open and one queued this is false, so the mask
    // stays up for the next panel.
    const bool closeMsk = panelStack.empty() && listType.empty();
    panel->OnExitBase(isShowExit, closeMsk);
    if (clearAllUI)
        return;
    // The queue moves on only once the stack is empty; otherwise the panel below resumes and the
    // queue keeps waiting.
    if (panelStack.empty() && !listType.empty()) {
        // Taken off the queue first, so a panel that fails to open does not block the queue.
        const UIPanelType next = listType.front();
        listType.erase(listType.begin());
        OpenPanel(next);
    } else if (!panelStack.empty()) {
        panelStack.back()->OnResumeBase();
    }
}

void UI::ClearUI() {
    forgetPanels(true);
}

// The panels are buried rather than destroyed: this may run inside one of their own handlers. Their
// nodes are hidden now and destroyed with them at the next frame (or with their canvas).
void UI::forgetPanels(bool destroyNodes) {
    ++generation_;
    maskFadeIn_.kill();
    maskFadeOut_.kill();
    panelStack.clear();
    listType.clear();
    for (auto& panel : panels_) {
        if (destroyNodes && canvas_) {
            panel->node().visible = false;
            buriedNodes_.emplace_back(canvas_, &panel->node());
        }
        graveyard_.push_back(std::move(panel));
    }
    panels_.clear();
    if (destroyNodes && canvas_) {
        if (Node* mask = maskTransform())
            mask->visible = false;
    }
}

void UI::canvasGone(UICanvas& canvas) {
    if (&canvas != canvas_)
        return;
    // The dying canvas destroys its own nodes, so none are buried here, and those buried earlier
    // are dropped before reap could reach them through a dead canvas.
    forgetPanels(false);
    std::erase_if(buriedNodes_, [&canvas](const auto& buried) { return buried.first == &canvas; });
    canvas_ = nullptr;
    maskTransform_ = nullptr;
    maskLookedUp_ = false;
}

void UI::reap() {
    // Keeps the survivors in the order they were created, which is the order Update runs them in.
    auto dead = std::stable_partition(panels_.begin(), panels_.end(),
                                      [](const std::unique_ptr<BasePanel>& p) { return !p->removed(); });
    std::vector<std::unique_ptr<BasePanel>> removed;
    std::move(dead, panels_.end(), std::back_inserter(removed));
    panels_.erase(dead, panels_.end());
    // Each node is destroyed while its panel object still exists; the objects go when this
    // function returns.
    for (auto& panel : removed) {
        if (canvas_)
            canvas_->destroy(panel->node());
    }
    for (auto [canvas, node] : std::exchange(buriedNodes_, {}))
        canvas->destroy(*node);
    graveyard_.clear();
}

void UI::Update() {
    // Comes before taps and panel code, so whatever those close or forget stays alive until the
    // next frame.
    reap();
    tookFinger_ = false;
    if (canvas_ && context_.input)
        tookFinger_ = canvas_->handleInput(*context_.input, context_.screenSize);
    // Panels opened from here on start next frame; a forgetting (the screen going) ends the walk.
    std::vector<BasePanel*> now;
    for (auto& panel : panels_)
        now.push_back(panel.get());
    // Forgotten panels sit in graveyard_, so the pointers in the copied list stay valid, but a
    // changed number means they must not run again.
    const auto generation = generation_;
    for (BasePanel* panel : now) {
        if (generation != generation_)
            return;
        if (panel->removed())
            continue;
        if (!panel->started())
            panel->runFirstFrame();
        // The first-frame set-up may itself close the panel or clear the stack, so both are
        // checked again before the update.
        if (generation == generation_ && !panel->removed())
            panel->runUpdate();
    }
}

std::uint64_t UI::NextBusyFrame(const DueFrames& due) const {
    // A finger taken this frame keeps the next one due, so that Update runs and resets
    // tookFinger_.
    if (!panels_.empty() || !buriedNodes_.empty() || !graveyard_.empty() || tookFinger_)
        return due.next();
    if (canvas_ && context_.input && context_.input->isFingerHeld())
        return due.next();
    return DueFrames::kNever;
}

void UI::fadeInMask() {
    Node* mask = maskTransform();
    if (!mask)
        return;
    if (maskFadeOut_.active())
        maskFadeOut_.kill(true); // the panel leaving finishes now; the mask starts over below
    // A mask that is already up keeps its alpha, so a second dialog does not make it blink.
    if (mask->visible)
        return;
    mask->alpha = 0;
    mask->visible = true;
    maskFadeIn_ = context_.clock.tweens().play(*mask, Tween::of(TweenStep::fade(1, 0.2, Ease::InSine)));
}

void UI::fadeOutMask(std::function<void()> done) {
    Node* mask = maskTransform();
    // Stopped first, or two tweens would drive the same alpha.
    maskFadeIn_.kill();
    maskFadeOut_ = context_.clock.tweens().play(
        *mask, Tween::of(TweenStep::fade(0, 0.15, Ease::OutSine)).onComplete(std::move(done)));
}

void UI::hideMaskIfIdle() {
    Node* mask = maskTransform();
    if (mask && panelStack.empty() && listType.empty())
        mask->visible = false;
}

} // namespace sl
