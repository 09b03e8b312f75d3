#pragma once

#include <string_view>

namespace sl {

class Button;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
class UICanvas;

// Binds the members of a panel's Detail record to the elements of its layout: each call finds the
// child at a path below the panel ("bg_ft/RetrytButton"; "" is the panel itself) and takes its
// element of the member's kind. A missing child or element throws, naming the path and the kind,
// and the panel's set-up reports it.
class PanelBinder final {
  public:
    PanelBinder(const UICanvas& canvas, Node& root) : canvas_(canvas), root_(root) {}

    void operator()(Node*& member, std::string_view path) const;
    void operator()(RectTransform*& member, std::string_view path) const;
    void operator()(Image*& member, std::string_view path) const;
    void operator()(Text*& member, std::string_view path) const;
    void operator()(Button*& member, std::string_view path) const;
    void operator()(CanvasGroup*& member, std::string_view path) const;

  private:
    Node& child(std::string_view path) const;
    template <class Element>
    Element* element(std::string_view path, const char* kind) const;

    const UICanvas& canvas_;
    Node& root_;
};

} // namespace sl
