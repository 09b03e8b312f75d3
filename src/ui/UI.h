#pragma once

#include "platform/DueFrames.h"
#include "platform/GameClock.h"
#include "platform/TweenHandle.h"
#include "ui/BasePanel.h"
#include "ui/CanvasWatcher.h"
#include "ui/UIContext.h"
#include "ui/UIPanelType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class Node;
class Resources;
class UICanvas;

// The panel stack: nearly every dialog of the game. Opening a panel covers the one in front, closing
// it uncovers the one below; a queue of panel types opens one after another, each when the one
// before has closed; a dimming mask (the canvas child "Mask") lies behind the stack while it is used.
//
// Set-up: the run creates one UI (reachable through UI::Instance) with the panel list "UIPanelType"
// (type -> template path) and registers each dialog's class for its type:
//     ui.RegisterPanel<PausePanel>(UIPanelType::Pause);
// Each screen hands over its canvas (SetCanvas) when it is built; when that canvas is destroyed the
// stack forgets its panels, as they vanish with their screen. Every frame the stack passes the finger
// to the canvas (a button tap calls its handler), destroys panels whose exit has ended, runs each new
// panel's first-frame set-up and every panel's OnUpdate.
class UI final : public CanvasWatcher {
  public:
    static inline UI* Instance = nullptr;
    using PanelFactory = std::function<std::unique_ptr<BasePanel>()>;

    // Reads the panel list "UIPanelType" (a DataError when it is malformed) and joins the clock.
    UI(UIContext context, const Resources& resources);
    ~UI();
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;

    void RegisterPanel(UIPanelType type, PanelFactory factory);
    template <class Panel>
    void RegisterPanel(UIPanelType type) {
        RegisterPanel(type, [] { return std::make_unique<Panel>(); });
    }

    // The current screen's canvas (nullptr while none). The stack's mask is its child "Mask".
    void SetCanvas(UICanvas* canvas);
    UICanvas* canvas() const { return canvas_; }
    Node* canvasTransform() const;
    Node* maskTransform();

    // Opens a panel over the stack and appends `list` to the queue. Opening the type already in front
    // does nothing (the queue is not extended either). Returns the new panel, or nullptr when nothing
    // opened: the type in front, no canvas, or no class registered for the type (logged). A type
    // missing from the panel list, or a missing or malformed template, is a DataError thrown before
    // anything changes.
    BasePanel* OpenPanel(UIPanelType type, const std::vector<UIPanelType>& list = {});
    // Closes the front panel, with its exit movement when isShowExit; clearAllUI closes it without
    // uncovering or dequeuing anything. Nearly every dialog closes with (true, false).
    void ClosePanel(bool isShowExit = true, bool clearAllUI = false);
    // Whether a panel class is registered for the type.
    bool CanOpen(UIPanelType type) const { return factories_.count(type) > 0; }
    // Creates a panel of a type under the canvas (not on the stack; OpenPanel uses it).
    BasePanel* GetPanel(UIPanelType type);
    // Forgets every panel and the queue (the screen is changing); their nodes go with them at the next
    // frame, so this may be called from a panel's own handler.
    void ClearUI();

    int GetUICount() const { return static_cast<int>(panelStack.size()); }
    const std::vector<UIPanelType>& GetListUIType() const { return listType; }
    // The panel in front, or nullptr.
    BasePanel* Top() const { return panelStack.empty() ? nullptr : panelStack.back(); }
    // The open panels, the front one last.
    const std::vector<BasePanel*>& Stack() const { return panelStack; }
    // Whether a panel of the type is on the stack.
    bool IsOpen(UIPanelType type) const;
    // Panels alive: on the stack, or leaving it until their exit has ended.
    std::size_t LiveCount() const { return panels_.size(); }
    const std::map<UIPanelType, std::string>& PanelPaths() const { return panelPathDict; }

    // Whether the canvas took this frame's finger (the board must not read it then).
    bool TookFinger() const { return tookFinger_; }
    const UIContext& context() const { return context_; }

    // The per-frame hook (joined to the clock by the constructor).
    void Update();
    // Between frames: the next frame while a panel is up, a finger is held or anything waits to be
    // destroyed; otherwise Update has nothing to do until something else changes.
    std::uint64_t NextBusyFrame(const DueFrames& due) const;

  private:
    friend class BasePanel;

    void canvasGone(UICanvas& canvas) override;
    void forgetPanels(bool destroyNodes);
    void reap();
    void fadeInMask();
    void fadeOutMask(std::function<void()> done);
    // The mask goes only while nothing is up or queued, so a panel opened during the fade keeps it.
    void hideMaskIfIdle();
    const std::string& pathOf(UIPanelType type) const;

    UIContext context_;
    std::map<UIPanelType, std::string> panelPathDict;
    std::map<UIPanelType, PanelFactory> factories_;
    std::vector<UIPanelType> listType;
    std::vector<BasePanel*> panelStack;
    std::vector<std::unique_ptr<BasePanel>> panels_;
    // Forgotten panels and their nodes, destroyed at the next frame.
    std::vector<std::unique_ptr<BasePanel>> graveyard_;
    std::vector<std::pair<UICanvas*, Node*>> buriedNodes_;
    UICanvas* canvas_ = nullptr;
    Node* maskTransform_ = nullptr;
    bool maskLookedUp_ = false;
    TweenHandle maskFadeIn_;
    TweenHandle maskFadeOut_;
    std::uint64_t generation_ = 0; // rises whenever the panels are forgotten
    bool tookFinger_ = false;
    GameClock::HookId hook_ = 0;
};

} // namespace sl
