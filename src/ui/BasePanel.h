#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "platform/Tween.h"
#include "platform/TweenHandle.h"
#include "ui/UIPanelType.h"
#include "ui/UIType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sl {

class CanvasGroup;
class GameClock;
class Node;
class UI;
class UICanvas;

// A dialog on the panel stack. The stack creates it from its template when it opens and destroys it
// at the end of its exit; between cover and uncover it stays alive, off screen and transparent.
//
// A dialog is written in three layers, named after its role:
//   RateUsPanelDetail  a record with one member per (child, element kind) of the layout, named child
//                      name + "_" + kind, and a Bind(PanelBinder&) that names each member's path;
//   RateUsPanelBase    derives from PanelBase<RateUsPanelDetail> (which binds `detail` at the first
//                      frame), wires the layout's buttons to virtual handlers (OnRetrytButton …);
//   RateUsPanel        derives from the Base, sets itself up in InitUI and overrides the handlers.
// The class is registered with UI::RegisterPanel for its panel type (see UI.h).
//
// Every movement here replaces the one before it, so a panel covered or closed while it is still
// dropping in never ends up back on screen.
class BasePanel {
  public:
    BasePanel() = default;
    virtual ~BasePanel();
    BasePanel(const BasePanel&) = delete;
    BasePanel& operator=(const BasePanel&) = delete;

    // --- The game's hooks, in their slot order.
    virtual UIType GetUIType() const { return UIType::POP; }
    virtual UIPanelType GetUIPanelType() const { return uiType; }
    // Entry: alpha 1, touches accepted, y = H, then the timed entry.
    virtual void OnEnterBase(UIPanelType type);
    // The timed entry: after 0.1 s a POP panel drops to its place (−30, 13, 0), a STATIC one is put
    // there. An override that keeps the movement awaits it first: co_await BasePanel::OnEnter();
    virtual Sequence OnEnter();
    virtual void OnPause() {}
    // Uncover: touches accepted, alpha 1, y = H, then the timed re-entry.
    virtual void OnResumeBase();
    virtual void OnResume() {}
    // Exit: a POP panel shown leaving bounces up and falls out below; otherwise it goes at once.
    virtual void OnExitBase(bool isShowExit, bool closeMsk);
    virtual void OnExit() {}
    virtual void OnUpdate() {}

    // Cover: the pause hook, touches refused, up 30 then out below; transparent at the end.
    void OnPauseBase();
    // Finish: the mask fades out first when this was the last panel.
    void OnExitBase1(bool closeMsk);
    // Removal: the mask hidden when this was the last panel, touches refused, the exit hook, destroyed.
    void hideMask(bool closeMsk);
    // The timed re-entry: after 0.46 s the panel drops in (STATIC ones too), then the resume hook.
    Sequence newUI();

    // --- Set-up at the panel's first frame (after OnEnterBase): bind the Detail, fill the layout's
    // language texts, then the dialog's own set-up. An error in either is logged, the panel stays up.
    virtual void SetAllMemberValue() {}
    virtual void InitUI() {}

    // The panel's fader, taken from its own node on first use.
    CanvasGroup* canvasGroup = nullptr;
    // The type the panel was opened as.
    UIPanelType uiType = UIPanelType::Play;

    Node& node() const { return *node_; }
    UICanvas& canvas() const { return *canvas_; }
    UI& ui() const { return *ui_; }
    GameClock& clock() const;
    // The panel's sequences; they end with the panel.
    SequenceOwner& sequences() { return *sequences_; }
    // Plays a tween on a node of this panel.
    TweenHandle play(Node& target, Tween tween) const;
    // A language key's text in the current language (the key itself while no texts are loaded).
    std::string languageText(const std::string& key) const;

    bool started() const { return started_; }
    // True from the removal on; the stack destroys the panel at its next frame.
    bool removed() const { return removed_; }
    // On top of the stack and not on its way out: taps and closes act only then, so a tap during the
    // exit (or under a panel opened over this one) neither acts twice nor closes another panel.
    bool inFront() const;

  protected:
    CanvasGroup& group();

  private:
    friend class UI;

    void attach(UI& ui, UICanvas& canvas, Node& node);
    void runFirstFrame();
    void runUpdate();
    // Runs a hook, logging an error it throws instead of letting it end the frame.
    void guarded(const char* what, const std::function<void()>& hook);
    void stopMovement();
    void startMovement(Tween tween);
    void dropIn(std::function<void()> then);
    float screenHeight() const;

    UI* ui_ = nullptr;
    UICanvas* canvas_ = nullptr;
    Node* node_ = nullptr;
    TweenHandle movement_;
    // Rises with every movement, so a timed one that was overtaken does not start after all.
    std::uint64_t movementEpoch_ = 0;
    bool started_ = false;
    bool removed_ = false;
    // Last, so it goes first: no sequence of this panel outlives its members.
    std::optional<SequenceOwner> sequences_;
};

} // namespace sl
