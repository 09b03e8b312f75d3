#pragma once

#include "platform/Camera.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/Letterbox.h"
#include "platform/Node.h"
#include "platform/sdl/PictureSource.h"
#include "platform/sdl/SdlPictures.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace sl {

class FontBook;
class KeptFrames;
class SdlTexts;

// Draws trees of nodes onto an SDL renderer (a window's, or a software one on a surface). The game's
// 540 × 960 reference screen is letterboxed into the renderer's output; bars stay the bar colour.
//
//   renderer.beginFrame();
//   renderer.draw(boardRoot, camera);    // a World tree through the board's camera
//   renderer.draw(canvas.root());        // a Canvas tree in canvas pixels (origin centre, y up)
//   renderer.endFrame();
//   window.present();
//
// Within a tree, siblings draw in ascending sortingOrder and in child order among equals, a node
// before its children; hidden nodes hide their subtree and alpha multiplies down the tree. A node
// shows its picture (see PicturePlacement), then its text, centred, in textColour at textSize pixels
// (board pixels, 96 to a cell, in the world) and, on a canvas, fitted into its rectangle (TextFit:
// wrapped, set smaller down to its least size, at last cut short), and the clip playing on it changes its
// pose (ClipPose). A node marked with blurBehind has everything drawn before it in the frame blurred.
class SdlRenderer final {
  public:
    // The rectangle a canvas node's picture fills and its text wraps in (zero for none).
    using RectSize = std::function<Vec2(const Node&)>;

    struct FrameStats {
        int pictures = 0;
        int texts = 0;
        int culled = 0;
        int blurs = 0;
        // The part drawn before the keepBelow node was put back rather than drawn.
        bool keptReused = false;
        // The part drawn before one of the node's lower siblings was put back (a lower layer above
        // it keeps changing).
        bool keptLayerReused = false;
    };

    // An area of the output in pixels.
    struct Area {
        float left = 0, top = 0, right = 0, bottom = 0;
        // Whether another area lies inside this one, give or take `slack` pixels.
        bool holds(const Area& other, float slack) const {
            return other.left >= left - slack && other.top >= top - slack && other.right <= right + slack &&
                   other.bottom <= bottom + slack;
        }
    };
    // A text as this frame drew it: where its lines landed and the box it keeps to (a canvas node's
    // rectangle; none for the world's texts and rectangles of no width), the size asked for and the
    // size it was set at, and whether it was cut short.
    struct DrawnText {
        const Node* node = nullptr;
        Area drawn;
        Area box;
        bool hasBox = false;
        int pixelSize = 0;
        int fittedSize = 0;
        bool cut = false;
    };

    // `fonts` may be null for a renderer that never sets text (texts are then skipped).
    SdlRenderer(SDL_Renderer* renderer, PictureSource pictures, std::shared_ptr<FontBook> fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setRectSize(RectSize rectSize) { rectSize_ = std::move(rectSize); }
    // Blurs what lies behind a node (a screen opened over the game) while the node is shown; a radius
    // of 0 removes the mark. The node must outlive its mark.
    void blurBehind(const Node& node, float radius);
    void clearBlurs() { blurs_.clear(); }
    // What a frame draws before this node (the board's lower layers, say) seldom changes: with the
    // software renderer it is kept as a picture and put back while everything drawn before the node
    // stays exactly as it was, which saves blending it again. While one of the node's lower siblings
    // keeps changing, the frame is kept as it stood at the start of the last sibling before which
    // nothing changed, and the siblings below that are put back rather than drawn. Nullptr for none;
    // set it every frame.
    void keepBelow(const Node* node) { keepMark_ = node; }
    // Nothing of this node's subtree is drawn above a line of the reference screen (pixels from its
    // top): the board's pieces fall in from above its top edge unseen. Nullptr for none; set it every
    // frame.
    void hideAbove(const Node* node, float referenceY) {
        hideMark_ = node;
        hideAboveY_ = referenceY;
    }

    Colour background{24, 16, 40, 255};
    Colour bars{0, 0, 0, 255};

    void beginFrame();
    // A World tree is seen through the camera; a Canvas tree ignores it.
    void draw(const Node& root, const Camera& camera = {});
    void endFrame();

    const FrameStats& stats() const { return stats_; }
    // A canvas picture as this frame drew it: the rectangle it filled.
    struct DrawnPicture {
        const Node* node = nullptr;
        Area drawn;
    };
    // Keeps the texts and canvas pictures each frame draws (tests look at them); they are cleared as
    // a frame begins.
    void recordDrawn(bool on) { recordDrawn_ = on; }
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }
    const std::vector<DrawnPicture>& drawnPictures() const { return drawnPictures_; }
    // Every picture name asked for that has none, in name order.
    const std::set<std::string, std::less<>>& missingPictures() const;
    // The reference screen's place in the output this frame.
    const Letterbox& letterbox() const { return letterbox_; }
    SDL_Renderer* sdl() const { return renderer_; }

  private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using OwnedTexture = std::unique_ptr<SDL_Texture, DestroyTexture>;

    // Drawing, or hashing what would be drawn up to the keepBelow node, or skipping to it.
    enum class Phase { Draw, Hash, Skip };

    void visit(const Node& node, const Affine& parentToOutput, float parentAlpha, NodeSpace space);
    void hashNode(const Node& node, const Affine& toOutput, float alpha, NodeSpace space);
    // Reaching the keepBelow node: true when the visit stops there.
    bool atMark();
    // Keeps the frame as it stands at the keepBelow node or at a layer start below it.
    void keep(bool atMark);
    void putBack(SDL_Texture* kept);
    // The background is filled only when something is about to be drawn over it: a frame that puts
    // back its kept picture, or starts with an opaque picture over the whole screen, never needs it.
    void fillBackground();
    void fillBars(int width, int height);
    // Whether an opaque copy to this rectangle covers every pixel the background fills.
    bool coversArea(int x, int y, int w, int h) const;
    void drawPicture(const Node& node, const Affine& toOutput, float alpha, NodeSpace space);
    void drawText(const Node& node, const Affine& toOutput, float alpha, NodeSpace space);
    // Draws a texture whose pixel (ix, iy) lands at quad.apply(ix, iy) in the output. A picture may
    // be drawn from a copy made at the size it lands at (software rendering).
    void drawQuad(SDL_Texture* texture, int width, int height, const Affine& quad, float alpha,
                  SdlPictures::Picture* picture = nullptr);
    void restoreClip();
    void blurFrame(float radius);
    SDL_Texture* targetTexture(OwnedTexture& slot, int width, int height);
    bool blurShown() const;

    SDL_Renderer* renderer_;
    std::shared_ptr<FontBook> fonts_;
    std::unique_ptr<SdlPictures> pictures_;
    std::unique_ptr<SdlTexts> texts_;
    RectSize rectSize_;
    std::map<const Node*, float> blurs_;
    Letterbox letterbox_{Camera::kReferenceSize, Camera::kReferenceSize};
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
    int areaX_ = 0, areaY_ = 0, areaW_ = 0, areaH_ = 0; // the reference screen's whole pixels
    Vec2 output_;
    OwnedTexture frame_;                   // the frame drawn off-screen while a blur is shown
    std::vector<OwnedTexture> blurLevels_; // halvings of the frame
    bool offscreen_ = false;
    SDL_Texture* target_ = nullptr; // what this frame draws on: the output itself, or frame_
    bool backgroundPending_ = false;
    bool software_ = false;
    const Node* keepMark_ = nullptr;
    const Node* hideMark_ = nullptr;
    float hideAboveY_ = 0;
    std::unique_ptr<KeptFrames> kept_;
    const Node* resumeAt_ = nullptr;    // where drawing resumes after putting back a kept picture
    const Node* keepLayerAt_ = nullptr; // where this frame keeps a layer start
    std::uint64_t hash_ = 0;            // of what this frame has drawn (or would draw) so far
    Phase phase_ = Phase::Draw;
    bool markReached_ = false; // in this root's hashing
    bool markPassed_ = false;  // in this frame
    bool saveAtMark_ = false;
    FrameStats stats_;
    bool recordDrawn_ = false;
    std::vector<DrawnText> drawnTexts_;
    std::vector<DrawnPicture> drawnPictures_;
    std::vector<const Node*> order_; // children being visited, a range per tree level
};

} // namespace sl
