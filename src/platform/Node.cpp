/*
 * Keeps a tree in which a parent owns its children and a child holds a plain pointer back. World
 * placement, alpha and visibility are not cached: a query walks up the parents, so a change to a
 * node shows at once in its subtree, at a cost that grows with depth.
 */
#include "platform/Node.h"

#include "platform/ClipPlayer.h"
#include "platform/TweenRunner.h"

#include <algorithm>

namespace sl {

Node::Node(std::string name) : name_(std::move(name)) {}

// The runner and the player are told while the node is still whole; children_ is destroyed after
// this body, so a parent signs off before its children do.
Node::~Node() {
    if (tweenRunner_ && tweenCount_ > 0)
        tweenRunner_->forgetNode(*this);
    if (clipPlayer_)
        clipPlayer_->nodeDestroyed();
}

// The child must not be null. The returned reference survives later additions, since a growing
// list moves only the pointers.
Node& Node::addChild(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

Node& Node::createChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::detachChild(Node& child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
    if (found == children_.end())
        return nullptr;
    auto owned = std::move(*found);
    children_.erase(found);
    owned->parent_ = nullptr;
    return owned;
}

void Node::destroyChild(Node& child) {
    // Taken out of the list first, so the subtree's teardown never sees a half-erased sibling list.
    auto owned = detachChild(child);
    owned.reset();
}

bool Node::moveUnder(Node& newParent, bool keepWorldPosition) {
    // A root has no owner to take it from, and moving a node under itself or a descendant would
    // cut a loop off from the tree.
    if (!parent_ || &newParent == this || isAncestorOf(newParent))
        return false;
    // Read before detaching, which clears parent_ and with it the old world placement.
    const Vec3 world = worldPosition();
    auto owned = parent_->detachChild(*this);
    Node& moved = newParent.addChild(std::move(owned));
    // Only the position is converted; scale, rotation and alpha stay relative, so the node can
    // look different under the new parent.
    if (keepWorldPosition)
        moved.position = newParent.worldToLocal(world);
    return true;
}

// Looks at direct children only; among equal names the first in child order wins.
Node* Node::findChild(std::string_view name) const {
    // Compared letter by letter: the names are short and mostly differ in length or first letter, and
    // a loop without calls needs no registers saved.
    for (const auto& child : children_) {
        const std::string& own = child->name_;
        if (own.size() != name.size())
            continue;
        std::size_t at = 0;
        while (at < name.size() && own[at] == name[at])
            ++at;
        if (at == name.size())
            return child.get();
    }
    return nullptr;
}

// An empty path gives this node, and a trailing slash is harmless: "A/" finds the same node as
// "A". In "A//B" the middle step looks for a child with an empty name.
Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        at = at->findChild(path.substr(0, slash));
        if (!at)
            return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

const Node& Node::root() const {
    const Node* at = this;
    while (at->parent_)
        at = at->parent_;
    return *at;
}

Affine Node::worldMatrix() const {
    const Affine local = localMatrix();
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Node::worldPosition() const {
    // The position is already in the parent's space, so the node's own scale and rotation play no
    // part.
    return parent_ ? parent_->worldMatrix().apply(position) : position;
}

Vec3 Node::worldToLocal(Vec3 world) const {
    return worldMatrix().inverse().apply(world);
}

float Node::worldAlpha() const {
    return parent_ ? parent_->worldAlpha() * alpha : alpha;
}

bool Node::shown() const {
    for (const Node* at = this; at; at = at->parent_) {
        if (!at->visible)
            return false;
    }
    return true;
}

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* at = other.parent_; at; at = at->parent_) {
        if (at == this)
            return true;
    }
    return false;
}

} // namespace sl
