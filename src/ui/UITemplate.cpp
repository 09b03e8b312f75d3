/*
 * Turns a template's JSON into a tree of UITemplateNode, checking as it reads. parse hands the
 * root to a Reader, whose node method fills one node and calls itself for the children, passing
 * down the path that error messages name. The part readers (image, textSpec, button, group) check
 * the shape of a value before they convert it. The first problem throws a DataError, so a caller
 * gets a whole tree or none.
 */
#include "ui/UITemplate.h"

#include "platform/DataError.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace sl {

namespace {

class Reader {
  public:
    explicit Reader(const std::string& file) : file_(file) {}

    // The path passed in is the parent's. Problems found before the node's own name is read are
    // therefore reported under the parent, later ones under the node itself.
    UITemplateNode node(const nlohmann::json& json, const std::string& path, bool isRoot) const {
        if (!json.is_object())
            fail(path, "expected an object");
        // A new member has to be added here as well as read below, or templates using it are
        // refused. The count must match the names: a spare slot would be an empty string and let a
        // member named "" pass.
        static constexpr std::array<std::string_view, 15> kMembers{
            "name",  "x",    "y",     "z",    "rotation", "alpha", "scale",   "visible",
            "order", "size", "image", "text", "button",   "group", "children"};
        for (const auto& [member, value] : json.items()) {
            (void)value;
            if (std::find(kMembers.begin(), kMembers.end(), member) == kMembers.end())
                fail(path, "unknown member \"" + member + "\"");
        }
        UITemplateNode out;
        if (json.contains("name"))
            out.name = text(json["name"], path, "name");
        else if (!isRoot)
            fail(path, "a child needs a \"name\"");
        // The root's name is left out, as paths start below it: the root gives "", its child bg_ft
        // gives "bg_ft", and the child of that gives "bg_ft/RetrytButton".
        const std::string here = isRoot ? std::string() : (path.empty() ? out.name : path + "/" + out.name);
        out.position = {number(json, "x", here, 0), number(json, "y", here, 0), number(json, "z", here, 0)};
        out.rotation = number(json, "rotation", here, 0);
        out.alpha = number(json, "alpha", here, 1);
        if (json.contains("scale"))
            out.scale = pairOrNumber(json["scale"], here, "scale");
        out.visible = flag(json, "visible", here, true);
        if (json.contains("order")) {
            // A number written with a decimal point, such as 2.0, is refused, because the JSON
            // library holds it as a floating-point value.
            if (!json["order"].is_number_integer())
                fail(here, "\"order\" must be a whole number");
            out.order = json["order"].get<int>();
        }
        if (json.contains("size"))
            out.size = pair(json["size"], here, "size");
        // An absent member leaves the optional empty, so the node has no such part at all. That
        // differs from a part with default values, and the same goes for text, button and group.
        if (json.contains("image"))
            out.image = image(json["image"], here);
        if (json.contains("text"))
            out.text = textSpec(json["text"], here);
        if (json.contains("button"))
            out.button = button(json["button"], here);
        if (json.contains("group"))
            out.group = group(json["group"], here);
        if (json.contains("children")) {
            const auto& children = json["children"];
            if (!children.is_array())
                fail(here, "\"children\" must be an array");
            // Children keep the order of the file.
            for (const auto& child : children)
                out.children.push_back(node(child, here, false));
        }
        return out;
    }

  private:
    // Never returns, which lets the callers go straight on to convert the value after a check. An
    // empty path is shown as "root".
    [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
        throw DataError(file_, path.empty() ? "root" : path, problem);
    }

    std::string text(const nlohmann::json& value, const std::string& path, const char* member) const {
        if (!value.is_string())
            fail(path, std::string("\"") + member + "\" must be a text");
        return value.get<std::string>();
    }

    // The fallback is for an absent member. One that is present but null or of another kind is an
    // error.
    float number(const nlohmann::json& json, const char* member, const std::string& path,
                 float fallback) const {
        if (!json.contains(member))
            return fallback;
        if (!json[member].is_number())
            fail(path, std::string("\"") + member + "\" must be a number");
        return json[member].get<float>();
    }

    bool flag(const nlohmann::json& json, const char* member, const std::string& path, bool fallback) const {
        if (!json.contains(member))
            return fallback;
        if (!json[member].is_boolean())
            fail(path, std::string("\"") + member + "\" must be true or false");
        return json[member].get<bool>();
    }

    Vec2 pair(const nlohmann::json& value, const std::string& path, const char* member) const {
        // The length is tested first, so value[0] and value[1] exist when their kinds are checked.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            fail(path, std::string("\"") + member + "\" must be [x, y]");
        return {value[0].get<float>(), value[1].get<float>()};
    }

    // A single number scales both axes alike: 1.5 gives {1.5, 1.5}.
    Vec2 pairOrNumber(const nlohmann::json& value, const std::string& path, const char* member) const {
        if (value.is_number())
            return {value.get<float>(), value.get<float>()};
        return pair(value, path, member);
    }

    // A plain picture name keeps raycastTarget at its default, true; the object form is needed to
    // turn it off. An object without "sprite" leaves the name empty.
    UITemplateNode::ImagePart image(const nlohmann::json& value, const std::string& path) const {
        UITemplateNode::ImagePart part;
        if (value.is_string()) {
            part.sprite = value.get<std::string>();
            return part;
        }
        if (!value.is_object())
            fail(path, "\"image\" must be a picture name or {\"sprite\", \"raycastTarget\"}");
        onlyMembers(value, path, "image", {"sprite", "raycastTarget"});
        if (value.contains("sprite"))
            part.sprite = text(value["sprite"], path, "sprite");
        part.raycastTarget = flag(value, "raycastTarget", path, true);
        return part;
    }

    // Neither "key" nor "text" is required here, and both are kept when both are given. An absent
    // size or colour stays empty, so whoever uses the part can tell "not given" from a value.
    UITemplateNode::TextPart textSpec(const nlohmann::json& value, const std::string& path) const {
        if (!value.is_object())
            fail(path, "\"text\" must be {\"key\"} or {\"text\"}");
        onlyMembers(value, path, "text", {"key", "text", "size", "color"});
        UITemplateNode::TextPart part;
        if (value.contains("key"))
            part.key = text(value["key"], path, "key");
        if (value.contains("text"))
            part.text = text(value["text"], path, "text");
        if (value.contains("size"))
            part.size = number(value, "size", path, 0);
        if (value.contains("color"))
            part.color = colour(value["color"], path);
        return part;
    }

    Colour colour(const nlohmann::json& value, const std::string& path) const {
        if (!value.is_array() || (value.size() != 3 && value.size() != 4))
            fail(path, "\"color\" must be [r, g, b] or [r, g, b, a]");
        // The fourth part starts at 255, so three numbers give an opaque colour: [10, 20, 30]
        // becomes 10, 20, 30, 255.
        std::array<std::uint8_t, 4> parts{255, 255, 255, 255};
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The kind is checked before the range, and both before the cast to eight bits, which
            // would turn 256 into 0.
            if (!value[i].is_number_integer() || value[i].get<int>() < 0 || value[i].get<int>() > 255)
                fail(path, "\"color\" parts must be whole numbers 0 ... 255");
            parts[i] = static_cast<std::uint8_t>(value[i].get<int>());
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }

    UITemplateNode::ButtonPart button(const nlohmann::json& value, const std::string& path) const {
        UITemplateNode::ButtonPart part;
        // Only true is a short form. false falls through to the object check and is refused; a
        // node without a button leaves the member out.
        if (value.is_boolean() && value.get<bool>())
            return part;
        if (!value.is_object())
            fail(path, "\"button\" must be true or {\"interactable\", \"pressed\"}");
        onlyMembers(value, path, "button", {"interactable", "pressed"});
        part.interactable = flag(value, "interactable", path, true);
        if (value.contains("pressed")) {
            // An empty name is refused, so an empty pressed in the result means that no picture
            // was given.
            if (!value["pressed"].is_string() || value["pressed"].get<std::string>().empty())
                fail(path, "\"pressed\" must be a picture name");
            part.pressed = value["pressed"].get<std::string>();
        }
        return part;
    }

    // Takes the same two forms as button, so false is refused here too. The group's alpha is kept
    // apart from the node's own alpha.
    UITemplateNode::GroupPart group(const nlohmann::json& value, const std::string& path) const {
        UITemplateNode::GroupPart part;
        if (value.is_boolean() && value.get<bool>())
            return part;
        if (!value.is_object())
            fail(path, "\"group\" must be true or {\"alpha\", \"interactable\", \"blocksRaycasts\"}");
        onlyMembers(value, path, "group", {"alpha", "interactable", "blocksRaycasts"});
        part.alpha = number(value, "alpha", path, 1);
        part.interactable = flag(value, "interactable", path, true);
        part.blocksRaycasts = flag(value, "blocksRaycasts", path, true);
        return part;
    }

    // Catches misspelt members inside a part, as node does for its own: "colour" in a text part
    // fails with the member and the part named. The value must already be known to be an object.
    void onlyMembers(const nlohmann::json& value, const std::string& path, const char* what,
                     std::initializer_list<std::string_view> allowed) const {
        for (const auto& [member, ignored] : value.items()) {
            (void)ignored;
            if (std::find(allowed.begin(), allowed.end(), member) == allowed.end())
                fail(path, std::string("unknown member \"") + member + "\" in \"" + what + "\"");
        }
    }

    // A reference, so the file name must outlive the Reader; parse uses its Reader within one
    // statement.
    const std::string& file_;
};

} // namespace

UITemplate UITemplate::parse(const nlohmann::json& json, const std::string& fileName) {
    UITemplate out;
    out.source_ = fileName;
    out.root_ = Reader(fileName).node(json, "", true);
    return out;
}

} // namespace sl
