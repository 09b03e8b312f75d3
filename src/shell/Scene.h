#pragma once

#include "data/EnumSceneType.h"
#include "platform/SequenceOwner.h"
#include "ui/UICanvas.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

class Game;
class Node;

// One screen of the game (the title, the map, a level, the loading screen): its world of display
// objects in board units, its interface canvas in pixels and its timed sequences. The scene manager
// creates it, loads it hidden, shows it, and destroys it when the next screen is shown, so a screen's
// objects live exactly from its loading to the next change of screen.
class Scene {
  public:
    Scene(Game& game, EnumSceneType type, std::string name);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    EnumSceneType type() const { return type_; }
    const std::string& name() const { return name_; }

    // Builds the screen while it is hidden. A DataError leaves nothing shown of it.
    virtual void Load() {}
    // The screen has been shown and, when it takes panels, its canvas is the panel stack's.
    virtual void OnEnter() {}
    // Whether dialogs open on this screen's canvas (the loading screen takes none).
    virtual bool takesPanels() const { return true; }

    Node& world() const { return *world_; }
    UICanvas& canvas() { return canvas_; }
    const UICanvas& canvas() const { return canvas_; }
    SequenceOwner& sequences() { return *sequences_; }

    void setShown(bool shown);
    bool shown() const;
    // Adds the panel stack's dimming mask over the screen's own layout (the scene manager calls it
    // once Load has built the layout, so panels and their mask lie above it).
    void addPanelMask();

  protected:
    Game& game() const { return game_; }
    // A layout template under the canvas root, its language texts filled in.
    Node& buildLayout(std::string_view path);
    // A node of the layout by path below the canvas root; a DataError naming the layout when missing.
    Node& layoutNode(std::string_view path) const;

  private:
    Game& game_;
    EnumSceneType type_;
    std::string name_;
    std::unique_ptr<Node> world_;
    UICanvas canvas_;
    std::string layoutPath_;
    // Last, so it goes first.
    std::optional<SequenceOwner> sequences_;
};

} // namespace sl
