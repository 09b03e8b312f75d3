/*
 * Runs the map as one scrolling content node whose section cells are recycled around the view.
 * Open sets the current level, places the scroll and starts a sequence that either walks the
 * avatar to a newly won level or goes straight to the panel queue. Update then feeds the finger to
 * the scroll each frame and lets the cells follow. Two flags, bLevelMoveing in the shared data and
 * bLevelMoveing2 here, hold back level taps until the opening is done. Button pictures derive from
 * currentLevel_ and the stored stars, so currentLevel_ must be set before cells are filled.
 */
#include "progress/MapController.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/SequenceOwner.h"
#include "platform/TweenRunner.h"
#include "progress/FreeDropsPanel.h"
#include "progress/MapRewards.h"
#include "progress/RewardItems.h"
#include "progress/UserManager.h"
#include "ui/GameController.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace sl {

namespace {

// A finger that travels this far (canvas units) scrolls the map instead of tapping a level.
constexpr float kDragSlop = 12;
constexpr Vec2 kButtonSize{96, 96};
constexpr int kButtonKinds = 9;
// Levels that always show the plain kind, whatever the list says.
constexpr int kPlainLevelA = 417;
constexpr int kPlainLevelB = 471;
// Draw order within the content: sections, then the selection marker, the effects, the avatar.
constexpr int kMarkerOrder = 5;
constexpr int kEffectOrder = 6;
constexpr int kAvatarOrder = 10;
constexpr double kTopButtonMove = 0.5;
constexpr double kGoldFlight = 0.5;
constexpr int kEffectFrames = 8;

// The fallback is returned unless the entire text is a number, so "3x" and an empty cell both give
// it.
int toInt(const std::string& text, int fallback) {
    int value = fallback;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

} // namespace

// The context is moved into context_ first, so layout_ reads the member and not the emptied
// parameter; this relies on context_ being declared before layout_. The playable_ list has one
// extra entry so that a level number is its own index.
MapController::MapController(MapContext context, Node& mapRoot, float viewHeight)
    : context_(std::move(context)), layout_(context_.data.dDataMapBtnConf), viewHeight_(viewHeight),
      scroll_(MapLayout::MinContentY(viewHeight), MapLayout::MaxContentY(viewHeight), viewHeight),
      playable_(static_cast<std::size_t>(maxLevel) + 1, -1) {
    UICanvas& canvas = context_.canvas;
    content_ = &canvas.createChild(mapRoot, "Content");
    marker_ = &canvas.createChild(*content_, "Current", {130, 130});
    canvas.add<Image>(*marker_).raycastTarget = false;
    marker_->picture = "Map/current";
    marker_->sortingOrder = kMarkerOrder;
    unlockEffect_ = &canvas.createChild(*content_, "Unlock", {200, 200});
    canvas.add<Image>(*unlockEffect_).raycastTarget = false;
    unlockEffect_->sortingOrder = kEffectOrder;
    unlockEffect_->visible = false;
    PeopleObjIcon = &canvas.createChild(*content_, "Avatar", {88, 112});
    canvas.add<Image>(*PeopleObjIcon).raycastTarget = false;
    PeopleObjIcon->picture = "Map/avatar";
    PeopleObjIcon->sortingOrder = kAvatarOrder;
    if (!controller)
        controller = this;
}

MapController::~MapController() {
    // A map that did not register itself must leave the pointer alone, since it belongs to another
    // one.
    if (controller == this)
        controller = nullptr;
}

// With 12 levels passed, currentLevel_ is 13, but it stays 12 while OpenNewLevel is set, so that
// unlockWalk can move it on. The clamp keeps it at maxLevel once everything is passed.
void MapController::Open() {
    UserManager& user = context_.user;
    const int passed = std::clamp(user.iNowPassLevelID, 0, maxLevel);
    const bool unlockAhead = user.OpenNewLevel && passed >= 1;
    currentLevel_ = std::clamp(unlockAhead ? passed : passed + 1, 1, maxLevel);
    scroll_.JumpTo(layout_.OpeningContentY(passed, viewHeight_));
    if (passed >= 7)
        bLevelMoveing2 = true;
    // This builds and fills the first cells, so it has to come after currentLevel_ and the scroll
    // position are set.
    followScroll();
    placeAvatar(currentLevel_);
    if (unlockAhead) {
        marker_->visible = false;
        TempSaveNowPassStarCount = context_.data.GetDBKey(DbKeys::DB_LevelStar_(passed), 0);
    } else {
        placeMarker(passed + 1);
    }
    context_.sequences.start(openingStep());
}

Sequence MapController::openingStep() {
    // showSection raises both counters, so they are equal whenever it has returned.
    co_await PollUntil{0.1, [this] { return LoadMapCount == mapLoadEndCount; }};
    if (context_.hideLoading)
        context_.hideLoading();
    UserManager& user = context_.user;
    if (!user.OpenNewLevel) {
        bLevelMoveing2 = false;
        co_await queueAfterWait(false);
    } else if (user.iNowPassLevelID >= maxLevel) {
        // After the last level there is no next one to walk to: taps are freed and no panel queue
        // is opened.
        bLevelMoveing2 = false;
    } else {
        co_await unlockWalk();
    }
}

// Moves the avatar from the won level to the next one, and only then makes that level current,
// refreshes both buttons, plays the burst and hands over to the panel queue.
Sequence MapController::unlockWalk() {
    UserManager& user = context_.user;
    DataManager& data = context_.data;
    const int passed = user.iNowPassLevelID;
    const int next = passed + 1;
    // Cleared before the first wait, so that opening the map again does not repeat the walk.
    user.OpenNewLevel = false;
    data.bLevelMoveing = true;
    // ButtonOf gives nullptr when the won level's section is not near the view; the walk goes on
    // without the punch.
    if (MapBtn* won = ButtonOf(passed); won && won->starLv)
        context_.clock.tweens().play(won->starLv->node(),
                                     Tween::of(TweenStep::punchScale({0.4f, 0.4f}, 0.6, 6)));
    const Vec2 from = layout_.AvatarPoint(passed);
    const Vec2 to = layout_.AvatarPoint(next);
    const double start = context_.clock.time();
    for (;;) {
        // Capping t at 1 makes the last frame land on the target however late it comes.
        const double t = std::min(1.0, (context_.clock.time() - start) / kWalkSeconds);
        // Along the road with a little hop, easing in and out.
        const float s = static_cast<float>(t * t * (3 - 2 * t));
        // The hop is half a sine wave: 0 at the start, 40 units at t = 0.5 and back to 0 at the
        // end. At that middle point s is 0.25 * 2 = 0.5, half the way.
        const float hop = 40.f * std::sin(std::numbers::pi_v<float> * static_cast<float>(t));
        PeopleObjIcon->position = {from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s + hop, 0};
        if (t >= 1)
            break;
        co_await NextFrame{};
    }
    // fillButton decides reach and the current look from currentLevel_, so this must change before
    // the two calls below. The next level then becomes tappable and the won one shows its stars.
    currentLevel_ = next;
    if (MapBtn* button = ButtonOf(next))
        fillButton(*button, next);
    if (MapBtn* button = ButtonOf(passed))
        fillButton(*button, passed);
    // The same selection a tap would make, stored in both managers, but without opening the level
    // panel.
    data.iSelectNowLv = next;
    context_.level.iLevelIndex = next;
    if (context_.playSound)
        context_.playSound("ui_level_unlock");
    placeMarker(next);
    const Vec2 at = layout_.LevelPoint(next);
    unlockEffect_->position = {at.x, at.y, 0};
    unlockEffect_->visible = true;
    // Eight pictures of 0.05 s each keep the burst up for about 0.4 s.
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        unlockEffect_->picture = "Effect/burst/" + std::to_string(frame);
        co_await Wait{0.05};
    }
    unlockEffect_->visible = false;
    co_await queueAfterWait(true);
}

// Both tap locks are lifted just before the queue runs, so this must end every path that opens
// panels by itself.
Sequence MapController::queueAfterWait(bool newLevel) {
    co_await Wait{kQueueWait};
    context_.data.bLevelMoveing = false;
    bLevelMoveing2 = false;
    openGoogleUI(newLevel);
}

bool MapController::walking() const {
    return context_.data.bLevelMoveing;
}

MapQueue::Plan MapController::PlanQueue(bool newLevel) const {
    return MapQueue(context_.data.DB(), context_.deviceClock)
        .Make({.newLevel = newLevel,
               .passed = context_.user.iNowPassLevelID,
               .bReplay = context_.bReplay,
               .iReplay = context_.iReplay,
               .IsSignTan = context_.IsSignTan});
}

void MapController::openGoogleUI(bool newLevel) {
    // The plan reads IsSignTan and bReplay, so it is made before either is cleared below.
    MapQueue::Plan plan = PlanQueue(newLevel);
    MapQueue(context_.data.DB(), context_.deviceClock).Apply(plan);
    // The notice takes its item from these statics, so they are filled before any panel is opened.
    if (plan.unlockFlag) {
        FreeDropsCount = 1;
        FreeDropsID = plan.FreeDropsID;
        FreeDropsPanel::FreeDropsCount = FreeDropsCount;
        FreeDropsPanel::FreeDropsID = FreeDropsID;
    }
    // IsSignTan is a reference in the context, so clearing it reaches the flag's owner and
    // outlasts this map.
    if (plan.signOffered)
        context_.IsSignTan = false;
    opened_.clear();
    // A replay replaces the whole queue: only the level panel opens, and clearing bReplay keeps
    // the next opening from replaying again.
    if (plan.replayLevel) {
        context_.bReplay = false;
        opened_.push_back(UIPanelType::Play);
        if (context_.openLevelPanel)
            context_.openLevelPanel(*plan.replayLevel);
        return;
    }
    std::vector<UIPanelType> list;
    for (UIPanelType type : plan.list) {
        if (type == UIPanelType::Play && !Playable(context_.user.iNowPassLevelID + 1))
            continue; // never offer a level that cannot be read
        if (!context_.ui.CanOpen(type)) {
            Log::get().warn("the map's queue passes over {}: no panel is registered for it", toString(type));
            continue;
        }
        list.push_back(type);
    }
    if (list.empty())
        return;
    // A list of A, B, C opens C and passes A, B on; opened_ then holds C, A, B.
    const UIPanelType first = list.back();
    list.pop_back();
    opened_.push_back(first);
    opened_.insert(opened_.end(), list.begin(), list.end());
    // A panel whose data is broken is logged and the map carries on; opened_ still names it.
    try {
        context_.ui.OpenPanel(first, list);
    } catch (const DataError& error) {
        Log::get().error("{}", error.what());
    }
}

// --- Sections and buttons ---

void MapController::buildCell(Cell& cell) {
    // The nodes of a cell are made once. showSection later only moves them and changes what they
    // show, so anything that depends on the section or level belongs there.
    UICanvas& canvas = context_.canvas;
    cell.root = &canvas.createChild(*content_, "Section");
    cell.picture = &canvas.createChild(*cell.root, "Picture", {540, MapLayout::kSectionHeight});
    // The cell's root stands at the section's lower edge, so the picture is centred half a section
    // above it.
    cell.picture->position.y = MapLayout::kSectionHeight / 2;
    canvas.add<Image>(*cell.picture).raycastTarget = false;
    cell.cloud = &canvas.createChild(*cell.root, "Cloud", {540, 600});
    cell.cloud->position.y = 300;
    cell.cloud->picture = "Map/cloud";
    canvas.add<Image>(*cell.cloud).raycastTarget = false;
    for (MapBtn& button : cell.buttons) {
        Node& node = canvas.createChild(*cell.root, "Level", kButtonSize);
        button.node = &node;
        button.image = &canvas.add<Image>(node);
        button.button = &canvas.add<Button>(node);
        Node& number = canvas.createChild(node, "Number", {84, 44});
        number.position.y = 4;
        button.levelText = &canvas.add<Text>(number);
        button.levelText->setFontSize(34);
        button.levelText->setColor(Colour{255, 255, 255, 255});
        Node& stars = canvas.createChild(node, "Stars", {92, 39});
        stars.position.y = -50;
        button.starLv = &canvas.add<Image>(stars);
        button.starLv->raycastTarget = false;
        Node& event = canvas.createChild(node, "Event", {40, 40});
        event.position = {36, 40, 0};
        event.picture = "Map/event";
        event.visible = false;
        button.huodong = &event;
        Node& lock = canvas.createChild(node, "Lock", {44, 44});
        lock.picture = "UI/icon/lock";
        canvas.add<Image>(lock).raycastTarget = false;
        button.lock = &lock;
        // The pointer stays good because cells_ holds each Cell by unique_ptr: a growing vector
        // moves the pointers, not the cells. The level is read at the tap, since a reused cell
        // changes it.
        MapBtn* self = &button;
        button.SelectLevel = [this](int level) { SelectLevel(level); };
        button.button->onClick = [this, self] {
            if (!dragged_)
                self->SelectLevel(self->level);
        };
    }
}

void MapController::showSection(Cell& cell, int section) {
    cell.section = section;
    cell.root->visible = true;
    cell.root->position.y = MapLayout::kSectionHeight * static_cast<float>(section);
    ++LoadMapCount;
    cell.picture->picture = MapLayout::SectionPicture(section);
    // The pictures are drawn by name, so a requested one is there at once.
    ++mapLoadEndCount;
    const bool cloud = MapLayout::IsCloud(section);
    cell.cloud->visible = cloud;
    for (int i = 0; i < MapLayout::kLevelsPerSection; ++i) {
        MapBtn& button = cell.buttons[static_cast<std::size_t>(i)];
        // With 13 levels to a section, section 2 starts at 2 * 13 + 0 + 1 = 27.
        const int level = section * MapLayout::kLevelsPerSection + i + 1;
        button.node->visible = !cloud && level <= maxLevel;
        // A hidden button gets level 0, which SelectLevel refuses.
        if (button.node->visible)
            fillButton(button, level);
        else
            button.level = 0;
    }
}

// Some levels have a second list row: level 20 reads row "20_1" instead of "20" when
// DB_Level_10_Type is 2. A type that is not a number from 1 to 9 falls back to 1. A played level
// of type 3 gives "Map/button/1/3", an unplayed one "Map/button/2/3".
std::string MapController::typePicture(int level, bool played) {
    DataManager& data = context_.data;
    std::string key = std::to_string(level);
    if ((level <= 25 && data.GetDBKey(DbKeys::DB_Level_10_Type, 0) == 2) ||
        (level >= 26 && level <= 100 && data.GetDBKey(DbKeys::DB_Level_Type, 0) == 2))
        key += "_1";
    int type = toInt(data.dDataLevelSelect.get(key, "type"), 1);
    if (level == kPlainLevelA || level == kPlainLevelB || type < 1 || type > kButtonKinds)
        type = 1;
    return "Map/button/" + std::string(played ? "1/" : "2/") + std::to_string(type);
}

// Sets every changing part of the button anew, because a reused one still carries the look of its
// former level.
void MapController::fillButton(MapBtn& button, int level) {
    button.level = level;
    const Vec2 at = layout_.InSection(level);
    button.node->position = {at.x, at.y, 0};
    const bool reachable = level <= currentLevel_;
    const bool playable = Playable(level);
    const int stars = std::clamp(context_.data.GetDBKey(DbKeys::DB_LevelStar_(level), 0), 0, 3);
    const bool current = level == currentLevel_;
    button.image->setSprite(typePicture(level, current || stars > 0));
    button.levelText->node().visible = reachable && playable;
    button.levelText->setText(std::to_string(level));
    button.starLv->node().visible = reachable && !current;
    button.starLv->setSprite("Map/stars/" + std::to_string(stars));
    button.lock->visible = reachable && !playable;
    // A locked level within reach stays tappable, so that SelectLevel can answer with its toast.
    button.button->interactable = reachable;
    button.huodong->visible = false;
}

bool MapController::Playable(int level) {
    if (level < 1 || level > maxLevel)
        return false;
    // The answer is kept per level for the life of this map, so scrolling does not look up the
    // same file and row again.
    signed char& known = playable_[static_cast<std::size_t>(level)];
    if (known < 0) {
        const std::string file = context_.level.LevelFileName(level);
        const std::string key = file.substr(2); // "lv" + the level's row key
        known =
            context_.data.dDataLevelSelect.has(key) && context_.data.resources().exists("Data/level/" + file)
                ? 1
                : 0;
    }
    return known == 1;
}

// Level 27 is in section 2 at index 26 % 13 = 0. The pointer is only good until the cell is reused
// for another section, so ask again after a wait, as unlockWalk does.
MapBtn* MapController::ButtonOf(int level) {
    if (!MapLayout::HasButton(level))
        return nullptr;
    const int section = MapLayout::SectionOf(level);
    for (auto& cell : cells_)
        if (cell->section == section)
            return &cell->buttons[static_cast<std::size_t>((level - 1) % MapLayout::kLevelsPerSection)];
    return nullptr;
}

std::vector<int> MapController::BuiltSections() const {
    std::vector<int> sections;
    // Parked cells have section -1 and are left out; the rest stand in order of reuse, hence the
    // sort.
    for (const auto& cell : cells_)
        if (cell->section >= 0)
            sections.push_back(cell->section);
    std::sort(sections.begin(), sections.end());
    return sections;
}

// Keeps one spare section below and above the view. A view reaching from 2.3 to 3.1 section
// heights gives lo = 1 and hi = 4, both held within the map. The content moves down as the view
// goes up, so the middle of the view is at -y.
void MapController::followScroll() {
    content_->position.y = scroll_.y();
    const float middle = -scroll_.y();
    const float bottom = middle - viewHeight_ / 2, top = middle + viewHeight_ / 2;
    const int lo = std::max(0, static_cast<int>(std::floor(bottom / MapLayout::kSectionHeight)) - 1);
    const int hi = std::min(mapCount - 1, static_cast<int>(std::floor(top / MapLayout::kSectionHeight)) + 1);
    std::vector<Cell*> free;
    for (auto& cell : cells_) {
        // Parked cells have section -1, always below lo, so they are gathered as free again on
        // each call.
        if (cell->section < lo || cell->section > hi) {
            cell->section = -1;
            cell->root->visible = false;
            free.push_back(cell.get());
        }
    }
    for (int section = lo; section <= hi; ++section) {
        const bool shown = std::any_of(cells_.begin(), cells_.end(),
                                       [section](const auto& cell) { return cell->section == section; });
        // Sections already shown are not refilled, so a change to a level's data needs its own
        // fillButton call.
        if (shown)
            continue;
        Cell* cell = nullptr;
        if (!free.empty()) {
            cell = free.back();
            free.pop_back();
        } else {
            cells_.push_back(std::make_unique<Cell>());
            cell = cells_.back().get();
            buildCell(*cell);
        }
        showSection(*cell, section);
    }
}

void MapController::placeAvatar(int level) {
    const Vec2 at = layout_.AvatarPoint(level);
    PeopleObjIcon->position = {at.x, at.y, 0};
    PeopleObjIcon->visible = MapLayout::HasButton(level);
}

void MapController::placeMarker(int level) {
    marker_->visible = MapLayout::HasButton(level);
    // The level may be one past the last; the clamp keeps the lookup in range.
    const Vec2 at = layout_.LevelPoint(std::clamp(level, 1, maxLevel));
    marker_->position = {at.x, at.y, 0};
    // The pulse loops without end, so the old one must go before a new one starts, and the scale
    // is reset because it may have stopped halfway.
    context_.clock.tweens().kill(*marker_);
    marker_->scale = {1, 1};
    context_.clock.tweens().play(*marker_, Tween::of(TweenStep::scaleTo(1.12f, 0.6, Ease::InOutSine))
                                               .then(TweenStep::scaleTo(1.f, 0.6, Ease::InOutSine))
                                               .loops(-1));
}

// --- Scrolling ---

void MapController::ScrollToY(float y) {
    scroll_.JumpTo(y);
    // The cells follow at once, so ButtonOf is right for the new position without waiting for
    // Update.
    followScroll();
}

bool MapController::TopButtonShown() const {
    return layout_.TopButtonShown(context_.user.iNowPassLevelID, scroll_.y());
}

void MapController::OnTopButton() {
    // This only starts the motion; the Step call in Update carries it out over the next half
    // second.
    scroll_.MoveTo(layout_.TopButtonTarget(context_.user.iNowPassLevelID), kTopButtonMove);
}

bool MapController::mapCovered() const {
    return context_.ui.GetUICount() > 0 || context_.data.bGameingOpenUI;
}

Vec2 MapController::canvasFinger() const {
    // The input is used unchecked here; followFinger returns early when there is none.
    const Input& input = *context_.ui.context().input;
    return UICanvas::screenToCanvas({input.x(), input.y()}, context_.ui.context().screenSize);
}

void MapController::followFinger() {
    const Input* input = context_.ui.context().input;
    if (!input)
        return;
    // A panel opening in the middle of a drag lets the scroll go, and the finger must press anew
    // afterwards.
    if (mapCovered()) {
        if (fingerOnMap_)
            scroll_.Release();
        fingerOnMap_ = false;
        return;
    }
    if (input->wheelNotches() != 0)
        scroll_.Wheel(input->wheelNotches());
    const double now = context_.clock.time();
    if (input->wasFingerPressed()) {
        fingerOnMap_ = true;
        // Reset at the press and not at the release, so a button's onClick can still see that the
        // finger dragged.
        dragged_ = false;
        travelled_ = 0;
        fingerY_ = canvasFinger().y;
        lastDragTime_ = now;
        scroll_.Press();
    }
    if (!fingerOnMap_)
        return;
    // The release frame counts too, so the last bit of movement is not lost.
    if (input->isFingerHeld() || input->wasFingerReleased()) {
        const float y = canvasFinger().y;
        const float dy = y - fingerY_;
        fingerY_ = y;
        // The path is summed, not the distance from the start: 7 units up and 7 back make 14, over
        // the slop of 12, so it is no tap.
        travelled_ += std::abs(dy);
        if (travelled_ > kDragSlop)
            dragged_ = true;
        scroll_.Drag(dy, now - lastDragTime_);
        lastDragTime_ = now;
    }
    if (input->wasFingerReleased()) {
        scroll_.Release();
        fingerOnMap_ = false;
    }
}

void MapController::Hide() {
    content_->visible = false;
}

void MapController::Update(double dt) {
    // The finger comes first, then the motion, then the cells, so the sections match the position
    // reached in this same frame.
    followFinger();
    scroll_.Step(dt);
    followScroll();
}

// --- Taps and grants ---

bool MapController::SelectLevel(int level) {
    if (context_.playSound)
        context_.playSound("button");
    if (context_.data.bLevelMoveing || bLevelMoveing2)
        return false;
    // The level after the last passed one is the furthest that can be picked.
    if (level < 1 || level > context_.user.iNowPassLevelID + 1)
        return false;
    if (!Playable(level)) {
        context_.controller.ShowToast(context_.ui.context().text("Map_LevelSoon"));
        return false;
    }
    context_.data.iSelectNowLv = level;
    context_.level.iLevelIndex = level;
    context_.level.isNetLoadOver = false;
    if (context_.openLevelPanel)
        context_.openLevelPanel(level);
    return true;
}

bool MapController::SendReward(int id, int n) {
    // A refused grant returns before the flight, so no coin flies for nothing.
    if (!MapRewards::SendReward(context_.user, context_.data.DB(), id, n, context_.playSound))
        return false;
    if (id == static_cast<int>(RewardItem::Gold))
        FlyGold();
    return true;
}

void MapController::FlyGold() {
    // Without a target set, the icon goes to the canvas point 0, 0.
    fly("GoldFlight", "UI/icon/gold", goldTarget ? goldTarget() : Vec2{0, 0}, goldLanded);
}

void MapController::FlyLives() {
    fly("LivesFlight", "UI/icon/heart", livesTarget ? livesTarget() : Vec2{0, 0}, goldLanded);
}

// Shows the flight only and grants nothing; with no map registered the call does nothing.
void MapController::ShowGranted(int id) {
    if (controller && id == static_cast<int>(RewardItem::Gold))
        controller->FlyGold();
}

void MapController::fly(const std::string& name, const std::string& picture, Vec2 target,
                        std::function<void()> landed) {
    UICanvas& canvas = context_.canvas;
    // The icon hangs on the canvas root and not on the content, so scrolling does not carry it
    // along.
    Node& icon = canvas.createChild(canvas.root(), name, {64, 64});
    icon.picture = picture;
    icon.sortingOrder = 1000;
    context_.clock.tweens().play(
        icon, Tween::of(TweenStep::scaleTo(1.4f, 0.2, Ease::OutSine))
                  .then(TweenStep::move({target.x, target.y, 0}, kGoldFlight, Ease::InSine))
                  .join(TweenStep::scaleTo(0.7f, kGoldFlight, Ease::InSine)));
    // The lambda captures nothing and takes all it needs as parameters, which the coroutine keeps
    // in its own frame; captures would be gone with the temporary lambda after the first wait.
    context_.sequences.start([](MapController& map, Node& flying, std::function<void()> done) -> Sequence {
        // This wait has to match the tween above, 0.2 s of growing plus the 0.5 s flight; a
        // shorter one would remove the icon in the air.
        co_await Wait{0.2 + kGoldFlight};
        map.context_.canvas.destroy(flying);
        if (done)
            done();
    }(*this, icon, std::move(landed)));
}

bool MapController::GetOpenCount(int n) {
    DbKeyStore& db = context_.data.DB();
    const std::string key = DbKeys::DB_MapCount_(n);
    const int count = db.GetDBKey(key, 0);
    // From 0 the stored values run 1, 2, 3, 0. A stored 7 is clamped to 3 and so wraps to 0.
    db.SaveDBKey(key, (std::clamp(count, 0, 3) + 1) % 4);
    return count == 0;
}

} // namespace sl
