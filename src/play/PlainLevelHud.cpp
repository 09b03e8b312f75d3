/*
 * Stands in for the in-game display by keeping the move count and, if there is a canvas, drawing
 * it as a label. Counts arrive through SetMovesView, at once or after a wait, and both ways end in
 * _SetMovesText.
 */
#include "play/PlainLevelHud.h"

#include "platform/GameClock.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

#include <algorithm>

namespace sl {

PlainLevelHud::PlainLevelHud(UI& ui, bool showLabel) : ui_(ui), sequences_(ui.context().clock.sequences()) {
    canvas_ = showLabel ? ui_.canvas() : nullptr;
    if (canvas_ != nullptr) {
        label_ = &canvas_->createChild(canvas_->root(), "PlainHudMoves", {200, 50});
        label_->position = {180, 430, 0};
        canvas_->add<Text>(*label_).setFontSize(34);
    }
}

PlainLevelHud::~PlainLevelHud() {
    // Only while the screen's canvas is still the one it was drawn on.
    if (label_ != nullptr && ui_.canvas() == canvas_)
        canvas_->destroy(*label_);
}

void PlainLevelHud::SetMovesView(int n, double delay) {
    // A delay of 0.1 s or less is applied within the call; 0.5, say, starts a sequence that waits
    // first.
    if (delay <= 0.1) {
        _SetMovesText(n);
        return;
    }
    sequences_.start(showLater(n, delay));
}

Sequence PlainLevelHud::showLater(int n, double delay) {
    co_await Wait{delay};
    _SetMovesText(n);
}

void PlainLevelHud::_SetMovesText(int n) {
    // The shown count stops at 0 while the check below uses the raw n: -2 shows 0 and still calls
    // OpenResultUI, as does every later count of zero or less.
    shownMoves = std::max(n, 0);
    if (label_ != nullptr)
        label_->text = std::to_string(shownMoves);
    if (n <= 0 && OpenResultUI)
        OpenResultUI();
}

std::vector<Node*> PlainLevelHud::WinSlideNodes() {
    return label_ ? std::vector<Node*>{label_} : std::vector<Node*>{};
}

} // namespace sl
