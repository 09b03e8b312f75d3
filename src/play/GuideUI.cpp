/*
 * Builds and drives the tutorial's widgets: a mask made of tiles, a text box, the buttons and a
 * moving hand. The constructor hangs every fixed node from one root and hides the step's parts;
 * the controller then shows what each step needs, and taps go out through ClickNext and SkipGuid.
 * The box has to be placed before the buttons, because both take their position from it when it is
 * visible. The mask tiles and the hand are created anew on each call, while the other nodes live
 * as long as the display.
 */
#include "play/GuideUI.h"

#include "platform/Easing.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UICanvas.h"

#include <algorithm>

namespace sl {

namespace {

constexpr const char* kMaskPicture = "UI/panel/mask";
constexpr Vec2 kBoxSize{460, 170};
constexpr Vec2 kButtonSize{190, 76};
constexpr Vec2 kSkipSize{150, 56};
// Labels keep inside the buttons' rounded ends.
constexpr Vec2 kLabelInset{32, 12};
constexpr Vec2 kHandSize{90, 90};
constexpr Colour kBoxText{93, 39, 22, 255};

// The canvas less the openings, as rectangles: the edges of all openings cut the canvas into a grid,
// and every grid cell outside every opening is dimmed (runs of them along a row as one).
std::vector<GuideUI::Opening> dimmedParts(const std::vector<GuideUI::Opening>& openings) {
    // Canvas coordinates have their origin in the middle, so the edges run from minus half to plus
    // half the reference size.
    const Vec2 half{UICanvas::kReferenceSize.x / 2, UICanvas::kReferenceSize.y / 2};
    std::vector<float> xs{-half.x, half.x}, ys{-half.y, half.y};
    for (const GuideUI::Opening& open : openings) {
        // Clamping trims an opening that reaches over the border. One lying wholly outside has
        // both edges on the border, where they merge as duplicates and cut nothing.
        for (float x : {open.centre.x - open.size.x / 2, open.centre.x + open.size.x / 2})
            xs.push_back(std::clamp(x, -half.x, half.x));
        for (float y : {open.centre.y - open.size.y / 2, open.centre.y + open.size.y / 2})
            ys.push_back(std::clamp(y, -half.y, half.y));
    }
    auto tidy = [](std::vector<float>& edges) {
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    };
    tidy(xs);
    tidy(ys);
    // Tests the middle of a grid cell. Every opening edge within the canvas is also a grid line,
    // so a cell lies wholly inside an opening or wholly outside it, and one point is enough.
    auto open = [&openings](float x, float y) {
        return std::any_of(openings.begin(), openings.end(), [x, y](const GuideUI::Opening& o) {
            return std::abs(x - o.centre.x) < o.size.x / 2 && std::abs(y - o.centre.y) < o.size.y / 2;
        });
    };
    std::vector<GuideUI::Opening> parts;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const float y0 = ys[j], y1 = ys[j + 1];
        std::size_t i = 0;
        while (i + 1 < xs.size()) {
            if (open((xs[i] + xs[i + 1]) / 2, (y0 + y1) / 2)) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            // Extends the strip to the right until an opening or the border. One opening in
            // mid-canvas gives four tiles: a full strip below, one on each side and a full strip
            // above. With no openings the whole canvas is one tile.
            while (end + 1 < xs.size() && !open((xs[end] + xs[end + 1]) / 2, (y0 + y1) / 2))
                ++end;
            parts.push_back({{(xs[i] + xs[end]) / 2, (y0 + y1) / 2}, {xs[end] - xs[i], y1 - y0}});
            i = end;
        }
    }
    return parts;
}

} // namespace

GuideUI::GuideUI(UICanvas& canvas, Node& parent, GameClock& clock,
                 std::function<std::string(const std::string&)> text)
    : canvas_(canvas), clock_(clock), text_(std::move(text)) {
    root_ = &canvas_.createChild(parent, "GuideUI", UICanvas::kReferenceSize);
    root_->sortingOrder = kSortingOrder;
    bgMask_ = &canvas_.createChild(*root_, "bgMask", UICanvas::kReferenceSize);
    GuideParent_ = &canvas_.createChild(*root_, "GuideParent", UICanvas::kReferenceSize);
    // Among the root's children the hand's holder has order 1, the box 2 and the buttons 3, so a
    // button stays on top where they overlap.
    GuideParent_->sortingOrder = 1;

    GuideObj_ = &canvas_.createChild(*root_, "GuideObj", kBoxSize);
    GuideObj_->sortingOrder = 2;
    GuideObj_->picture = kBoxPictures[0];
    canvas_.add<Image>(*GuideObj_);
    GuideText_ = &canvas_.createChild(*GuideObj_, "GuideText", {kBoxSize.x - 50, kBoxSize.y - 36});
    GuideText_->textSize = 26;
    GuideText_->textColour = kBoxText;
    canvas_.add<Text>(*GuideText_);

    // The handler is looked up at the moment of the tap, since the controller installs it after
    // construction; a tap before that does nothing.
    BtnObj_ = &button("BtnObj", "UI/guide/next", kButtonSize, [this] {
        if (ClickNext)
            ClickNext();
    });
    // The label is the button less the inset: 190 x 76 becomes 158 x 64, and the skip label 118 x
    // 44.
    clicktext_ = &canvas_.createChild(*BtnObj_, "clicktext",
                                      Vec2{kButtonSize.x - kLabelInset.x, kButtonSize.y - kLabelInset.y});
    clicktext_->textSize = 30;
    canvas_.add<Text>(*clicktext_);
    // A second button the display has but never shows.
    BtnObjF_ = &button("BtnObjF", "UI/guide/next", kButtonSize, [] {});
    skipBtnObj_ = &button("skipBtnObj", "UI/guide/skip", kSkipSize, [this] {
        if (SkipGuid)
            SkipGuid();
    });
    skipText_ = &canvas_.createChild(*skipBtnObj_, "SkipText",
                                     Vec2{kSkipSize.x - kLabelInset.x, kSkipSize.y - kLabelInset.y});
    skipText_->textSize = 22;
    canvas_.add<Text>(*skipText_);
    // The text lookup is already called here, so the function passed in must work during
    // construction.
    canvas_.get<Text>(*skipText_)->setText(text_("Guide_Skip"));
    SetNextLabel("Guide_Next");
    PlaceSkip(false);
    Inithide();
    if (!action)
        action = this;
}

GuideUI::~GuideUI() {
    // The hand goes first, so its endless tween is stopped before the node it moves is destroyed
    // with the root.
    RemoveHand();
    canvas_.destroy(*root_);
    if (action == this)
        action = nullptr;
}

Node& GuideUI::button(const char* name, const char* picture, Vec2 size, std::function<void()> onTap) {
    Node& node = canvas_.createChild(*root_, name, size);
    node.sortingOrder = 3;
    node.picture = picture;
    canvas_.add<Image>(node);
    canvas_.add<Button>(node).onClick = std::move(onTap);
    return node;
}

// The skip button is left alone and stays available between steps. GuideParent is switched
// separately by ShowGuideParent.
void GuideUI::Inithide() {
    BtnObj_->visible = false;
    BtnObjF_->visible = false;
    RemoveHand();
    GuideObj_->visible = false;
    bgMask_->visible = false;
}

void GuideUI::ShowMask(const std::vector<Opening>& openings) {
    // The old tiles go before new ones are made, so masks do not pile up and darken. The loop
    // relies on destroy taking the child out of the list at once.
    while (!bgMask_->children().empty())
        canvas_.destroy(*bgMask_->children().back());
    int index = 0;
    for (const Opening& part : dimmedParts(openings)) {
        Node& tile = canvas_.createChild(*bgMask_, "Dim" + std::to_string(index++), part.size);
        tile.position = {part.centre.x, part.centre.y, 0};
        tile.picture = kMaskPicture;
        // The dimmed screen takes the finger, so nothing under it is tapped or dragged; the openings
        // let it through to what they show.
        canvas_.add<Image>(tile);
    }
    bgMask_->visible = true;
}

void GuideUI::SetNextLabel(const std::string& languageKey) {
    canvas_.get<Text>(*clicktext_)->setText(text_(languageKey));
}

void GuideUI::ShowNext() {
    BtnObj_->visible = false;
    BtnObj_->visible = true;
    BtnObjF_->visible = false;
    // With the box at (0, 100) the button lands at (0, -25); without a box it stands at (0, -300).
    const Vec3 at = GuideObj_->visible
                        ? Vec3{GuideObj_->position.x, GuideObj_->position.y - kButtonBelowBox, 0}
                        : kButtonPos;
    BtnObj_->position = at;
}

void GuideUI::PlaceSkip(bool atNextButton) {
    if (!atNextButton) {
        skipBtnObj_->position = kSkipPos;
        return;
    }
    // Takes the same spot as ShowNext, for swap steps, where the player answers on the board.
    skipBtnObj_->position = GuideObj_->visible
                                ? Vec3{GuideObj_->position.x, GuideObj_->position.y - kButtonBelowBox, 0}
                                : kButtonPos;
}

void GuideUI::ShowBox(const std::string& languageKey, int x, int y, bool withButton) {
    GuideObj_->picture = kBoxPictures[withButton ? 0 : 1];
    GuideObj_->position = {static_cast<float>(x), static_cast<float>(y), 0};
    canvas_.get<Text>(*GuideText_)->setText(text_(languageKey));
    // Read with each step, so a language chosen during the level is the one shown.
    canvas_.get<Text>(*skipText_)->setText(text_("Guide_Skip"));
    GuideObj_->visible = true;
}

int GuideUI::boxPicture() const {
    // Any picture other than the plain box counts as 0.
    return GuideObj_->picture == kBoxPictures[1] ? 1 : 0;
}

void GuideUI::ShowHand(Vec2 from, Vec2 to) {
    // Only one hand exists at a time, so a new swap replaces the old hand and its tween.
    RemoveHand();
    _guide_icon_hand = &canvas_.createChild(*GuideParent_, "guide_icon_hand", kHandSize);
    _guide_icon_hand->picture = "UI/guide/hand";
    // The finger tip is the picture's top left: the hand stands a little below and right of the cell.
    const float dx = kHandSize.x * 0.3f, dy = -kHandSize.y * 0.3f;
    _guide_icon_hand->position = {from.x + dx, from.y + dy, 0};
    // A loop count of -1 repeats without end, and Restart jumps back to the first cell instead of
    // travelling back. Only RemoveHand stops it.
    clock_.tweens().play(*_guide_icon_hand,
                         Tween::of(TweenStep::move({to.x + dx, to.y + dy, 0}, kHandSeconds, Ease::OutSine))
                             .loops(-1, LoopMode::Restart));
}

void GuideUI::RemoveHand() {
    // Clearing the pointer at the end makes repeated calls harmless, which Inithide, ShowHand and
    // the destructor rely on.
    if (_guide_icon_hand == nullptr)
        return;
    clock_.tweens().kill(*_guide_icon_hand);
    canvas_.destroy(*_guide_icon_hand);
    _guide_icon_hand = nullptr;
}

void GuideUI::ShowGuideParent(bool shown) {
    GuideParent_->visible = shown;
}

} // namespace sl
