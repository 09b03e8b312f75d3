/*
 * Shows toasts by instantiating a template on the controller's own canvas and attaching a
 * ShortMessage that runs it; the first controller made becomes Instance.
 */
#include "ui/GameController.h"

#include "platform/GameClock.h"
#include "ui/ShortMessage.h"
#include "ui/UITemplates.h"

namespace sl {

GameController::GameController(UIContext context) : context_(std::move(context)) {
    if (!Instance)
        Instance = this;
}

GameController::~GameController() {
    if (Instance == this)
        Instance = nullptr;
}

void GameController::ShowToast(const std::string& text) {
    // A new node for each call, so a second toast does not reuse the first one's.
    Node& toast = messages_.instantiate(context_.templates.get(ShortMessageCanvasObj), messages_.root());
    messages_.attach<ShortMessage>(toast, messages_, toast, context_.clock).Show(text);
}

} // namespace sl
