/*
 * Runs the controls laid over the map. The constructor binds the layout's nodes, wires the button
 * handlers and hooks itself into the map controller and the UI manager; the destructor takes those
 * hooks off again. Open comes next: it fills the screen and starts the repeating work, while
 * Update handles the back key and the top button. Many taps first pass the shared
 * DataManager::bClick flag and then end in openPanel. Counters and red dots are read from the
 * saved state by Refresh, so a change made elsewhere shows up within about a second.
 */
#include "progress/LevelSceneUI.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/AdService.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SequenceOwner.h"
#include "platform/TweenRunner.h"
#include "progress/ChallengeRules.h"
#include "progress/LivesDisplay.h"
#include "progress/LotteryRest.h"
#include "progress/MapController.h"
#include "progress/MapRewardBtnScript.h"
#include "progress/PayManager.h"
#include "progress/SignInRules.h"
#include "progress/TimeFormat.h"
#include "progress/UserManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Button.h"
#include "ui/GameController.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

#include <array>

namespace sl {

namespace {

constexpr const char* kLayout = "Scenes/LevelScene";
// The place of the free-video button's reward.
constexpr const char* kVideoPlace = "AdFree";
// The drawer's buttons, lowest first, and the rise between two of them.
constexpr std::array<const char*, 5> kDrawerButtons{"SettingButton", "MessageButton", "HelpButton",
                                                    "LanguageButton", "PrivacyButton"};
constexpr float kDrawerStep = 88;
// While one of these is open the back key closes the front panel instead of asking to quit.
constexpr std::array<UIPanelType, 12> kBackClosesPanel{
    UIPanelType::BuyGold, UIPanelType::LoveSale,       UIPanelType::Challenge, UIPanelType::GameQuit,
    UIPanelType::Setting, UIPanelType::AwardCatalogue, UIPanelType::Lottery,   UIPanelType::BuyLives,
    UIPanelType::Play,    UIPanelType::Notice,         UIPanelType::Login,     UIPanelType::Sign};

} // namespace

// The lookups that can throw come before the hooks into the UI manager and the map. A constructor
// that throws never runs its destructor, so a hook set earlier would be left pointing at a dead
// object.
LevelSceneUI::LevelSceneUI(MapContext context, MapController& map, const ChallengeRules* tasks, Node& root)
    : context_(std::move(context)), map_(map), tasks_(tasks), root_(root) {
    UICanvas& canvas = context_.canvas;
    auto text = [&](const std::string& path) {
        Text* found = canvas.get<Text>(find(path));
        if (!found)
            throw DataError(kLayout, path, "needs a text");
        return found;
    };
    gold_ = text("TopBar/GoldButton/Text");
    goldIcon_ = &find("TopBar/GoldButton/Icon");
    lives_ = text("TopBar/LivesButton/Count");
    livesTime_ = text("TopBar/LivesButton/Time");
    stars_ = text("TopBar/StarsBox/Text");
    lotteryTime_ = text("LotteryTime");
    videoTime_ = text("VideoTime");
    signDot_ = &find("SignButton/RedDot");
    lotteryDot_ = &find("LotteryButton/RedDot");
    challenge_ = &find("ChallengeButton");
    challengeDot_ = &find("ChallengeButton/RedDot");
    drawer_ = &find("Drawer");
    drawerDim_ = &find("DrawerDim");
    wireButtons();
    previews_ = std::make_unique<MapRewardBtnScript>(canvas, context_.sequences, map_.content(), root_,
                                                     map_.layout(), context_.ui.context().text);
    mapScreen_.setOpenUI = [this](bool open) { bOpenUI = open; };
    mapScreen_.enableAddGold = [this] { addGold_->interactable = true; };
    context_.uiManager.SetMapScreen(&mapScreen_);
    // Worked out when called, not stored, so the gold flies to where the icon stands at that
    // moment.
    map_.goldTarget = [this] {
        const Vec3 at = goldIcon_->worldPosition();
        return Vec2{at.x, at.y};
    };
    map_.goldLanded = [this] { Refresh(); };
    map_.livesTarget = [this] {
        const Vec3 at = find("TopBar/LivesButton/Icon").worldPosition();
        return Vec2{at.x, at.y};
    };
    // The first screen alive keeps the pointer; a second one built meanwhile does not take it
    // over.
    if (!instance)
        instance = this;
}

LevelSceneUI::~LevelSceneUI() {
    // Both tests make sure that this screen clears its own registration and not that of another
    // screen which has taken the place.
    if (instance == this)
        instance = nullptr;
    if (context_.uiManager.mapScreen() == &mapScreen_)
        context_.uiManager.SetMapScreen(nullptr);
    // These callbacks capture this, so they must be gone before the object is.
    map_.goldTarget = nullptr;
    map_.goldLanded = nullptr;
    map_.livesTarget = nullptr;
    if (context_.pay)
        context_.pay->SetMapShows({});
}

Node& LevelSceneUI::find(const std::string& path) const {
    Node* node = root_.find(path);
    if (!node)
        throw DataError(kLayout, root_.name() + "/" + path, "missing from the map screen's layout");
    return *node;
}

Button& LevelSceneUI::button(const std::string& path) const {
    Button* found = context_.canvas.get<Button>(find(path));
    if (!found)
        throw DataError(kLayout, root_.name() + "/" + path, "needs a button");
    return *found;
}

Button& LevelSceneUI::wire(const std::string& path, std::function<void()> handler) {
    Button& found = button(path);
    found.onClick = std::move(handler);
    return found;
}

// A panel that cannot open now is logged and skipped. A DataError while opening is caught here, so
// faulty panel data costs the player that panel and not the whole map screen.
void LevelSceneUI::openPanel(UIPanelType type) {
    if (!context_.ui.CanOpen(type)) {
        Log::get().info("the map's button for {} waits for its panel", toString(type));
        return;
    }
    try {
        context_.ui.OpenPanel(type);
    } catch (const DataError& error) {
        Log::get().error("{}", error.what());
    }
}

// Opens once the button's press has played.
void LevelSceneUI::openLater(UIPanelType type) {
    // The screen and the panel type are passed as parameters, not captured: a coroutine copies its
    // parameters into its frame, while captures live in the lambda object, which is destroyed at
    // the end of this statement, before the wait is over.
    context_.sequences.start([](LevelSceneUI& ui, UIPanelType panel) -> Sequence {
        co_await Wait{DataManager::btnAnimationTime};
        ui.openPanel(panel);
    }(*this, type));
}

void LevelSceneUI::wireButtons() {
    // Returns whether the tap counts, and plays the press animation if it does. With bClick off
    // the tap is dropped without any sign.
    auto pressed = [this](Button& button) {
        if (!DataManager::bClick)
            return false;
        context_.animation.ClickButton(button);
        return true;
    };
    auto opens = [this, pressed](const std::string& path, UIPanelType type) {
        Button* self = &button(path);
        // The handler keeps copies of self and pressed, since the locals of wireButtons are gone
        // by the time a tap comes.
        self->onClick = [self, pressed, this, type] {
            if (pressed(*self))
                openPanel(type);
        };
    };
    opens("LotteryButton", UIPanelType::Lottery);
    lotteryButton_ = &button("LotteryButton");
    opens("ShopButton", UIPanelType::BuyGold);
    opens("TopBar/GoldButton", UIPanelType::BuyGold);
    opens("ChallengeButton", UIPanelType::Challenge);
    opens("AwardButton", UIPanelType::AwardCatalogue);
    // Tests interactable itself and plays no press animation. The map screen's enableAddGold
    // callback is what sets the flag back to true.
    addGold_ = &wire("TopBar/GoldButton/AddGold", [this] {
        if (DataManager::bClick && addGold_->interactable)
            openPanel(UIPanelType::BuyGold);
    });
    signButton_ = &wire("SignButton", [this] {
        if (DataManager::bClick) {
            context_.animation.ClickButton(*signButton_);
            openLater(UIPanelType::Sign);
        }
    });
    wire("TopBar/LivesButton", [this] { OpenBuyLivesUI(); });
    wire("BackpackButton", [this] {
        if (!DataManager::bClick)
            return;
        context_.animation.ClickButton(button("BackpackButton"));
        openPanel(UIPanelType::BeiBao);
    });
    videoButton_ = &wire("VideoButton", [this] { OnVideoButton(); });
    topButton_ = &wire("TopButton", [this] {
        if (DataManager::bClick)
            map_.OnTopButton();
    });
    wire("DrawerButton", [this] { ToggleDrawer(); });
    wire("DrawerDim", [this] { ToggleDrawer(); });
    // The drawer's handlers hide it at once, without the closing slide, so it does not stay open
    // behind the panel.
    wire("Drawer/SettingButton", [this] {
        closeDrawerNow();
        openLater(UIPanelType::Setting);
    });
    wire("Drawer/MessageButton", [this] {
        closeDrawerNow();
        openPanel(UIPanelType::Message);
    });
    wire("Drawer/HelpButton", [this] {
        closeDrawerNow();
        openPanel(UIPanelType::Help);
    });
    wire("Drawer/LanguageButton", [this] {
        closeDrawerNow();
        openPanel(UIPanelType::SelectLanguage);
    });
    wire("Drawer/PrivacyButton", [this] {
        closeDrawerNow();
        openPanel(UIPanelType::PrivacyPolicy);
    });
}

void LevelSceneUI::Open() {
    DataManager& data = context_.data;
    UserManager& user = context_.user;
    // A stored total of 0 is taken as not yet summed. The loop includes both ends: with
    // iNowPassLevelID 3 it adds the stars of levels 0, 1, 2 and 3. Once the total is above 0 it is
    // left alone here.
    if (data.GetDBKey(DbKeys::DB_AllLevelStar, 0) == 0) {
        int sum = 0;
        for (int level = 0; level <= user.iNowPassLevelID; ++level)
            sum += data.GetDBKey(DbKeys::DB_LevelStar_(level), 0);
        data.SaveDBKey(DbKeys::DB_AllLevelStar, sum);
    }
    user.ClearBackSkill();
    if (context_.ads)
        context_.ads->hideBanner();
    // Needs the passed level, and the refresh below needs the star total saved above, so both
    // follow the sum.
    previews_->Show(data.DB(), user.iNowPassLevelID);
    showLives();
    Refresh();
    listenToVideos();
    LoadAdNeedTime();
    // The loop has no exit of its own, so Open belongs once to a screen; a second call would run
    // two side by side.
    context_.sequences.start(everySecond());
}

// While the map stands, the grants of the shop and of the videos show on it.
void LevelSceneUI::listenToVideos() {
    PayManager* pay = context_.pay;
    if (!pay)
        return;
    // These callbacks capture this as well; the destructor replaces them with an empty set.
    pay->SetMapShows({.goldFlight = [this](int) { map_.FlyGold(); },
                      .livesFlight = [this](int) { map_.FlyLives(); },
                      .refreshCounters = [this] { Refresh(); },
                      .LoadAdNeedTime = [this] { LoadAdNeedTime(); }});
    // Taps wait for the cool-down the reward starts (LoadAdNeedTime brings the button back).
    videos_ = pay->ListenForPlace(indexads, kVideoPlace, [this] { videoButton_->interactable = false; });
}

// The press animation plays even when no video can start, so the tap is still answered. The
// cool-down is asked for again here because the button's state may be older than the clock.
void LevelSceneUI::OnVideoButton() {
    if (!DataManager::bClick || !videoButton_->interactable)
        return;
    context_.animation.ClickButton(*videoButton_);
    PayManager* pay = context_.pay;
    if (!pay || context_.user.GetAdNeedTime() > 0 || !pay->IsVideoReady())
        return;
    // Set before the video is asked for, so it already holds 1 if the completion comes back
    // quickly.
    indexads = 1;
    pay->PlayVideo(kVideoPlace);
}

void LevelSceneUI::LoadAdNeedTime() {
    const int rest = context_.user.GetAdNeedTime();
    const bool resting = rest > 0;
    // Raised even when nothing is resting: a countdown still waiting from before then finds
    // another number on waking and ends, so two never write the same label.
    ++videoRun_;
    videoButton_->interactable = !resting;
    videoButton_->node().alpha = resting ? 0.5f : 1.f;
    videoTime_->node().visible = resting;
    if (resting) {
        videoTime_->setText(TimeFormat::MinutesSeconds(rest));
        context_.sequences.start(videoCountdown(videoRun_));
    }
}

// Holds the run number it was started with and checks it after each wait. The time left is asked
// for anew each second instead of being counted down here, so a late tick does not make it drift.
Sequence LevelSceneUI::videoCountdown(std::uint64_t run) {
    for (;;) {
        co_await Wait{1};
        if (run != videoRun_)
            co_return;
        const int rest = context_.user.GetAdNeedTime();
        // The test is for below 0, so a reading of 0 is still written as a time. LoadAdNeedTime
        // then brings the button back and does the final state change in one place.
        if (rest < 0) {
            LoadAdNeedTime();
            co_return;
        }
        videoTime_->setText(TimeFormat::MinutesSeconds(rest));
    }
}

void LevelSceneUI::Refresh() {
    DataManager& data = context_.data;
    DbKeyStore& db = data.DB();
    gold_->setText(std::to_string(context_.user.getGold()));
    stars_->setText(std::to_string(data.GetDBKey(DbKeys::DB_AllLevelStar, 0)));
    signDot_->visible = SignInRules(db, context_.deviceClock).RedDotShown();
    // An empty countdown means that the wheel can be spun; the button, its fade, the label and the
    // dot all follow from this one text.
    const std::string countdown = LotteryRest(db, context_.deviceClock).Countdown();
    lotteryButton_->interactable = countdown.empty();
    // A resting button looks as it acts: faded, with the time left under it.
    lotteryButton_->node().alpha = countdown.empty() ? 1.f : 0.5f;
    lotteryTime_->node().visible = !countdown.empty();
    // Written even when empty, because lotteryCountdown() hands out this label's text.
    lotteryTime_->setText(countdown);
    // The day's first spin is waiting.
    lotteryDot_->visible = countdown.empty() &&
                           db.GetDBKey(DbKeys::DB_Lottey_DayNumber(context_.deviceClock.dayStamp()), 0) == 0;
    challenge_->visible = db.GetDBKey(DbKeys::DB_ChallengeOpen, 0) == 1;
    // The tasks pointer may be null; the dot then stays hidden.
    challengeDot_->visible = tasks_ && tasks_->IsCompleteTask();
}

Sequence LevelSceneUI::everySecond() {
    for (;;) {
        co_await Wait{1};
        Refresh();
    }
}

// The handler is set before Start, so a view reported straight away already finds it.
void LevelSceneUI::showLives() {
    livesDisplay_ = std::make_unique<LivesDisplay>(context_.lives, context_.user);
    livesDisplay_->shown = [this](const LivesDisplay::View& view) {
        const TextSource& text = context_.ui.context().text;
        if (view.infiniteShown) {
            lives_->setText("\u221e");
            livesTime_->setText(view.infinite);
        } else {
            lives_->setText(view.lives);
            // A running countdown comes before the full label, and with neither the text is
            // emptied. Without a text source the label falls back to "Full".
            livesTime_->setText(view.countdownShown ? view.countdown
                                : view.fullShown    ? (text ? text("Lives_Full") : std::string("Full"))
                                                    : std::string());
        }
    };
    livesDisplay_->Start(context_.clock.sequences());
}

void LevelSceneUI::OpenBuyLivesUI() {
    if (context_.playSound)
        context_.playSound("button");
    // Set before the panel opens, so the flag is already true while the panel is being built.
    context_.data.OpenUILive_Money = true;
    openPanel(UIPanelType::BuyLives);
}

void LevelSceneUI::HideLotteryDot() {
    // Lasts until the next Refresh, which works the dot out again from the day's saved spin count.
    lotteryDot_->visible = false;
}

void LevelSceneUI::ToggleDrawer() {
    const double now = context_.clock.time();
    // The guard of 0.5 s is longer than the 0.25 s slide, so a slide has normally ended before the
    // next tap is taken. The last tap starts at -1e9, which lets the very first one through.
    if (now - lastDrawerTap_ < kDrawerGuard)
        return;
    lastDrawerTap_ = now;
    if (context_.playSound)
        context_.playSound("button");
    TweenRunner& tweens = context_.clock.tweens();
    drawerOpen_ = !drawerOpen_;
    tweens.kill(*drawerDim_);
    // Made visible for both directions: the fade in needs it to be seen, and so does the fade out
    // until the slide is over.
    drawerDim_->visible = true;
    tweens.play(*drawerDim_,
                Tween::of(TweenStep::fade(drawerOpen_ ? 0.6f : 0.f, kDrawerMove, Ease::OutSine)));
    for (std::size_t i = 0; i < kDrawerButtons.size(); ++i) {
        Node& node = find(std::string("Drawer/") + kDrawerButtons[i]);
        tweens.kill(node);
        node.visible = true;
        // Open, the buttons stand at 88, 176, 264, 352 and 440; closed, they share height 0.
        const float y = drawerOpen_ ? kDrawerStep * static_cast<float>(i + 1) : 0.f;
        tweens.play(node, Tween::of(TweenStep::moveY(y, kDrawerMove, Ease::OutQuad)));
    }
    // Hides the nodes once the slide back is done. The state is tested again after the wait, since
    // a drawer opened in the meantime must not be snapped shut.
    if (!drawerOpen_)
        context_.sequences.start([](LevelSceneUI& ui) -> Sequence {
            co_await Wait{kDrawerMove};
            if (!ui.drawerOpen_)
                ui.closeDrawerNow();
        }(*this));
}

// The drawer's buttons close it as they open their panel.
void LevelSceneUI::closeDrawerNow() {
    // Sets the end state of a closed drawer directly. The tweens are killed first, as one left
    // running would go on moving or fading a node after its reset; the zero height and alpha are
    // where the next opening starts from.
    drawerOpen_ = false;
    TweenRunner& tweens = context_.clock.tweens();
    tweens.kill(*drawerDim_);
    drawerDim_->visible = false;
    drawerDim_->alpha = 0;
    for (const char* name : kDrawerButtons) {
        Node& node = find(std::string("Drawer/") + name);
        tweens.kill(node);
        node.position.y = 0;
        node.visible = false;
    }
}

void LevelSceneUI::OnBackKey() {
    UI& ui = context_.ui;
    // The offer's confirmation stands over the shop: the back key takes it down first.
    if (ui.IsOpen(UIPanelType::ReadBuy)) {
        ui.ClosePanel(true, false);
        return;
    }
    bool panelAsks = false;
    // One open panel from the list is enough, but what gets closed is the front panel, which need
    // not be the one that matched.
    for (UIPanelType type : kBackClosesPanel)
        panelAsks = panelAsks || ui.IsOpen(type);
    if (panelAsks)
        ui.ClosePanel(true, false);
    else
        openPanel(UIPanelType::GameQuit);
}

void LevelSceneUI::Update() {
    const Input* input = context_.ui.context().input;
    // The input may be absent, in which case the back key is not looked at.
    if (input && input->wasBackPressed())
        OnBackKey();
    topButton_->node().visible = map_.TopButtonShown();
}

bool LevelSceneUI::signDotShown() const {
    return signDot_->visible;
}

bool LevelSceneUI::lotteryDotShown() const {
    return lotteryDot_->visible;
}

const std::string& LevelSceneUI::lotteryCountdown() const {
    return lotteryTime_->text();
}

std::string LevelSceneUI::livesText() const {
    // With lives "3" and time "04:10" this gives "3  04:10"; without a time it gives the count
    // alone.
    return livesTime_->text().empty() ? lives_->text() : lives_->text() + "  " + livesTime_->text();
}

bool LevelSceneUI::videoCountdownShown() const {
    return videoTime_->node().visible;
}

const std::string& LevelSceneUI::videoCountdown() const {
    return videoTime_->text();
}

const std::string& LevelSceneUI::goldText() const {
    return gold_->text();
}

const std::string& LevelSceneUI::starsText() const {
    return stars_->text();
}

} // namespace sl
