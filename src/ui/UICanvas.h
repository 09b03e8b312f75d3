#pragma once

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sl {

class CanvasWatcher;
class Input;

// Behaviour that lives on one canvas node and dies with it (a self-removing notice, a toast).
class NodeBehaviour {
  public:
    virtual ~NodeBehaviour() = default;
};
class UITemplate;
struct UITemplateNode;

// One screen's interface layer: a tree of nodes in canvas pixels (540 × 960 reference, origin at the
// centre, y up) and the interface elements on those nodes. The elements live here, keyed by node,
// so every node carrying one must be created and destroyed through the canvas (instantiate, add,
// destroy); destroying the canvas destroys everything on it after telling its watchers.
//
// Taps: the topmost shown node under the finger that takes taps (a picture that is a raycast target,
// or a button) gets the press; the nearest button at or above it is pressed, unless it or an
// enclosing group is not interactable. A tap is a press and a release on the same button.
class UICanvas final {
  public:
    static constexpr Vec2 kReferenceSize{540, 960};

    explicit UICanvas(std::string name = "Canvas");
    ~UICanvas();
    UICanvas(const UICanvas&) = delete;
    UICanvas& operator=(const UICanvas&) = delete;

    Node& root() const { return *root_; }
    Vec2 size() const { return kReferenceSize; }

    // Builds a template's nodes and elements under a node of this canvas; returns the new subtree.
    Node& instantiate(const UITemplate& layout, Node& parent);
    // A plain child with a rectangle, for nodes the code builds.
    Node& createChild(Node& parent, std::string name, Vec2 size = {});
    // Destroys a node of this canvas with its subtree and forgets their elements and behaviours.
    // The root stays.
    void destroy(Node& node);

    // Gives a node a behaviour that is destroyed with the node (or with the canvas).
    template <class Behaviour, class... Args>
    Behaviour& attach(Node& node, Args&&... args) {
        auto owned = std::make_unique<Behaviour>(std::forward<Args>(args)...);
        Behaviour& made = *owned;
        elements_[&node].behaviours.push_back(std::move(owned));
        return made;
    }

    // The element of a kind on a node, or nullptr.
    template <class Element>
    Element* get(const Node& node) const;
    // Adds an element of a kind to a node of this canvas (or returns the one it has).
    template <class Element>
    Element& add(Node& node);

    struct Hit {
        Node* target = nullptr;   // what took the finger, or nullptr when it fell through
        Button* button = nullptr; // the button it presses, or nullptr when none or not interactable
    };
    Hit pick(Vec2 canvasPoint) const;

    // Follows the finger of this frame: returns true when the canvas took the press or release
    // (something on it lay under the finger), so the board below must not read that finger.
    bool handleInput(const Input& input, Vec2 screenSize = kReferenceSize);
    // Window pixels (origin top left, y down) to canvas pixels, with the canvas letterboxed into the
    // window at the largest scale that fits.
    static Vec2 screenToCanvas(Vec2 screen, Vec2 screenSize);

    void watch(CanvasWatcher& watcher);
    void unwatch(CanvasWatcher& watcher);

  private:
    struct Elements {
        std::unique_ptr<RectTransform> rect;
        std::unique_ptr<Image> image;
        std::unique_ptr<Text> text;
        std::unique_ptr<Button> button;
        std::unique_ptr<CanvasGroup> group;
        std::vector<std::unique_ptr<NodeBehaviour>> behaviours;
    };

    Node& build(const UITemplateNode& from, Node& parent);
    void forget(const Node& subtree);
    bool visit(const Node& node, Vec2 point, Hit& hit) const;
    Button* pressable(const Node& target) const;
    // Gives the held button its own picture back.
    void releaseHeld();

    std::unique_ptr<Node> root_;
    std::unordered_map<const Node*, Elements> elements_;
    std::vector<CanvasWatcher*> watchers_;
    Node* pressed_ = nullptr;   // the button node under the press, until the release
    bool showsPressed_ = false; // the pressed button shows its pressed picture
    std::string restoredPicture_;
};

template <class Element>
Element* UICanvas::get(const Node& node) const {
    auto found = elements_.find(&node);
    if (found == elements_.end())
        return nullptr;
    const Elements& e = found->second;
    if constexpr (std::is_same_v<Element, RectTransform>)
        return e.rect.get();
    else if constexpr (std::is_same_v<Element, Image>)
        return e.image.get();
    else if constexpr (std::is_same_v<Element, Text>)
        return e.text.get();
    else if constexpr (std::is_same_v<Element, Button>)
        return e.button.get();
    else
        return e.group.get();
}

template <class Element>
Element& UICanvas::add(Node& node) {
    Elements& e = elements_[&node];
    auto make = [&node](auto& slot) -> auto& {
        using Held = typename std::remove_reference_t<decltype(slot)>::element_type;
        if (!slot)
            slot = std::make_unique<Held>(node);
        return *slot;
    };
    if constexpr (std::is_same_v<Element, RectTransform>)
        return make(e.rect);
    else if constexpr (std::is_same_v<Element, Image>)
        return make(e.image);
    else if constexpr (std::is_same_v<Element, Text>)
        return make(e.text);
    else if constexpr (std::is_same_v<Element, Button>)
        return make(e.button);
    else
        return make(e.group);
}

} // namespace sl
