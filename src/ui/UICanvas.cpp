/*
 * Builds, hit-tests and tears down one screen's tree of interface nodes. The elements sit beside
 * the tree in elements_, keyed by node address, so building and destroying must keep the two in
 * step. A finger event goes from handleInput through screenToCanvas to pick, where visit finds the
 * topmost taker and pressable climbs from it to a button. The press is kept in pressed_ until the
 * release.
 */
#include "ui/UICanvas.h"

#include "platform/Input.h"
#include "ui/CanvasWatcher.h"
#include "ui/UITemplate.h"

#include <algorithm>
#include <utility>

namespace sl {

UICanvas::UICanvas(std::string name) : root_(std::make_unique<Node>(std::move(name))) {
    root_->space = NodeSpace::Canvas;
    add<RectTransform>(*root_).sizeDelta = kReferenceSize;
}

UICanvas::~UICanvas() {
    // Copied: a watcher may unwatch while it is told.
    const auto watchers = watchers_;
    for (auto* watcher : watchers)
        watcher->canvasGone(*this);
    // Elements hold references to their nodes, so they go before the tree.
    elements_.clear();
    root_.reset();
}

Node& UICanvas::instantiate(const UITemplate& layout, Node& parent) {
    return build(layout.root(), parent);
}

Node& UICanvas::build(const UITemplateNode& from, Node& parent) {
    Node& node = parent.createChild(from.name);
    node.position = from.position;
    node.scale = from.scale;
    node.rotation = from.rotation;
    node.alpha = from.alpha;
    node.visible = from.visible;
    node.sortingOrder = from.order;
    add<RectTransform>(node).sizeDelta = from.size;
    if (from.image) {
        auto& image = add<Image>(node);
        image.setSprite(from.image->sprite);
        image.raycastTarget = from.image->raycastTarget;
    }
    if (from.text) {
        auto& text = add<Text>(node);
        text.key = from.text->key;
        // A key wins over the literal text and is itself stored as the text.
        text.setText(from.text->key.empty() ? from.text->text : from.text->key);
        if (from.text->size)
            text.setFontSize(*from.text->size);
        if (from.text->color)
            text.setColor(*from.text->color);
    }
    if (from.button) {
        auto& button = add<Button>(node);
        button.interactable = from.button->interactable;
        button.pressedPicture = from.button->pressed;
    }
    if (from.group) {
        auto& group = add<CanvasGroup>(node);
        group.setAlpha(from.group->alpha);
        group.interactable = from.group->interactable;
        group.blocksRaycasts = from.group->blocksRaycasts;
    }
    for (const auto& child : from.children)
        build(child, node);
    return node;
}

Node& UICanvas::createChild(Node& parent, std::string name, Vec2 size) {
    Node& node = parent.createChild(std::move(name));
    add<RectTransform>(node).sizeDelta = size;
    return node;
}

void UICanvas::destroy(Node& node) {
    if (&node == root_.get() || !node.parent())
        return;
    // Must come first: it walks the children, and an entry left behind could be taken for that of
    // a new node at the same address.
    forget(node);
    node.parent()->destroyChild(node);
}

void UICanvas::forget(const Node& subtree) {
    if (pressed_ == &subtree) {
        pressed_ = nullptr;
        showsPressed_ = false;
    }
    elements_.erase(&subtree);
    for (const auto& child : subtree.children())
        forget(*child);
}

UICanvas::Hit UICanvas::pick(Vec2 canvasPoint) const {
    Hit hit;
    if (visit(*root_, canvasPoint, hit))
        hit.button = pressable(*hit.target);
    return hit;
}

// Walks in reverse drawing order (the last drawn first): children above their parent, and among
// siblings the higher order, then the later child, above.
bool UICanvas::visit(const Node& node, Vec2 point, Hit& hit) const {
    // A hidden node takes its whole subtree out of the search, as does a group that does not block
    // raycasts.
    if (!node.visible)
        return false;
    const auto* group = get<CanvasGroup>(node);
    if (group && !group->blocksRaycasts)
        return false;
    std::vector<const Node*> children;
    children.reserve(node.children().size());
    for (const auto& child : node.children())
        children.push_back(child.get());
    // Siblings with orders 0, 1, 0 sort to first, third, second, so the reverse walk tries the
    // second, then the third, then the first.
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* a, const Node* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (visit(**it, point, hit))
            return true;
    }
    const auto* image = get<Image>(node);
    const bool takesTaps = (image && image->raycastTarget) || get<Button>(node);
    const auto* rect = get<RectTransform>(node);
    if (&node != root_.get() && takesTaps && rect && rect->contains(point)) {
        hit.target = const_cast<Node*>(&node);
        return true;
    }
    return false;
}

Button* UICanvas::pressable(const Node& target) const {
    Button* button = nullptr;
    // Stops at the nearest button even if it is disabled, so the tap is not handed to another
    // button further up.
    for (const Node* at = &target; at && !button; at = at->parent())
        button = get<Button>(*at);
    if (!button || !button->interactable)
        return nullptr;
    // Starts at the button, so a group between the target and the button has no say.
    for (const Node* at = &button->node(); at; at = at->parent()) {
        if (const auto* group = get<CanvasGroup>(*at); group && !group->interactable)
            return nullptr;
    }
    return button;
}

bool UICanvas::handleInput(const Input& input, Vec2 screenSize) {
    // A finger that is merely held or absent is not hit-tested and counts as not taken.
    if (!input.wasFingerPressed() && !input.wasFingerReleased())
        return false;
    const Hit hit = pick(screenToCanvas({input.x(), input.y()}, screenSize));
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still clicks.
    if (input.wasFingerPressed()) {
        releaseHeld();
        pressed_ = hit.button ? &hit.button->node() : nullptr;
        if (hit.button && !hit.button->pressedPicture.empty()) {
            restoredPicture_ = std::exchange(pressed_->picture, hit.button->pressedPicture);
            showsPressed_ = true;
        }
    }
    if (input.wasFingerReleased()) {
        releaseHeld();
        // Cleared before the click, whose handler may destroy nodes; afterwards only the local hit
        // is compared with null.
        Node* pressed = std::exchange(pressed_, nullptr);
        // The button is taken from this frame's pick, so it is alive even if the pressed one died.
        if (hit.button && &hit.button->node() == pressed)
            hit.button->click();
    }
    return hit.target != nullptr;
}

void UICanvas::releaseHeld() {
    if (pressed_ && std::exchange(showsPressed_, false))
        pressed_->picture = std::move(restoredPicture_);
}

Vec2 UICanvas::screenToCanvas(Vec2 screen, Vec2 screenSize) {
    // A 1080 × 2400 window gives min(2, 2.5) = 2, so its top centre (540, 0) maps to (0, 600),
    // above the canvas edge at 480.
    const float scale = std::min(screenSize.x / kReferenceSize.x, screenSize.y / kReferenceSize.y);
    // An empty window yields the canvas centre instead of a division by zero.
    if (scale <= 0)
        return {};
    return {(screen.x - screenSize.x / 2) / scale, (screenSize.y / 2 - screen.y) / scale};
}

void UICanvas::watch(CanvasWatcher& watcher) {
    // Adding a watcher twice has no effect, so it is told once.
    if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end())
        watchers_.push_back(&watcher);
}

void UICanvas::unwatch(CanvasWatcher& watcher) {
    std::erase(watchers_, &watcher);
}

} // namespace sl
