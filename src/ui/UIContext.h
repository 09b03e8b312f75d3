#pragma once

#include "platform/Geometry.h"
#include "ui/UICanvas.h"

#include <functional>
#include <string>

namespace sl {

class GameClock;
class Input;
class UITemplates;

// A language key's text in the current language: the run hands in its language settings' lookup
// (DataManager.dDataLanguage[key][Language] with its marks); without one a text shows its key.
using TextSource = std::function<std::string(const std::string& key)>;

// What the panel framework runs on: the game clock (frame hooks, sequences, tweens), the display
// templates, the finger, the window size the canvas is letterboxed into, and the texts.
struct UIContext {
    GameClock& clock;
    UITemplates& templates;
    const Input* input = nullptr;
    Vec2 screenSize = UICanvas::kReferenceSize;
    TextSource text;
};

} // namespace sl
