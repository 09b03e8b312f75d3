#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace sl {

class Node;

// The pictures the software renderer keeps of what a frame draws before its keepBelow node (the
// mark), and which of them a frame puts back or keeps anew. What is drawn is known by its hash.
//
// The whole part is kept as it stood at the mark and put back while its hash is the same. A part
// that changed in the frame before too is moving (a ground layer playing out): keeping it would copy
// every pixel for a picture no later frame puts back, so it is kept once it stands still. Meanwhile
// the frame is kept as it stood at the start of the last of the mark's lower siblings (the layers
// below it) before which nothing changed since the frame before, and put back while what comes
// before that layer is the same: the layers below the changing one are not drawn again and again.
class KeptFrames final {
  public:
    struct Plan {
        SDL_Texture* putBack = nullptr; // a picture of the whole frame to put back first
        const Node* resumeAt = nullptr; // where drawing starts after it: the mark or a layer
        bool keepAtMark = false;
        const Node* keepAt = nullptr; // the layer at whose start the frame is kept
    };

    explicit KeptFrames(SDL_Renderer* renderer);
    ~KeptFrames();
    KeptFrames(const KeptFrames&) = delete;
    KeptFrames& operator=(const KeptFrames&) = delete;

    // While hashing up to the mark: every node reached and the hash of what was drawn before it.
    void beginHash(const Node& mark);
    void reach(const Node& node, std::uint64_t hash);
    // At the mark, with the hash of all drawn before it: what this frame puts back and keeps.
    Plan plan(std::uint64_t hash);
    // Keeps the frame as it stands on the render target (width × height) at the mark, or at the
    // planned layer start.
    void keepAtMark(int width, int height);
    void keepAtLayer(int width, int height);
    // The planned layer start was never reached: its picture is let go.
    void missLayer();

  private:
    struct Kept {
        struct Destroy {
            void operator()(SDL_Texture* texture) const;
        };
        std::unique_ptr<SDL_Texture, Destroy> texture;
        std::uint64_t hash = 0;
        const Node* at = nullptr; // the layer, for a kept layer start
    };
    struct LayerStart {
        const Node* node;
        std::uint64_t hash;
    };

    void keep(Kept& kept, int width, int height);
    // The layer to keep the frame at, among those drawn from `from` on; nullptr for none.
    const LayerStart* layerToKeep(std::size_t from) const;

    SDL_Renderer* renderer_;
    Kept mark_;
    Kept layer_;
    const Node* markParent_ = nullptr;
    std::vector<LayerStart> starts_, lastStarts_; // this frame's and the last one's
    std::uint64_t lastHash_ = 0;                  // of what the last frame drew up to the mark
    bool lastChanged_ = false;
};

} // namespace sl
