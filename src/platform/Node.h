#pragma once

#include "platform/Colour.h"
#include "platform/Geometry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class ClipPlayer;
class TweenRunner;

// Which space a tree of nodes lives in: the board's world (board units, y up) or a panel's canvas
// (pixels). Only the root's tag counts.
enum class NodeSpace { World, Canvas };

// A display object: where something is drawn and what it shows. It holds no game rules; records such
// as a piece's state live elsewhere and only move their node. A node owns its children; destroying a
// node destroys its subtree, ends its tweens without callbacks and stops a clip playing on it.
class Node final {
  public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Placement relative to the parent.
    Vec3 position;
    Vec2 scale{1, 1};
    float rotation = 0; // degrees, counter-clockwise
    float alpha = 1;
    bool visible = true;
    int sortingOrder = 0; // siblings draw in ascending order, equal orders in child order

    // What it shows: a picture by name, a text, or neither (a pure group).
    std::string picture;
    std::string text;
    Colour textColour;
    float textSize = 32;
    // A text with a box keeps to it, set no smaller than this (0: TextFit's share of textSize).
    float textLeastSize = 0;

    // The clip a ClipPlayer shows on this node ("Figure/clip") and how far it has run (0..1).
    std::string clip;
    float clipProgress = 0;

    NodeSpace space = NodeSpace::World;

    const std::string& name() const { return name_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    Node& addChild(std::unique_ptr<Node> child);
    Node& createChild(std::string name = {});
    // Hands a child's subtree back to the caller; nullptr when it is not a child of this node.
    std::unique_ptr<Node> detachChild(Node& child);
    void destroyChild(Node& child);
    // Moves this node (which must have a parent) under another node, optionally keeping its place on
    // screen. Moving a node under its own subtree is refused (returns false).
    bool moveUnder(Node& newParent, bool keepWorldPosition);

    Node* findChild(std::string_view name) const;
    // A descendant by a path of names separated by '/' ("Panel/Pay_Btn/tIgold").
    Node* find(std::string_view path) const;

    const Node& root() const;
    NodeSpace rootSpace() const { return root().space; }

    Affine localMatrix() const { return Affine::of(position, scale, rotation); }
    Affine worldMatrix() const;
    Vec3 worldPosition() const;
    // A point given in world (or canvas) coordinates, expressed in this node's local space.
    Vec3 worldToLocal(Vec3 world) const;
    float worldAlpha() const;
    // Visible itself and in every ancestor.
    bool shown() const;

    // True while at least one tween moves this node.
    bool tweening() const { return tweenCount_ > 0; }

  private:
    friend class TweenRunner;
    friend class ClipPlayer;

    bool isAncestorOf(const Node& other) const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    TweenRunner* tweenRunner_ = nullptr;
    std::size_t tweenCount_ = 0;
    ClipPlayer* clipPlayer_ = nullptr;
};

} // namespace sl
