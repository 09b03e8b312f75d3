#pragma once

#include "platform/Camera.h"

#include <functional>
#include <vector>

namespace sl {

class Game;
class Scene;
class SdlRenderer;
class Node;
class UICanvas;

// Draws one frame of a game: the current screen's world through its camera (the board's on the game
// screen), the screen's canvas with its panels and their mask, then the loading overlay above
// everything, and last an overlay of the window's own (the advertisements). While a full screen is opened
// over the game its background is blurred. Canvas pictures fill their layout rectangles and texts wrap in
// them.
class GameView final {
  public:
    // Strength of the blur behind an opened screen, in screen pixels.
    static constexpr float kBlurPixels = 8;

    GameView(Game& game, SdlRenderer& renderer);
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    void draw();
    // Drawn above everything in canvas space, its pictures filling the rectangles sizeOf gives; later
    // overlays above earlier ones. The root must outlive the view.
    void addOverlay(const Node* root, std::function<Vec2(const Node&)> sizeOf);
    // The camera the current screen's world is seen through.
    Camera camera() const;
    static Camera cameraOf(const Scene& scene);

  private:
    void markBlurs();

    Game& game_;
    SdlRenderer& renderer_;
    std::vector<const UICanvas*> canvases_; // of this frame, for the layout rectangles
    struct Overlay {
        const Node* root;
        std::function<Vec2(const Node&)> sizeOf;
    };
    std::vector<Overlay> overlays_;
};

} // namespace sl
