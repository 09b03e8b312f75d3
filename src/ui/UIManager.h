#pragma once

#include "platform/DueFrames.h"
#include "platform/GameClock.h"
#include "ui/BaseUI.h"
#include "ui/CanvasWatcher.h"
#include "ui/EnumUIType.h"
#include "ui/UIContext.h"
#include "ui/UIInfoData.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace sl {

class Node;
class UI;
class UICanvas;

// The screen manager: a few full screens and overlays, at most one per type, opened from their
// templates ("Prefabs/UI/" + the type's name, see UIPathDefines) on the panel stack's canvas. A
// template's behaviour is the class registered for its type; a type with none opens as a plain
// display object.
class UIManager final : public CanvasWatcher {
  public:
    static inline UIManager* Instance = nullptr;
    using ScreenFactory = std::function<std::unique_ptr<BaseUI>()>;

    // The map screen, while it exists: whether no screen is up (LevelSceneUI.bOpenUI) and its
    // add-gold button. The map's controls set it when they are built and clear it when they go.
    struct MapScreen {
        std::function<void(bool open)> setOpenUI;
        std::function<void()> enableAddGold;
    };

    UIManager(UIContext context, UI& ui);
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void RegisterScreen(EnumUIType type, ScreenFactory factory);
    template <class Screen>
    void RegisterScreen(EnumUIType type) {
        RegisterScreen(type, [] { return std::make_unique<Screen>(); });
    }

    // One screen: nothing while the map scrolls to a level, nor while another screen is up (except
    // the offer confirmation ReadBuy).
    void OpenUI(EnumUIType type, const UIParams& params = {});
    void OpenUICloseOthers(EnumUIType type);
    // The core: optionally close all, then load every listed type not yet open.
    void OpenUI(bool closeOthers, const std::vector<EnumUIType>& types, const UIParams& params = {});
    void CloseUI(EnumUIType type);
    void CloseUI(const std::vector<EnumUIType>& types);
    // Every screen but the loading overlay, which stays on screen; then the record is emptied.
    void CloseUIAll();
    // The display object of an open screen; std::out_of_range for a type that is not open.
    Node& GetUIObject(EnumUIType type) const;
    // The behaviour of an open screen, or nullptr.
    BaseUI* GetUI(EnumUIType type) const;
    bool IsOpen(EnumUIType type) const { return dicOpenUIs.count(type) > 0; }
    // Reads the templates without showing anything.
    void PreloadUI(EnumUIType type);
    void PreloadUI(const std::vector<EnumUIType>& types);

    void SetMapScreen(MapScreen* map) { map_ = map; }
    MapScreen* mapScreen() const { return map_; }
    const UIContext& context() const { return context_; }

    // The per-frame hook (joined to the clock by the constructor).
    void Update(double deltaTime);
    // Between frames: the next frame while a screen starts, goes, or updates every frame.
    std::uint64_t NextBusyFrame(const DueFrames& due) const;

  private:
    void loadStep();
    void canvasGone(UICanvas& canvas) override;
    void reap();

    UIContext context_;
    UI& ui_;
    std::map<EnumUIType, Node*> dicOpenUIs;
    std::vector<UIInfoData> stackOpenUIs;
    std::map<EnumUIType, ScreenFactory> factories_;
    std::vector<std::unique_ptr<BaseUI>> screens_;
    UICanvas* canvas_ = nullptr; // where the open screens are
    MapScreen* map_ = nullptr;
    std::uint64_t generation_ = 0;
    GameClock::HookId hook_ = 0;
};

} // namespace sl
