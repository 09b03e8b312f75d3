/*
 * Resolves layout paths into typed pointers for a panel's record. Each overload goes through
 * child, and all but the Node one then ask the canvas for the element on that node. A failed
 * lookup throws before the member is assigned, so it keeps its old value.
 */
#include "ui/PanelBinder.h"

#include "ui/UICanvas.h"

#include <stdexcept>
#include <string>

namespace sl {

Node& PanelBinder::child(std::string_view path) const {
    Node* found = path.empty() ? &root_ : root_.find(path);
    if (!found)
        throw std::runtime_error("no child \"" + std::string(path) + "\" below " + root_.name());
    return *found;
}

// Defined here rather than in the header because only the overloads below use it; another kind of
// element needs its own overload in this file.
template <class Element>
Element* PanelBinder::element(std::string_view path, const char* kind) const {
    Element* found = canvas_.get<Element>(child(path));
    if (!found)
        throw std::runtime_error(root_.name() + "/" + std::string(path) + " has no " + kind);
    return found;
}

void PanelBinder::operator()(Node*& member, std::string_view path) const {
    member = &child(path);
}
void PanelBinder::operator()(RectTransform*& member, std::string_view path) const {
    member = element<RectTransform>(path, "RectTransform");
}
void PanelBinder::operator()(Image*& member, std::string_view path) const {
    member = element<Image>(path, "Image");
}
void PanelBinder::operator()(Text*& member, std::string_view path) const {
    member = element<Text>(path, "Text");
}
void PanelBinder::operator()(Button*& member, std::string_view path) const {
    member = element<Button>(path, "Button");
}
void PanelBinder::operator()(CanvasGroup*& member, std::string_view path) const {
    member = element<CanvasGroup>(path, "CanvasGroup");
}

} // namespace sl
