/*
 * Runs the timed motion of the user interface: a button press that locks taps, a display of
 * granted items, and a screen's panel sliding in and out. ShowProp works out places and size, then
 * starts a showItem sequence per item; the first makes the backdrop, the others join it, and the
 * end of a pop leads to fadeAndRemove. Sequences look the backdrop up by id after waiting, because
 * canvasGone may have dropped it meanwhile.
 */
#include "ui/BaseUIAnimation.h"

#include "data/DataManager.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"
#include "ui/UITemplates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sl {

namespace {

struct Place {
    float x;
    float y;
};

// Where items 1 … n of an n-item display stand.
const std::array<std::vector<Place>, 6> kPlaces{{
    {{0, 150}},
    {{-150, 150}, {150, 150}},
    {{-250, 150}, {0, 150}, {250, 150.5f}},
    {{-150, 250}, {150, 250}, {-150, 0}, {150, 0}},
    {{-250, 250}, {0, 250}, {250, 250}, {-150, 0}, {150, 0}},
    {{-250, 250}, {0, 250}, {250, 250}, {-250, 0}, {0, 0}, {250, 0}},
}};
constexpr std::array<double, 6> kDelays{0.1, 0.5, 1.0, 1.5, 2.0, 2.5};
// The height of an item's pop (and of its count's, on top of it).
constexpr float kPop = 1.5f;

// The count label: none for 0, "+1" for the two marks -24 and -2, otherwise "+count".
std::string countText(int count) {
    if (count == -24 || count == -2)
        return "+1";
    return "+" + std::to_string(count);
}

// Grows to 1.5 times the size, dips to 0.8 of it and settles, 0.3 s a step: for size 0.9 the
// scales run 1.35, 0.72, 0.9. Without the delay it lasts 0.9 s.
Tween popScale(double delay, Ease middle, float size = 1) {
    return Tween::of(TweenStep::scaleTo(kPop * size, 0.3, Ease::OutSine))
        .then(TweenStep::scaleTo(0.8f * size, 0.3, middle))
        .then(TweenStep::scaleTo(size, 0.3, Ease::OutSine))
        .delay(delay);
}

// How far an item reaches sideways from its centre at the height of its pop: its picture's half width
// or the far edge of its count, which pops on top of the item's own pop.
float reachOf(const UITemplateNode& item) {
    // A picture 200 wide reaches 100; a count at x = 60, 40 wide, reaches 60 + 20 * 1.5 = 90. The
    // picture wins, and the result is 100 * 1.5 = 150.
    float reach = item.size.x / 2;
    for (const UITemplateNode& child : item.children)
        reach = std::max(reach, std::abs(child.position.x) + child.size.x / 2 * kPop);
    return reach * kPop;
}

} // namespace

BaseUIAnimation::BaseUIAnimation(UIContext context, UI& ui)
    : context_(std::move(context)), ui_(ui), sequences_(context_.clock.sequences()) {
    if (!action)
        action = this;
}

BaseUIAnimation::~BaseUIAnimation() {
    if (canvas_) {
        // Their animations call back into this object.
        for (auto& [id, shown] : backdrops_)
            canvas_->destroy(*shown);
        canvas_->unwatch(*this);
    }
    if (action == this)
        action = nullptr;
}

void BaseUIAnimation::ClickButton(Button& button) {
    ClickButton(button.node());
}

void BaseUIAnimation::ClickButton(Node& button) {
    DataManager::bClick = false;
    if (playSound)
        playSound("button");
    struct Squash {
        Vec2 to;
        double seconds;
        Ease curve;
    };
    static constexpr std::array<Squash, 6> kSquashes{{{{0.7f, 0.7f}, 0.1, Ease::Linear},
                                                      {{0.7f, 0.95f}, 0.1167, Ease::Linear},
                                                      {{0.8f, 0.7f}, 0.1167, Ease::Linear},
                                                      {{0.75f, 0.85f}, 0.083, Ease::Linear},
                                                      {{0.8f, 0.8f}, 0.083, Ease::Linear},
                                                      {{1, 1}, 0.334, Ease::OutBounce}}};
    // The step to full size is the longest at 0.334 s, so it ends after the others and before taps
    // return at 0.5 s.
    for (const auto& squash : kSquashes)
        context_.clock.tweens().play(button,
                                     Tween::of(TweenStep::scaleTo(squash.to, squash.seconds, squash.curve)));
    sequences_.start(unlockTaps());
}

Sequence BaseUIAnimation::unlockTaps() {
    co_await Wait{0.5};
    DataManager::bClick = true;
}

void BaseUIAnimation::ShowProp(const std::vector<int>& ids, const std::vector<int>& counts) {
    const int n = static_cast<int>(ids.size());
    if (ids.size() != counts.size()) {
        Log::get().error("ShowProp: {} items but {} counts; nothing shown", ids.size(), counts.size());
        return;
    }
    propNum = n;
    // The tables of places and delays have six entries and n items use entry n - 1, so other
    // counts must stop here.
    if (n < 1 || n > 6)
        return;
    const auto& places = kPlaces[static_cast<std::size_t>(n - 1)];
    // The outer items of a wide display would pop past the screen's sides (the backdrop spans the
    // screen): the display is drawn together and smaller until the outermost one keeps on it.
    float outermost = 0;
    for (const Place& place : places)
        outermost = std::max(outermost, std::abs(place.x));
    // With half a screen of 360, places out to 250 and a reach of 150, size is 360 / 400 = 0.9:
    // the outer items stand at 225 and reach 135 more, just to the edge. The heights stay as they
    // are.
    const float halfScreen = context_.templates.get(Bgmask).root().size.x / 2;
    const float size =
        std::min(1.0f, halfScreen / (outermost + reachOf(context_.templates.get(AwardImgObj).root())));
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        sequences_.start(showItem(i, n, ids[index], counts[index], places[index].x * size, places[index].y,
                                  size, kDelays[index]));
    }
}

Node* BaseUIAnimation::backdrop(std::uint64_t id) const {
    auto found = backdrops_.find(id);
    return found == backdrops_.end() ? nullptr : found->second;
}

Sequence BaseUIAnimation::showItem(int index, int count, int id, int shown, float x, float y, float size,
                                   double delay) {
    co_await Wait{delay};
    UICanvas* canvas = ui_.canvas();
    if (!canvas)
        co_return;
    // Item 0 has the shortest delay, 0.1 s, so the backdrop exists when the later items of its
    // display read currentBackdrop_. Watching the canvas lets canvasGone drop the pointers when it
    // goes.
    if (index == 0) {
        if (canvas_ != canvas) {
            if (canvas_)
                canvas_->unwatch(*this);
            canvas_ = canvas;
            canvas_->watch(*this);
        }
        Node& made = canvas->instantiate(context_.templates.get(Bgmask), canvas->root());
        made.position = {0, 0, 0};
        made.scale = {0.8f, 0.8f};
        // Ids are not reused, so a sequence left over from an earlier display cannot mistake this
        // backdrop for its own.
        currentBackdrop_ = nextBackdrop_++;
        backdrops_[currentBackdrop_] = &made;
        bgmaskObj = &made;
    }
    const std::uint64_t on = currentBackdrop_;
    Node* parent = backdrop(on);
    if (!parent || canvas != canvas_)
        co_return; // the display went with its screen

    Node& light = canvas->instantiate(context_.templates.get(lightObj_), *parent);
    light.position = {x, y, 0};
    light.scale = {size, size};

    Node& item = canvas->instantiate(context_.templates.get(AwardImgObj), *parent);
    item.position = {x, y, 0};
    item.scale = {size, size};
    canvas->add<Image>(item).setSprite("Img/ShowIcon/boosters_icon_" + std::to_string(id));
    canvas->add<RectTransform>(item).sizeDelta = {284, 200};
    if (Node* label = item.findChild("num")) {
        label->visible = shown != 0;
        canvas->add<Text>(*label).setText(shown != 0 ? countText(shown) : std::string());
        context_.clock.tweens().play(*label, popScale(0.1, Ease::OutSine));
    }
    context_.clock.tweens().play(item, popScale(0, Ease::InSine, size).onComplete([this, on, count] {
        sequences_.start(fadeAndRemove(on, context_.clock.time(), count));
    }));

    // The item's pop takes 0.9 s, so the light outlasts it slightly. The light hangs on the
    // backdrop and must not be touched once that is gone.
    co_await Wait{1.0};
    if (backdrop(on) && canvas_ == canvas)
        canvas->destroy(light);
}

// From the end of an item's animation: wait, fade the whole display out, then remove it. The first
// item's end decides; the later items' requests find the removal under way and change nothing.
Sequence BaseUIAnimation::fadeAndRemove(std::uint64_t id, double from, int count) {
    if (!removing_.insert(id).second)
        co_return;
    // With 3 items the fade starts 2 s after the first pop ends, about 3 s into the display; the
    // third item, shown at 1 s, has settled by then.
    co_await Wait{0.5 * count + 0.5};
    if (Node* shown = backdrop(id))
        context_.clock.tweens().play(*shown, Tween::of(TweenStep::fade(0, 0.5, Ease::Linear)));
    // Counted from the end of the pop, so lateness in the first wait does not add up: with 3 items
    // removal comes 3 s after it.
    co_await Wait{from + 0.5 * count + 1.5 - context_.clock.time()};
    removing_.erase(id);
    Node* shown = backdrop(id);
    if (!shown || !canvas_)
        co_return;
    backdrops_.erase(id);
    if (bgmaskObj == shown)
        bgmaskObj = nullptr;
    canvas_->destroy(*shown);
}

void BaseUIAnimation::canvasGone(UICanvas& canvas) {
    if (&canvas != canvas_)
        return;
    // The nodes go with their canvas, so they are forgotten here, not destroyed. With the map
    // empty, waiting sequences find no backdrop and stop.
    backdrops_.clear();
    removing_.clear();
    bgmaskObj = nullptr;
    canvas_ = nullptr;
}

Sequence BaseUIAnimation::StartAnimation(BaseUI& screen) {
    Node* panel = screen.node().findChild("Panel");
    if (!panel)
        co_return;
    panel->position.x = 0;
    panel->position.y = 1500;
    co_await Wait{0.01};
    blurRadius = 0.5f;
    // Set again so that the drop starts from 1500 even if the panel was moved during the wait. It
    // overshoots to -50, then settles at 0.
    panel->position.x = 0;
    panel->position.y = 1500;
    context_.clock.tweens().play(
        *panel,
        Tween::of(TweenStep::moveY(-50, 0.2, Ease::OutSine)).then(TweenStep::moveY(0, 0.1, Ease::InSine)));
}

void BaseUIAnimation::ReleaseAnimation(BaseUI& screen) {
    blurRadius = 0;
    const EnumUIType type = screen.GetUIType();
    // The manager and type are taken now, so the callback at the end of the movement need not
    // touch the screen. Without a panel there is no movement to wait for, and the screen closes at
    // once.
    UIManager& manager = screen.manager();
    Node* panel = screen.node().findChild("Panel");
    if (!panel) {
        manager.CloseUI(type);
        return;
    }
    context_.clock.tweens().play(*panel, Tween::of(TweenStep::moveY(50, 0.1, Ease::OutSine))
                                             .then(TweenStep::moveY(-1500, 0.2, Ease::InSine))
                                             .onComplete([&manager, type] { manager.CloseUI(type); }));
}

} // namespace sl
