/*
 * Walks trees of nodes depth first, multiplying placement and alpha from parent to child, and
 * turns each picture or text into a textured quad on an SDL renderer. beginFrame settles the
 * output area, clip and render target that the later steps share, draw then runs once per tree,
 * and endFrame copies an off-screen frame to the output. With the software renderer and a
 * keepBelow node, draw walks the tree first to hash what would be drawn, then again to draw it or
 * to resume after a kept copy. The background fill stays pending until something needs it, so code
 * that draws on or reads the frame has to settle it first.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/Node.h"
#include "platform/TextFit.h"
#include "platform/sdl/ClipPose.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/KeptFrames.h"
#include "platform/sdl/PicturePlacement.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlTexts.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace sl {
namespace {

// FNV-1a over the bytes of what is drawn, to tell whether a part of the frame changed.
void mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001B3ull;
    }
}

// Hashes the raw bytes of the value, so a pointer counts by its address and any padding inside a
// struct would count too.
template <class T>
void mix(std::uint64_t& hash, const T& value) {
    mix(hash, &value, sizeof value);
}

// The length goes in first, so that neighbouring strings cannot run together: "ab" then "c" hashes
// differently from "a" then "bc".
void mix(std::uint64_t& hash, const std::string& text) {
    mix(hash, text.size());
    mix(hash, text.data(), text.size());
}

// An edge of a picture to a whole pixel. Neighbouring pictures meet at the same point worked out two
// ways, so a meeting point on a half pixel can land a hair either side of it; both sides take the
// same pixel here, which leaves no seam of background between cells.
int snapEdge(float at) {
    constexpr float kHair = 1.0f / 64;
    // The step up comes at 1/64 past the half: 10.49 and 10.51 both give 10, while 10.52 gives 11.
    return static_cast<int>(std::floor(at + 0.5f - kHair));
}

// The output area a rectangle of a node covers: all four corners count, so a turned one is covered
// whole.
SdlRenderer::Area areaOf(const Affine& toOutput, Vec2 from, Vec2 to) {
    const Vec3 first = toOutput.apply({from.x, from.y, 0});
    SdlRenderer::Area area{first.x, first.y, first.x, first.y};
    for (const Vec2 corner : {Vec2{to.x, from.y}, to, Vec2{from.x, to.y}}) {
        const Vec3 at = toOutput.apply({corner.x, corner.y, 0});
        area = {std::min(area.left, at.x), std::min(area.top, at.y), std::max(area.right, at.x),
                std::max(area.bottom, at.y)};
    }
    return area;
}

// Values outside 0 to 1 are clamped before scaling, so the cast cannot wrap round; 0.5 becomes
// 128.
Uint8 toByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

// Space units to output pixels: the camera (world) or the canvas placement, then the letterbox.
Affine spaceToOutput(NodeSpace space, const Camera& camera, const Letterbox& box) {
    Affine toScreen;
    if (space == NodeSpace::World) {
        const float ppu = camera.pixelsPerUnit();
        const Vec2 origin = camera.worldToScreen({0, 0, 0});
        toScreen = {ppu, 0, 0, -ppu, origin.x, origin.y, 0};
    } else {
        const float k = camera.canvasScale();
        const Vec2 origin = camera.canvasToScreen({0, 0});
        toScreen = {k, 0, 0, -k, origin.x, origin.y, 0};
    }
    const float s = box.scale();
    const Affine toOutput{s, 0, 0, s, box.offset().x, box.offset().y, 0};
    return toOutput * toScreen;
}

} // namespace

void SdlRenderer::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// The SDL renderer is borrowed, never destroyed here, and has to outlive this object, because the
// textures held here belong to it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, PictureSource pictures, std::shared_ptr<FontBook> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)),
      pictures_(std::make_unique<SdlPictures>(renderer, std::move(pictures))),
      kept_(std::make_unique<KeptFrames>(renderer)) {
    if (fonts_)
        texts_ = std::make_unique<SdlTexts>(renderer, *fonts_);
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer it is treated as not software, which turns off both kept
    // frames and whole-pixel drawing.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Puts SDL's clip back to the one the fields describe. It has to follow a step that lifts the clip
// or switches the render target, or later drawing could spill onto the bars.
void SdlRenderer::restoreClip() {
    const SDL_Rect clip{clipX_, clipY_, clipW_, clipH_};
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Defined here because the unique_ptr members need the complete KeptFrames and SdlTexts types,
// which the header only declares.
SdlRenderer::~SdlRenderer() = default;

const std::set<std::string, std::less<>>& SdlRenderer::missingPictures() const {
    return pictures_->missing();
}

void SdlRenderer::blurBehind(const Node& node, float radius) {
    if (radius > 0)
        blurs_[&node] = radius;
    else
        blurs_.erase(&node);
}

// Returns the slot's texture, made anew only when it is absent or of another size. The slot keeps
// ownership, so the pointer holds only until the next rebuild; null means the texture could not be
// created. Without blending, a copy from such a texture replaces what is under it, and the linear
// filter is what blurFrame relies on for its averaging.
SDL_Texture* SdlRenderer::targetTexture(OwnedTexture& slot, int width, int height) {
    int w = 0, h = 0;
    if (slot)
        SDL_QueryTexture(slot.get(), nullptr, nullptr, &w, &h);
    if (!slot || w != width || h != height) {
        slot.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (slot) {
            SDL_SetTextureScaleMode(slot.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_NONE);
        }
    }
    return slot.get();
}

void SdlRenderer::beginFrame() {
    stats_ = {};
    drawnTexts_.clear();
    drawnPictures_.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    output_ = {static_cast<float>(w), static_cast<float>(h)};
    letterbox_ = Letterbox(Camera::kReferenceSize, output_);
    const Vec2 at = letterbox_.offset(), size = letterbox_.fitted();
    // The edges round outwards so that a partly covered pixel belongs to the screen and not to a
    // bar: an offset of 10.4 with a width of 300 gives left 10, right 311 and width 301.
    clipX_ = static_cast<int>(std::floor(at.x));
    clipY_ = static_cast<int>(std::floor(at.y));
    clipW_ = static_cast<int>(std::ceil(at.x + size.x)) - clipX_;
    clipH_ = static_cast<int>(std::ceil(at.y + size.y)) - clipY_;
    // The area stays fixed for the whole frame, while the clip may be narrowed for a subtree;
    // coversArea compares the two.
    areaX_ = clipX_;
    areaY_ = clipY_;
    areaW_ = clipW_;
    areaH_ = clipH_;

    // A frame that may blur part of itself is drawn off-screen, where it can be read back cheaply;
    // any other is drawn straight on the output, which saves copying every pixel once more.
    offscreen_ = !blurs_.empty() && targetTexture(frame_, w, h) != nullptr;
    target_ = offscreen_ ? frame_.get() : nullptr;
    // Starting as passed switches the hashing off for the whole frame, so that draw takes its
    // short way out.
    markPassed_ = !(software_ && keepMark_);
    hash_ = 0xCBF29CE484222325ull;
    // The output size and both colours affect the pixels without belonging to a node, so they
    // enter the hash first; changing one of them gives the frame another hash.
    mix(hash_, w);
    mix(hash_, h);
    mix(hash_, bars);
    mix(hash_, background);
    SDL_SetRenderTarget(renderer_, target_);
    fillBars(w, h);
    backgroundPending_ = true;
    restoreClip();
}

// Fills what lies outside the area with up to four bands and drops the empty ones. In an output
// 1000 wide and 1600 high with an area 900 wide at x 50, only the left band (0 to 50) and the
// right one (950 to 1000) remain. It leaves the clip lifted, so beginFrame restores it afterwards.
void SdlRenderer::fillBars(int width, int height) {
    const int right = areaX_ + areaW_, bottom = areaY_ + areaH_;
    const SDL_Rect sides[4] = {{0, 0, width, areaY_},
                               {0, bottom, width, height - bottom},
                               {0, areaY_, areaX_, areaH_},
                               {right, areaY_, width - right, areaH_}};
    SDL_Rect bands[4];
    int count = 0;
    for (const SDL_Rect& side : sides)
        if (side.w > 0 && side.h > 0)
            bands[count++] = side;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (count > 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
        SDL_RenderFillRects(renderer_, bands, count);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::fillBackground() {
    if (!backgroundPending_)
        return;
    // The whole area is filled even while the clip is narrowed for a subtree, because this fill
    // happens at most once a frame and later nodes may draw outside that subtree's clip.
    backgroundPending_ = false;
    const SDL_Rect area{areaX_, areaY_, areaW_, areaH_};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    restoreClip();
}

bool SdlRenderer::coversArea(int x, int y, int w, int h) const {
    // While the clip is narrowed the copy reaches only part of the area.
    const bool wholeClip = clipX_ == areaX_ && clipY_ == areaY_ && clipW_ == areaW_ && clipH_ == areaH_;
    return wholeClip && x <= areaX_ && y <= areaY_ && x + w >= areaX_ + areaW_ && y + h >= areaY_ + areaH_;
}

// The hash is not reset between trees, so a tree drawn before the marked one counts towards the
// match as well. That is needed because the kept picture replaces the whole target, earlier trees
// included.
void SdlRenderer::draw(const Node& root, const Camera& camera) {
    const NodeSpace space = root.space;
    const Affine base = spaceToOutput(space, camera, letterbox_);
    phase_ = Phase::Draw;
    if (markPassed_) {
        visit(root, base, 1, space);
        return;
    }
    // First what this tree would draw up to the kept node, then either the kept picture and the
    // rest, or everything, keeping the picture on the way.
    phase_ = Phase::Hash;
    markReached_ = false;
    kept_->beginHash(*keepMark_);
    visit(root, base, 1, space);
    // The keepBelow node is not in this tree, or sits under a hidden or fully transparent node.
    // The tree is drawn as usual and the next one is searched.
    if (!markReached_) {
        phase_ = Phase::Draw;
        visit(root, base, 1, space);
        return;
    }
    markPassed_ = true;
    const KeptFrames::Plan plan = kept_->plan(hash_);
    phase_ = Phase::Draw;
    if (plan.putBack) {
        putBack(plan.putBack);
        phase_ = Phase::Skip;
        // Without a layer to resume at, everything before the keepBelow node comes from the kept
        // picture. With one, the walk starts drawing at that lower node and goes on through the
        // mark.
        resumeAt_ = plan.resumeAt ? plan.resumeAt : keepMark_;
        stats_.keptReused = !plan.resumeAt;
        stats_.keptLayerReused = plan.resumeAt != nullptr;
    }
    saveAtMark_ = plan.keepAtMark;
    keepLayerAt_ = plan.keepAt;
    visit(root, base, 1, space);
    // The one-time orders are cleared whether or not the walk reached their nodes, so none can
    // leak into the next tree. A layer order still standing means its node was never reached while
    // drawing, which KeptFrames is told.
    phase_ = Phase::Draw;
    saveAtMark_ = false;
    resumeAt_ = nullptr;
    if (keepLayerAt_)
        kept_->missLayer();
    keepLayerAt_ = nullptr;
}

void SdlRenderer::keep(bool atMark) {
    // The copy has to hold the background too, since putBack will not fill it again. The size
    // asked for is that of the off-screen frame when there is one, otherwise the output's.
    fillBackground();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (target_)
        SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
    if (atMark)
        kept_->keepAtMark(w, h);
    else
        kept_->keepAtLayer(w, h);
}

void SdlRenderer::putBack(SDL_Texture* kept) {
    // Every pixel comes back, the background's included.
    backgroundPending_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept, nullptr, nullptr);
    restoreClip();
}

bool SdlRenderer::atMark() {
    switch (phase_) {
    case Phase::Hash:
        // Stopping here leaves the keepBelow node and all that follows it out of the hash, so
        // changes there do not spoil the kept picture.
        markReached_ = true;
        return true;
    case Phase::Skip: // drawing resumes here
        return false;
    case Phase::Draw:
        if (saveAtMark_) {
            saveAtMark_ = false;
            keep(true);
        }
        return false;
    }
    return false;
}

// Mixes in what decides how a node looks. Anything further that drawPicture or drawText comes to
// read from a node belongs here as well, or a kept picture would be put back although the node had
// changed. The rectangle counts on a canvas because it stretches pictures and wraps text.
void SdlRenderer::hashNode(const Node& node, const Affine& toOutput, float alpha, NodeSpace space) {
    if (node.picture.empty() && node.text.empty())
        return;
    mix(hash_, &node);
    mix(hash_, toOutput);
    mix(hash_, alpha);
    mix(hash_, node.picture);
    mix(hash_, node.text);
    mix(hash_, node.textSize);
    mix(hash_, node.textLeastSize);
    mix(hash_, node.textColour);
    if (space == NodeSpace::Canvas && rectSize_)
        mix(hash_, rectSize_(node));
}

void SdlRenderer::endFrame() {
    fillBackground(); // a frame that drew nothing
    if (offscreen_) {
        // The output becomes the target again before the copy, and the clip is lifted so that the
        // bars in the off-screen frame come across too.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    }
    if (texts_)
        texts_->endFrame();
    pictures_->endFrame();
}

// Handles one node and its subtree in whichever phase is set. The visibility and alpha tests are
// the same in each phase, so drawing takes the path that hashing took. The mark tests come before
// them, which lets a hidden node still serve as the mark or as a place to resume.
void SdlRenderer::visit(const Node& node, const Affine& parentToOutput, float parentAlpha, NodeSpace space) {
    if (&node == keepMark_ && atMark())
        return;
    if (phase_ == Phase::Hash) {
        if (markReached_)
            return;
        // The hash at this moment covers everything before this node and nothing of the node
        // itself, which is what a picture kept at its start would show.
        kept_->reach(node, hash_);
    } else if (&node == resumeAt_) {
        resumeAt_ = nullptr;
        phase_ = Phase::Draw;
    }
    if (&node == keepLayerAt_ && phase_ == Phase::Draw) {
        keepLayerAt_ = nullptr;
        keep(false);
    }
    if (!node.visible)
        return;
    // The blur runs before the node draws, so it takes in only what is already on the frame. Its
    // radius is hashed because a kept picture contains the blurred result, and that is also why
    // the Skip phase does nothing here.
    if (offscreen_) {
        if (auto blur = blurs_.find(&node); blur != blurs_.end()) {
            if (phase_ == Phase::Draw)
                blurFrame(blur->second);
            else if (phase_ == Phase::Hash)
                mix(hash_, blur->second);
        }
    }
    float alpha = parentAlpha * node.alpha;
    Affine toOutput = parentToOutput * node.localMatrix();
    if (!node.clip.empty()) {
        const ClipPose pose = ClipPose::of(node.clip, node.clipProgress);
        if (!pose.identity()) {
            // The lift is given in cells, so it is scaled to the units of the space: on a canvas a
            // lift of 0.5 moves the node by 48. Multiplying on the right applies the pose in the
            // node's own space, and its children inherit it.
            const float cell = space == NodeSpace::World ? PicturePlacement::kCellUnits : 96.0f;
            toOutput = toOutput * Affine::of({0, pose.lift * cell, 0}, pose.scale, pose.rotation);
            alpha *= pose.alpha;
        }
    }
    if (alpha <= 0)
        return;
    // The clip is narrowed for the hideAbove node's subtree and put back when it is done.
    struct Narrowed {
        SdlRenderer* renderer = nullptr;
        int y = 0, h = 0;
        ~Narrowed() {
            if (renderer) {
                renderer->clipY_ = y;
                renderer->clipH_ = h;
                renderer->restoreClip();
            }
        }
    } narrowed;
    if (&node == hideMark_) {
        if (phase_ == Phase::Hash)
            mix(hash_, hideAboveY_);
        const int line = static_cast<int>(std::floor(letterbox_.toArea({0, hideAboveY_}).y));
        const int top = std::max(clipY_, line), bottom = clipY_ + clipH_;
        // The temporary assigned here runs the same destructor at the end of this statement, so
        // the clip fields must still hold their old values; the narrowing has to come after it.
        narrowed = {this, clipY_, clipH_};
        // The line can only shrink the clip, never below zero height. With a clip from 0 to 1600,
        // a line at 160 leaves 160 to 1600, and a line at 1700 leaves an empty clip at 1600.
        clipY_ = std::min(top, bottom);
        clipH_ = bottom - clipY_;
        restoreClip();
    }
    if (phase_ == Phase::Hash) {
        hashNode(node, toOutput, alpha, space);
    } else if (phase_ == Phase::Draw) {
        if (!node.picture.empty())
            drawPicture(node, toOutput, alpha, space);
        if (!node.text.empty() && texts_)
            drawText(node, toOutput, alpha, space);
    }

    const auto& children = node.children();
    if (children.empty())
        return;
    // All levels of the walk share order_ as a stack, which saves a new list per node. Each level
    // appends its children, visits that range and cuts the vector back to where it began.
    const std::size_t start = order_.size();
    bool sorted = true;
    for (const auto& child : children) {
        if (order_.size() > start && order_.back()->sortingOrder > child->sortingOrder)
            sorted = false;
        order_.push_back(child.get());
    }
    // Children already in order skip the sort: 0, 1, 1 stays as it is, while 0, 2, 1 is sorted.
    // The sort is stable so that equals keep their child order.
    if (!sorted)
        std::stable_sort(order_.begin() + static_cast<std::ptrdiff_t>(start), order_.end(),
                         [](const Node* a, const Node* b) { return a->sortingOrder < b->sortingOrder; });
    const std::size_t end = order_.size();
    // By index: visiting a child pushes its own children behind this range.
    for (std::size_t i = start; i < end; ++i)
        visit(*order_[i], toOutput, alpha, space);
    order_.resize(start);
}

// In the world a picture pixel has a fixed size; on a canvas the picture stretches to its
// rectangle, so a 100 × 100 picture in a 200 × 100 one gets ux 2 and uy 1. Without a usable
// rectangle one pixel is one canvas unit.
void SdlRenderer::drawPicture(const Node& node, const Affine& toOutput, float alpha, NodeSpace space) {
    SdlPictures::Picture* picture = pictures_->find(node.picture);
    if (!picture || !picture->texture)
        return;
    const Vec2 pivot = PicturePlacement::pivot(space, node.picture, picture->width, picture->height);
    float ux = 1, uy = 1;
    if (space == NodeSpace::World) {
        ux = uy = PicturePlacement::kWorldUnitsPerPixel;
    } else if (rectSize_) {
        const Vec2 rect = rectSize_(node);
        if (rect.x > 0 && rect.y > 0) {
            ux = rect.x / static_cast<float>(picture->width);
            uy = rect.y / static_cast<float>(picture->height);
            if (recordDrawn_)
                drawnPictures_.push_back(
                    {&node, areaOf(toOutput, {-rect.x / 2, -rect.y / 2}, {rect.x / 2, rect.y / 2})});
        }
    }
    // Picture pixels to the node's units, starting at the covered part the texture holds.
    const float left = static_cast<float>(picture->left), top = static_cast<float>(picture->top);
    // Pixel rows run down while node units run up, hence the negative y scale. With left 10, a
    // pivot at 50 and ux 2, the texture's left edge lands at -80.
    const Affine image{ux, 0, 0, -uy, (left - pivot.x) * ux, (pivot.y - top) * uy, 0};
    drawQuad(picture->texture, picture->textureWidth, picture->textureHeight, toOutput * image, alpha,
             picture);
    ++stats_.pictures;
}

void SdlRenderer::drawText(const Node& node, const Affine& toOutput, float alpha, NodeSpace space) {
    const float unitsPerTextPixel = space == NodeSpace::World ? PicturePlacement::kWorldUnitsPerPixel : 1.0f;
    // The length of the transformed x axis gives the scale whatever the node's rotation.
    const float outputPerUnit = std::hypot(toOutput.a, toOutput.b);
    const float outputPerTextPixel = outputPerUnit * unitsPerTextPixel;
    // Text is set at a whole pixel size near the one it appears at, which keeps it sharp: size 20
    // at 1.667 output pixels per text pixel asks for 33. Sizes that round to 0 are skipped, which
    // also keeps the divisions below from dividing by zero.
    const int pixelSize = static_cast<int>(std::lround(node.textSize * outputPerTextPixel));
    if (pixelSize < 1 || node.textSize <= 0)
        return;
    Vec2 rect;
    SdlTexts::Box box;
    if (space == NodeSpace::Canvas && rectSize_) {
        rect = rectSize_(node);
        if (rect.x > 0) {
            // The texture is drawn scaled by its size's rounding; the box is measured in its pixels.
            const float toTexture = static_cast<float>(pixelSize) / (node.textSize * outputPerTextPixel);
            box.width = static_cast<int>(std::floor(rect.x * outputPerUnit * toTexture));
            box.height = static_cast<int>(std::floor(std::max(rect.y, 0.0f) * outputPerUnit * toTexture));
            box.leastSize =
                std::max(1, static_cast<int>(std::lround(
                                TextFit::LeastSize(node.textSize, node.textLeastSize) * outputPerTextPixel)));
        }
    }
    const SdlTexts::Texture* text = texts_->find(node.text, pixelSize, node.textColour, box);
    if (!text)
        return;
    // Undoes the rounding of the size: 20 / 33 shrinks the texture so that it lands at exactly the
    // size asked for. It uses the size requested and not the fitted one, so text set smaller to
    // fit its box also appears smaller.
    const float f = node.textSize / static_cast<float>(pixelSize) * unitsPerTextPixel;
    const Affine image{
        f, 0, 0, -f, -static_cast<float>(text->width) / 2 * f, static_cast<float>(text->height) / 2 * f, 0};
    drawQuad(text->texture, text->width, text->height, toOutput * image, alpha * node.textColour.a / 255.0f);
    ++stats_.texts;
    if (recordDrawn_) {
        const float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
        DrawnText drawn{.node = &node,
                        .drawn = areaOf(toOutput * image, {0, 0}, {w, h}),
                        .hasBox = box.width > 0,
                        .pixelSize = pixelSize,
                        .fittedSize = text->pixelSize,
                        .cut = text->cut};
        if (drawn.hasBox)
            drawn.box = areaOf(toOutput, {-rect.x / 2, -rect.y / 2}, {rect.x / 2, rect.y / 2});
        drawnTexts_.push_back(drawn);
    }
}

// Places a texture by the cheapest route its transform allows: whole-pixel copy, fractional copy
// or two triangles. Quads outside the current clip, or thinner than a hundredth of a pixel, are
// culled before the background is settled, so they do not trigger its fill.
void SdlRenderer::drawQuad(SDL_Texture* texture, int width, int height, const Affine& q, float alpha,
                           SdlPictures::Picture* picture) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Vec3 corners[4] = {q.apply({0, 0, 0}), q.apply({w, 0, 0}), q.apply({w, h, 0}), q.apply({0, h, 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (x1 <= static_cast<float>(clipX_) || y1 <= static_cast<float>(clipY_) ||
        x0 >= static_cast<float>(clipX_ + clipW_) || y0 >= static_cast<float>(clipY_ + clipH_) ||
        x1 - x0 < 0.01f || y1 - y0 < 0.01f) {
        ++stats_.culled;
        return;
    }
    const Uint8 a = toByte(alpha);
    // The tolerance grows with the scale, so rounding left over from multiplying matrices does not
    // push an upright picture onto the triangle route.
    const float tolerance = 1e-4f * (std::abs(q.a) + std::abs(q.d));
    if (std::abs(q.b) <= tolerance && std::abs(q.c) <= tolerance) {
        // Upright (maybe mirrored): a plain copy, which the software renderer blits directly.
        int flip = SDL_FLIP_NONE;
        if (q.a < 0)
            flip |= SDL_FLIP_HORIZONTAL;
        if (q.d < 0)
            flip |= SDL_FLIP_VERTICAL;
        if (software_ && flip == SDL_FLIP_NONE) {
            // Whole pixels: a picture lands at one size wherever it stands, and that size is either its
            // own or one it keeps a copy of.
            const int left = snapEdge(x0), top = snapEdge(y0);
            const SDL_Rect dst{left, top, snapEdge(x1) - left, snapEdge(y1) - top};
            // A thin picture may vanish in the snapping: edges at 10.2 and 10.4 both become 10.
            if (dst.w <= 0 || dst.h <= 0) {
                ++stats_.culled;
                return;
            }
            SDL_Texture* source = texture;
            if ((dst.w != width || dst.h != height) && picture) {
                bool made = false;
                if (SDL_Texture* copy = pictures_->scaledCopy(*picture, dst.w, dst.h, made))
                    source = copy;
                if (made)
                    restoreClip();
            }
            // The alpha stays on the texture after the draw, and other nodes may share that
            // texture, so it is set again for each copy.
            SDL_SetTextureAlphaMod(source, a);
            // A fully covered picture drawn at full strength needs no blending at all.
            const bool plainCopy = picture && picture->opaque && a == 255;
            if (plainCopy && coversArea(dst.x, dst.y, dst.w, dst.h))
                backgroundPending_ = false;
            else
                fillBackground();
            if (plainCopy)
                SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, source, nullptr, &dst);
            // Blending is switched back on because the next use of this texture may be
            // translucent.
            if (plainCopy)
                SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
            return;
        }
        fillBackground();
        SDL_SetTextureAlphaMod(texture, a);
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Turned or sheared: two textured triangles carry any placement exactly.
    fillBackground();
    // Here the opacity travels in the vertex colours, so the texture's own alpha goes back to
    // full. The corners and uv entries run in the same order, and the two triangles share the
    // diagonal from corner 0 to corner 2.
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Color tint{255, 255, 255, a};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{corners[i].x, corners[i].y}, tint, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void SdlRenderer::blurFrame(float radius) {
    // Halving the picture with linear filtering averages each 2 × 2 block; doubling it back up level by
    // level with the same filtering smears it smoothly: a cheap, steady blur whose strength doubles per
    // level.
    fillBackground();
    // The radius picks the number of halvings: 8 gives 3, 2 or less gives 1, and 40 gives 5, the
    // most allowed. There is thus at least one level, which the loop back up and chain.front()
    // depend on.
    const int levels = std::clamp(static_cast<int>(std::lround(std::log2(std::max(radius, 2.0f)))), 1, 5);
    if (static_cast<int>(blurLevels_.size()) < levels)
        blurLevels_.resize(static_cast<std::size_t>(levels));
    std::vector<SDL_Texture*> chain;
    SDL_Texture* source = frame_.get();
    // Only the clipped part of the frame is read, so the colour of the bars does not bleed into
    // the blur. A 900 × 1600 clip with three levels shrinks to 450 × 800, 225 × 400 and 112 × 200.
    SDL_Rect from{clipX_, clipY_, clipW_, clipH_};
    for (int i = 0; i < levels; ++i) {
        const int w = std::max(1, clipW_ >> (i + 1)), h = std::max(1, clipH_ >> (i + 1));
        SDL_Texture* level = targetTexture(blurLevels_[static_cast<std::size_t>(i)], w, h);
        if (!level)
            return;
        SDL_SetRenderTarget(renderer_, level);
        SDL_RenderCopy(renderer_, source, &from, nullptr);
        chain.push_back(level);
        source = level;
        from = {0, 0, w, h};
    }
    // Each smaller level overwrites the next larger one, until the first level holds the finished
    // blur at half size; the last copy stretches it back over the clip.
    for (std::size_t i = chain.size() - 1; i > 0; --i) {
        SDL_SetRenderTarget(renderer_, chain[i - 1]);
        SDL_RenderCopy(renderer_, chain[i], nullptr, nullptr);
    }
    SDL_SetRenderTarget(renderer_, target_);
    restoreClip();
    const SDL_Rect clip{clipX_, clipY_, clipW_, clipH_};
    SDL_RenderCopy(renderer_, chain.front(), nullptr, &clip);
    ++stats_.blurs;
}

} // namespace sl
