#pragma once

#include "platform/Colour.h"
#include "platform/Geometry.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sl {

// A display template: the layout of a panel, screen or helper display as a tree of named children,
// read from a small JSON file under assets/ (assets/Panels/<Class>.json for the dialogs, assets/
// Prefabs/UI/<Screen>.json for the screens). Layouts are data, not code, so a panel's look can be
// changed without a build and the window draws exactly what the tests hold; the code binds to the
// children by their paths ("bg_ft/RetrytButton") as the panel's Detail record lists them.
//
//   {"name": "RateUsPanel", "size": [540, 960], "image": "UI/panel/mask",
//    "children": [
//      {"name": "bg_ft", "y": 40, "size": [460, 520], "image": "Img/Panel/frame",
//       "children": [
//         {"name": "Title", "y": 220, "text": {"key": "RATEUS_TITLE", "size": 44}},
//         {"name": "RetrytButton", "y": -180, "size": [220, 90],
//          "image": "Img/Panel/button_green", "button": true}]}]}
//
// Members of a node: "name" (text; required below the root), "x", "y", "z", "rotation", "alpha"
// (numbers), "scale" (a number or [x, y]), "visible" (bool), "order" (the draw order among
// siblings), "size" ([width, height], the rectangle pictures fill and taps hit), "image" (a picture
// name, or {"sprite": name, "raycastTarget": bool}), "text" ({"key": language key} or {"text": fixed
// text}, optional "size" and "color" [r, g, b] or [r, g, b, a]), "button" (true, or {"interactable":
// bool, "pressed": picture shown while held}), "group" (true, or {"alpha", "interactable",
// "blocksRaycasts"}), "children" (array). Any other member is refused, so a misspelt member is found when the
// file is read.
struct UITemplateNode {
    struct ImagePart {
        std::string sprite;
        bool raycastTarget = true;
    };
    struct TextPart {
        std::string key;
        std::string text;
        std::optional<float> size;
        std::optional<Colour> color;
    };
    struct ButtonPart {
        bool interactable = true;
        std::string pressed;
    };
    struct GroupPart {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    std::string name;
    Vec3 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    int order = 0;
    Vec2 size;
    std::optional<ImagePart> image;
    std::optional<TextPart> text;
    std::optional<ButtonPart> button;
    std::optional<GroupPart> group;
    std::vector<UITemplateNode> children;
};

class UITemplate final {
  public:
    // Reads a template; a malformed one is a DataError naming the file and the node's path
    // (e.g. "bg_ft/RetrytButton: size").
    static UITemplate parse(const nlohmann::json& json, const std::string& fileName);

    const UITemplateNode& root() const { return root_; }
    const std::string& source() const { return source_; }

  private:
    UITemplateNode root_;
    std::string source_;
};

} // namespace sl
