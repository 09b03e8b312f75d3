/*
 * Decides from hashes which stored picture of the frame can replace drawing, and reads new ones
 * back from the renderer. A frame calls beginHash, then reach for the nodes it passes, then plan
 * at the mark, and afterwards carries out the plan with keepAtMark, keepAtLayer or missLayer. plan
 * notes the new hashes before the pictures are read, so skipping that last step would leave an old
 * picture under a new hash.
 */
#include "platform/sdl/KeptFrames.h"

#include "platform/Node.h"

#include <SDL.h>

namespace sl {

void KeptFrames::Kept::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

KeptFrames::KeptFrames(SDL_Renderer* renderer) : renderer_(renderer) {}

KeptFrames::~KeptFrames() = default;

void KeptFrames::beginHash(const Node& mark) {
    markParent_ = mark.parent();
    starts_.clear();
}

void KeptFrames::reach(const Node& node, std::uint64_t hash) {
    // Only the mark's siblings count as layer starts; a mark without a parent has none.
    if (markParent_ && node.parent() == markParent_)
        starts_.push_back({&node, hash});
}

KeptFrames::Plan KeptFrames::plan(std::uint64_t hash) {
    const bool changed = hash != lastHash_;
    // For the hashes A, A, B, C, C the first B is a single change and is kept, the first C is
    // moving and is not, and the second C stands still and is kept.
    const bool moving = changed && lastChanged_;
    lastHash_ = hash;
    lastChanged_ = changed;
    Plan plan;
    if (mark_.texture && hash == mark_.hash) {
        plan.putBack = mark_.texture.get();
        // Swapped on this path too, so the next frame compares its layers with this frame's.
        lastStarts_.swap(starts_);
        return plan; // resumes at the mark
    }
    plan.keepAtMark = !moving;
    if (plan.keepAtMark)
        mark_.hash = hash;
    std::size_t from = 0;
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        if (layer_.texture && starts_[i].node == layer_.at && starts_[i].hash == layer_.hash) {
            plan.putBack = layer_.texture.get();
            plan.resumeAt = layer_.at;
            // Layers below the one put back are not drawn this frame, so nothing can be kept at
            // them.
            from = i;
            break;
        }
    }
    if (moving) {
        if (const LayerStart* start = layerToKeep(from);
            start && (start->node != layer_.at || start->hash != layer_.hash)) {
            plan.keepAt = start->node;
            layer_.at = start->node;
            layer_.hash = start->hash;
        }
    }
    lastStarts_.swap(starts_);
    return plan;
}

const KeptFrames::LayerStart* KeptFrames::layerToKeep(std::size_t from) const {
    // Searched from the top down, since a later start saves more drawing. The hash covers what
    // comes before a layer, so when the second of three layers changes, its own start still
    // matches and is chosen, while the third no longer does.
    for (std::size_t i = starts_.size(); i-- > from;) {
        if (i < lastStarts_.size() && starts_[i].node == lastStarts_[i].node &&
            starts_[i].hash == lastStarts_[i].hash)
            return &starts_[i];
    }
    return nullptr;
}

void KeptFrames::keepAtMark(int width, int height) {
    keep(mark_, width, height);
}

void KeptFrames::keepAtLayer(int width, int height) {
    keep(layer_, width, height);
}

void KeptFrames::missLayer() {
    layer_.texture.reset();
}

void KeptFrames::keep(Kept& kept, int width, int height) {
    int w = 0, h = 0;
    if (kept.texture)
        SDL_QueryTexture(kept.texture.get(), nullptr, nullptr, &w, &h);
    if (!kept.texture || w != width || h != height) {
        kept.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             width, height));
        // Without blending the picture replaces what is on the target, whatever its alpha.
        if (kept.texture)
            SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_NONE);
    }
    // Read straight into the texture's memory: one copy of the frame, wherever it is drawn.
    void* pixels = nullptr;
    int pitch = 0;
    bool read = kept.texture && SDL_LockTexture(kept.texture.get(), nullptr, &pixels, &pitch) == 0;
    if (read) {
        read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
        SDL_UnlockTexture(kept.texture.get());
    }
    // A failed read drops the texture, and plan puts back only pictures that have one.
    if (!read)
        kept.texture.reset();
}

} // namespace sl
