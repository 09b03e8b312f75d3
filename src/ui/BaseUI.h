#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "ui/EnumObjectState.h"
#include "ui/EnumUIType.h"
#include "ui/UIInfoData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sl {

class Node;
class UICanvas;
class UIManager;

// A full screen or overlay of the screen manager (the in-level display, the backpack, the offer
// confirmation). The manager creates it from its template, registered by type:
//     manager.RegisterScreen<BeiBaoUI>(EnumUIType::BeiBaoUI);
// Its life: created (Initial, then OnAwake: Loading), SetUIWhenOpening (one frame later OnLoadData
// and Ready), its first frame (Start: the opening movement and OnStart), OnUpdate every frame while
// Ready, CloseUI (the closing movement, then the manager releases it), Release (Closing, destroyed).
class BaseUI {
  public:
    // Sent on every change of state: (sender, new state, old state).
    using StateChangedEvent =
        std::function<void(BaseUI& sender, EnumObjectState now, EnumObjectState before)>;

    BaseUI() = default;
    virtual ~BaseUI() = default;
    BaseUI(const BaseUI&) = delete;
    BaseUI& operator=(const BaseUI&) = delete;

    // --- The game's hooks, in their slot order.
    virtual EnumUIType GetUIType() const = 0;
    virtual void SetDepthToTop() {}
    // Default: a screen is up.
    virtual void OnStart();
    // Default: Loading, and the opening sound.
    virtual void OnAwake();
    virtual void OnUpdate(double deltaTime) { (void)deltaTime; }
    // OnUpdate has work only in a frame with a press, a release or the back key: the headless clock
    // may then skip the frames between. A screen that counts time in OnUpdate leaves this false.
    virtual bool UpdatesOnInputOnly() const { return false; }
    // Default: the closing sound; no screen up, no money display.
    virtual void OnRelease();
    virtual void OnPlayOpenUIAudio() {}
    virtual void OnPlayCloseUIAudio() {}
    // Default: Loading.
    virtual void SetUI(const UIParams& params);
    virtual void SetUIparam(const UIParams& params) { (void)params; }
    virtual void OnLoadData() {}

    // The screen's first frame. A screen with a start-up of its own overrides this.
    virtual void Start();

    EnumObjectState state() const { return state_; }
    void setState(EnumObjectState state);
    std::uint64_t subscribe(StateChangedEvent listener);
    void unsubscribe(std::uint64_t token);

    void SetUIWhenOpening(const UIParams& params);
    // Closes with the closing movement; the manager releases the screen at its end.
    void CloseUI();
    // Closing now: the display object is destroyed (at the manager's next frame).
    void Release();

    Node& node() const { return *node_; }
    UICanvas& canvas() const { return *canvas_; }
    UIManager& manager() const { return *manager_; }
    SequenceOwner& sequences() { return *sequences_; }
    bool started() const { return started_; }
    bool released() const { return released_; }

  private:
    friend class UIManager;

    void attach(UIManager& manager, UICanvas& canvas, Node& node);
    Sequence finishLoading();

    UIManager* manager_ = nullptr;
    UICanvas* canvas_ = nullptr;
    Node* node_ = nullptr;
    EnumObjectState state_ = EnumObjectState::None;
    std::vector<std::pair<std::uint64_t, StateChangedEvent>> listeners_;
    std::uint64_t nextToken_ = 1;
    bool started_ = false;
    bool released_ = false;
    std::optional<SequenceOwner> sequences_;
};

} // namespace sl
