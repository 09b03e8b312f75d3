/*
 * Hands the renderer its settings for the frame, then draws the layers from back to front: world,
 * screen canvas, loading overlay, added overlays. The size callback installed by the constructor
 * reads canvases_ and overlays_, so draw refills canvases_ before it draws anything. Those canvas
 * pointers are borrowed from the current scene and the loading overlay and are replaced at the
 * next draw.
 */
#include "window/GameView.h"

#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "platform/Node.h"
#include "platform/sdl/SdlRenderer.h"
#include "shell/Game.h"
#include "shell/GameScene.h"
#include "shell/SceneManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/EnumUIType.h"
#include "ui/RectTransform.h"
#include "ui/UIManager.h"

#include <utility>

namespace sl {
namespace {

// The screen manager's types run from 0 to this one.
constexpr int kLastScreenType = static_cast<int>(EnumUIType::BuyGoldActivityUI);

} // namespace

GameView::GameView(Game& game, SdlRenderer& renderer) : game_(game), renderer_(renderer) {
    // The callback captures this, so nothing may be drawn through the renderer once the view is
    // gone.
    renderer_.setRectSize([this](const Node& node) {
        for (const UICanvas* canvas : canvases_)
            if (const RectTransform* rect = canvas->get<RectTransform>(node))
                return rect->sizeDelta;
        // A node without a rectangle on a canvas may belong to an overlay, which is recognised by
        // the root of the node's tree.
        const Node& root = node.root();
        for (const Overlay& overlay : overlays_)
            if (overlay.root == &root)
                return overlay.sizeOf(node);
        return Vec2{};
    });
}

void GameView::addOverlay(const Node* root, std::function<Vec2(const Node&)> sizeOf) {
    overlays_.push_back({root, std::move(sizeOf)});
}

Camera GameView::cameraOf(const Scene& scene) {
    if (scene.type() == EnumSceneType::GameScene)
        return static_cast<const GameScene&>(scene).board().camera();
    return Camera{};
}

Camera GameView::camera() const {
    const Scene* scene = game_.scenes().current();
    return scene ? cameraOf(*scene) : Camera{};
}

void GameView::markBlurs() {
    renderer_.clearBlurs();
    if (game_.animation().blurRadius <= 0)
        return;
    UIManager& screens = game_.uiManager();
    // Walks the types by number, so a type placed after kLastScreenType in the enum would not be
    // visited.
    for (int type = 0; type <= kLastScreenType; ++type) {
        const auto screen = static_cast<EnumUIType>(type);
        if (screens.IsOpen(screen))
            renderer_.blurBehind(screens.GetUIObject(screen), kBlurPixels);
    }
}

void GameView::draw() {
    Scene* scene = game_.scenes().current();
    LoadingOverlay& overlay = game_.scenes().loadingOverlay();
    canvases_.clear();
    if (scene)
        canvases_.push_back(&scene->canvas());
    canvases_.push_back(&overlay.canvas());
    markBlurs();

    // The board's cells, buried objects, ground layers and belts change seldom: kept below its pieces.
    // New pieces enter from above the top row, unseen until they cross the board's top edge.
    const Node* pieces = nullptr;
    float topEdge = 0;
    if (scene && scene->type() == EnumSceneType::GameScene) {
        const BoardScene& board = static_cast<const GameScene*>(scene)->board();
        pieces = board.root().findChild("Candies");
        // Whole row numbers are cell centres, so half a row more is the upper edge: with 9 rows
        // the top row is 8 and its edge lies at 8.5.
        const Vec3 edge = GetPositionByRowCol(static_cast<float>(board.height()) - 0.5f, 0);
        topEdge = board.camera().worldToScreen(board.root().worldMatrix().apply(edge)).y;
    }
    // Called on every screen, with null outside the game screen, so the renderer is not left with
    // the pieces of a board that has closed.
    renderer_.keepBelow(pieces);
    renderer_.hideAbove(pieces, topEdge);

    renderer_.beginFrame();
    if (scene) {
        renderer_.draw(scene->world(), cameraOf(*scene));
        renderer_.draw(scene->canvas().root());
    }
    renderer_.draw(overlay.canvas().root());
    for (const Overlay& top : overlays_)
        renderer_.draw(*top.root);
    renderer_.endFrame();
}

} // namespace sl
