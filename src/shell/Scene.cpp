/*
 * Gives a screen its two node trees, the world and the interface canvas, and shows or hides them
 * together. A derived screen calls buildLayout to instantiate a template under the canvas root,
 * then layoutNode to fetch nodes from it.
 */
#include "shell/Scene.h"

#include "platform/DataError.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "ui/Image.h"
#include "ui/UITemplates.h"

namespace sl {

// The world and canvas names are built from the member name_, since the parameter has been moved
// from; name_ must stay declared before both.
Scene::Scene(Game& game, EnumSceneType type, std::string name)
    : game_(game), type_(type), name_(std::move(name)), world_(std::make_unique<Node>(name_)),
      canvas_(name_ + "Canvas") {
    world_->space = NodeSpace::World;
    sequences_.emplace(game.clock().sequences());
}

Scene::~Scene() {
    // The sequences touch the nodes, so they go first.
    sequences_.reset();
}

void Scene::setShown(bool shown) {
    world_->visible = shown;
    canvas_.root().visible = shown;
}

bool Scene::shown() const {
    // Reading the canvas alone is enough as long as setShown changes both trees together.
    return canvas_.root().visible;
}

void Scene::addPanelMask() {
    // A second call finds the existing mask and adds none.
    if (canvas_.root().findChild("Mask"))
        return;
    Node& mask = canvas_.createChild(canvas_.root(), "Mask", UICanvas::kReferenceSize);
    canvas_.add<Image>(mask).setSprite("UI/panel/mask");
    mask.visible = false;
}

Node& Scene::buildLayout(std::string_view path) {
    layoutPath_ = std::string(path);
    Node& layout = canvas_.instantiate(game_.templates().get(path), canvas_.root());
    game_.language().FillTexts(canvas_, layout);
    return layout;
}

Node& Scene::layoutNode(std::string_view path) const {
    Node* node = canvas_.root().find(path);
    // The error names the layout built last, or the screen itself if buildLayout has not run.
    if (!node)
        throw DataError(layoutPath_.empty() ? name_ : layoutPath_, std::string(path),
                        "no such child in the layout");
    return *node;
}

} // namespace sl
