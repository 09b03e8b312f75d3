/*
 * Runs the end of a won level: pays coins for the stars, slides the board and the display away,
 * brings in the dancer, the exit button and the stars, then opens the next button and may offer a
 * rewarded video. The layout is built on first need by ensure and its nodes are found by path, so
 * a missing node skips its step. Timed steps are sequences held by sequences_, while exitShown,
 * nextShown, indexads and leaving_ decide which taps count. The star coins must be paid before the
 * next button opens, because goldShown takes part in the free offer.
 */
#include "play/WinScreen.h"

#include "board/BoardScene.h"
#include "board/EffectSpawner.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AdService.h"
#include "platform/AnalyticsSink.h"
#include "platform/ClipPlayer.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Leaderboard.h"
#include "platform/Node.h"
#include "platform/Particles.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"
#include "play/LevelGoals.h"
#include "play/LevelHud.h"
#include "play/LevelRecord.h"
#include "play/LevelRun.h"
#include "progress/PayManager.h"
#include "progress/UserManager.h"
#include "ui/Button.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UITemplates.h"

#include <algorithm>

namespace sl {

namespace {

constexpr double kBeforeSlide = 0.6;
constexpr double kBeforeGirl = 0.6;
// Between the dancer's bursts of particles.
constexpr double kDanceBeat = 0.45;
constexpr double kBeforeExit = 0.2;
constexpr double kStarStep = 0.3;
constexpr double kStarSound = 0.16;
constexpr double kStarFade = 0.7;
// The canvas objects of the display slide as far as the board: off the screen.
constexpr float kCanvasSlide = 1200;
constexpr int kVideoGold = 5;
constexpr int kInterstitialLevel = 11;
constexpr int kInterstitialGap = 120;

// Labels without a language key keep their layout text. This runs once, when the layout is built
// and before the score and gold are written.
void fillTexts(const UICanvas& canvas, Node& node, const LevelRun& run) {
    if (Text* label = canvas.get<Text>(node); label && !label->key.empty())
        label->setText(run.Text(label->key));
    for (const auto& child : node.children())
        fillTexts(canvas, *child, run);
}

} // namespace

WinScreen::WinScreen(LevelRun& run) : run_(run), sequences_(run.clock().sequences()) {}

// The advertisement service may hold a callback that captures this object, so it is cleared first.
// The clip player goes before the node it is attached to, and the layout is destroyed only while
// the interface still uses the canvas it was built on.
WinScreen::~WinScreen() {
    if (listening_)
        run_.context().ads.onRewardEarned(nullptr);
    girl_.reset();
    if (root_ != nullptr && run_.ui().canvas() == canvas_)
        canvas_->destroy(*root_);
}

// Builds the layout once. Without a canvas root_ stays null, so Find gives null, steps that need a
// node do nothing, and the next call tries again.
void WinScreen::ensure() {
    if (root_ != nullptr)
        return;
    canvas_ = run_.ui().canvas();
    if (canvas_ == nullptr)
        return;
    const UITemplate& layout = run_.ui().context().templates.get(kLayout);
    root_ = &canvas_->instantiate(layout, canvas_->root());
    root_->visible = false;
    fillTexts(*canvas_, *root_, run_);
    wire("ExitButton", &WinScreen::OnWinUIClose);
    wire("NextButton", &WinScreen::NextBtnCallBack);
    wire("FreeButton", &WinScreen::OnFreeBtn);
    if (Node* girl = Find("Girl")) {
        girl_ = std::make_unique<ClipPlayer>(run_.board().clipRunner(), run_.board().clipTable(), "Girl");
        girl_->attach(girl);
    }
}

Node* WinScreen::Find(const std::string& path) const {
    return root_ ? root_->find(path) : nullptr;
}

Button* WinScreen::ButtonAt(const std::string& path) const {
    Node* node = Find(path);
    return node && canvas_ ? canvas_->get<Button>(*node) : nullptr;
}

void WinScreen::wire(const std::string& path, void (WinScreen::*handler)()) {
    if (Button* button = ButtonAt(path))
        button->onClick = [this, handler] { (this->*handler)(); };
}

void WinScreen::setText(const std::string& path, const std::string& text) const {
    if (Node* node = Find(path))
        node->text = text;
}

int WinScreen::freeFlag() const {
    return run_.data().DB().GetDBKey(DbKeys::DB_GoogleRewardFreeeBtn(run_.level().iLevelIndex), 0);
}

void WinScreen::GoogleRewardGBForWin() {
    ensure();
    const LevelManager& level = run_.level();
    DbKeyStore& db = run_.data().DB();
    const int stars = level.iStarResult;
    // Paying n stars marks keys 1 to n, so a set key for the highest star means nothing is left to
    // pay; goldShown then stays as it was.
    if (stars <= 0 || db.GetDBKey(DbKeys::DB_GoogleRewardGBForWin(level.iLevelIndex, stars), 0) == 1)
        return;
    int count = 0;
    // One coin for each star not yet paid on this level: with star 1 paid earlier and 3 stars now,
    // keys 2 and 3 are marked and the text reads "+2".
    for (int i = 1; i <= stars; ++i) {
        const std::string key = DbKeys::DB_GoogleRewardGBForWin(level.iLevelIndex, i);
        if (db.GetDBKey(key, 0) == 0) {
            db.SaveDBKey(key, 1);
            ++count;
        }
    }
    run_.context().user.addGold(count);
    run_.context().analytics.event("GoogleRewardGBForWin");
    goldShown = count;
    setText("Gold/GoldText", "+" + std::to_string(count));
}

void WinScreen::HideGirl() {
    ensure();
    if (Node* girl = Find("Girl"))
        girl->visible = false;
}

void WinScreen::MoveWin() {
    ensure();
    sequences_.start(MoveWinRoutine());
}

Sequence WinScreen::MoveWinRoutine() {
    run_.Music(LevelMusic::Stop);
    run_.Sound("ui_win");
    co_await Wait{kBeforeSlide};
    run_.hud().ShowTopBar();

    LevelManager& level = run_.level();
    LevelRecord& record = run_.context().record;
    record.Set(LevelRecord::kLevel, std::to_string(level.iLevelIndex));
    record.Set(LevelRecord::kStars, std::to_string(level.iStarResult));
    record.CompleteAndSend(run_.context().analytics, run_.context().deviceClock.now(), true,
                           run_.goals().Shown());

    TweenRunner& tweens = run_.clock().tweens();
    // The board and the goal bar go to the fixed height kSlideTo, while the display's nodes move
    // relative to their own: one at y 300 ends at -900. Nothing waits for the slide, so the win
    // layout is shown while it runs.
    for (Node* world : {&run_.board().screenPlay(), &run_.goals().bar()})
        tweens.play(*world, Tween::of(TweenStep::moveY(kSlideTo, kSlideSeconds, Ease::InQuad)));
    for (Node* display : run_.hud().WinSlideNodes())
        tweens.play(*display, Tween::of(TweenStep::moveY(display->position.y - kCanvasSlide, kSlideSeconds,
                                                         Ease::InQuad)));
    if (root_ != nullptr)
        root_->visible = true;
    setText("Score/ScoreText", std::to_string(level.LevelScore));
    run_.context().leaderboard.reportScore(kLeaderboard, level.LevelScore);
    run_.hud().HideTopBackground();
    co_await WinStar();
}

Sequence WinScreen::WinStar() {
    co_await Wait{kBeforeGirl};
    if (Node* girl = Find("Girl")) {
        girl->visible = true;
        ClipCallbacks dance;
        // The looping dance and its particles start when the entrance clip ends. The callback must
        // be filled in before play, which takes it over.
        dance.onComplete = [this] {
            girl_->play("role_girl_dance", ClipLoop::Forever);
            sequences_.start(danceParticles());
        };
        girl_->play("role_girl_generate", ClipLoop::Once, std::move(dance));
    }
    // Counted from the start of the entrance clip, not its end.
    co_await Wait{kBeforeExit};
    if (Node* exit = Find("ExitButton")) {
        exit->visible = true;
        exitShown = true;
    }
    const int stars = std::clamp(run_.level().iStarResult, 0, 3);
    TweenRunner& tweens = run_.clock().tweens();
    for (int i = 0; i < stars; ++i) {
        Node* star = Find("Stars/Star" + std::to_string(i));
        if (star == nullptr)
            continue;
        const double at = kStarStep * i;
        // Visible at once but at alpha 0, so nothing is seen until the delay ends. The star then
        // shrinks from 5 to 0.9, swells to 1.1 and settles at 1.0 after 0.31 s, while its fade
        // runs on to 0.7 s.
        star->visible = true;
        star->alpha = 0;
        star->scale = {5, 5};
        tweens.play(*star, Tween::of(TweenStep::fade(1, kStarFade, Ease::Linear)).delay(at));
        tweens.play(*star, Tween::of(TweenStep::scaleTo(0.9f, 0.2, Ease::OutQuad))
                               .at(0.2, TweenStep::scaleTo(1.1f, 0.06, Ease::OutQuad))
                               .at(0.26, TweenStep::scaleTo(1.0f, 0.05, Ease::OutQuad))
                               .delay(at));
        sequences_.start(starSound(i, at + kStarSound));
        ++starsShown;
    }
    // Waits until the last star has settled: its start at 0.3 × (stars − 1) plus 0.2 + 0.06 + 0.05
    // s of scaling. Three stars give 0.91 s; with none the next button opens at once.
    if (stars > 0)
        co_await Wait{kStarStep * (stars - 1) + 0.31};
    OpenNextBtn();
}

// A sequence of its own, so its delay does not hold up WinStar. Sounds count from 1 and nodes from
// 0: star 0 plays "ui_winStar_1".
Sequence WinScreen::starSound(int star, double delay) {
    co_await Wait{delay};
    run_.Sound("ui_winStar_" + std::to_string(star + 1));
    if (Node* shown = Find("Stars/Star" + std::to_string(star));
        shown != nullptr && shown->parent() != nullptr)
        run_.board().effects().particles().burst(*shown->parent(), shown->position,
                                                 {.pictures = {EffectSpawner::ParticlePicture("star", 0),
                                                               EffectSpawner::ParticlePicture("spark", 0)},
                                                  .count = 12,
                                                  .reach = 120,
                                                  .size = 0.9f,
                                                  .life = 0.8,
                                                  .fall = 30,
                                                  .spin = 360,
                                                  .sortingOrder = shown->sortingOrder + 1});
}

Sequence WinScreen::danceParticles() {
    // Hearts, stars and confetti rise about the dancer for as long as the win screen is up.
    for (int beat = 0;; ++beat) {
        Node* girl = Find("Girl");
        if (girl == nullptr || girl->parent() == nullptr)
            co_return;
        // Runs through 1 to 6 and starts over: beat 0 gives 1, beat 5 gives 6, beat 6 gives 1
        // again.
        const int colour = beat % 6 + 1;
        run_.board().effects().particles().burst(
            *girl->parent(), Vec3{girl->position.x, girl->position.y + 40, 0},
            {.pictures = {EffectSpawner::ParticlePicture("heart", 0),
                          EffectSpawner::ParticlePicture("confetti", colour),
                          EffectSpawner::ParticlePicture("star", 0)},
             .count = 4,
             .reach = 110,
             .size = 0.8f,
             .life = 1.1,
             .fall = -50,
             .spin = 200,
             .fan = 60,
             .sortingOrder = girl->sortingOrder + 1});
        co_await Wait{kDanceBeat};
    }
}

void WinScreen::OpenNextBtn() {
    Node* next = Find("NextButton");
    Node* free = Find("FreeButton");
    if (next != nullptr)
        next->visible = true;
    nextShown = true;
    if (free == nullptr)
        return;
    free->visible = true;
    // With the shop present, the offer stands when this win paid coins or the level's video reward
    // is still untaken. A replay without new stars (goldShown 0) and with the flag at 1 hides the
    // button and shifts the next one.
    const bool offered = (goldShown != 0 || freeFlag() != 1) && shopPresent;
    if (!offered) {
        free->visible = false;
        if (next != nullptr)
            next->position.x += kNextShift;
        return;
    }
    sequences_.start(refreshFree());
}

// Rechecks the button every kFreeRefresh seconds: it takes taps while the shop is present, the
// level's reward is untaken and no video is in progress (indexads 0). The sequence ends once the
// button is hidden, as ResAdForWinUI does.
Sequence WinScreen::refreshFree() {
    for (;;) {
        Node* free = Find("FreeButton");
        if (free == nullptr || !free->visible)
            co_return;
        if (Button* button = ButtonAt("FreeButton"))
            button->interactable = shopPresent && freeFlag() == 0 && indexads == 0;
        co_await Wait{kFreeRefresh};
    }
}

void WinScreen::InterstitialPoint() {
    if (PayManager::pay) {
        PayManager::pay->InterstitialPoint();
        return;
    }
    // Without a pay manager only the time is stored, from passed level 11 on and at least 120
    // after the last one: a stored 1000 is replaced at 1120 but not at 1119. A value below 1
    // counts as no earlier time.
    DbKeyStore& db = run_.data().DB();
    const int now = static_cast<int>(run_.context().deviceClock.now());
    const int last = db.GetDBKey(DbKeys::DB_PayWinInterstitialLastTime, 0);
    if (run_.context().user.iNowPassLevelID >= kInterstitialLevel &&
        (last < 1 || now - last >= kInterstitialGap))
        db.SaveDBKey(DbKeys::DB_PayWinInterstitialLastTime, now);
}

void WinScreen::NextBtnCallBack() {
    if (!nextShown || leaving_ || !DataManager::bClick)
        return;
    // Shared with OnWinUIClose and OnFreeBtn: after the first exit tap a second one cannot count
    // the win again or change the scene twice, and no video can start.
    leaving_ = true;
    LevelManager& level = run_.level();
    DataManager& data = run_.data();
    run_.Music(LevelMusic::Map);
    run_.Sound("button");
    UserManager::NowOverLevelOpenUI = true;
    data.iSelectNowLv = level.iLevelIndex;
    level.isNetLoadOver = false;
    InterstitialPoint();
    data.DB().AddDBKey(DbKeys::FB_successnum(run_.context().deviceClock.dayStamp()), 1);
    data.DB().SaveDBKey(DbKeys::FB_Leveltype, "normal");
    // Levels 1 and 2 lead straight into the next game, so level 2 selects 3. From level 3 on the
    // level scene opens with the finished level selected.
    if (level.iLevelIndex <= 2) {
        data.iSelectNowLv = level.iLevelIndex + 1;
        run_.ChangeScene(EnumSceneType::GameScene);
    } else {
        run_.ChangeScene(EnumSceneType::LevelScene);
    }
}

void WinScreen::OnWinUIClose() {
    if (!exitShown || leaving_ || !DataManager::bClick)
        return;
    leaving_ = true;
    run_.context().user.OpenNewLevel = false;
    run_.context().analytics.event("WinUI:W_Exit:Level_" + std::to_string(run_.level().iLevelIndex));
    InterstitialPoint();
    run_.ChangeScene(EnumSceneType::LevelScene);
}

void WinScreen::OnFreeBtn() {
    Node* free = Find("FreeButton");
    Button* button = ButtonAt("FreeButton");
    if (free == nullptr || !free->visible || button == nullptr || !button->interactable || leaving_)
        return;
    if (PayManager* pay = PayManager::pay) {
        if (!pay->IsVideoReady())
            return;
        // Set before the video starts, because OnVideoCompleted drops reports that arrive while it
        // is not 1.
        indexads = 1;
        video_ = pay->ListenToVideos([this](const std::string& place) { OnVideoCompleted(place); });
        pay->PlayVideo(kVideoPlace);
        return;
    }
    // A run without the video dispatcher hears the advertisement service itself.
    AdService& ads = run_.context().ads;
    if (!ads.isRewardedReady())
        return;
    indexads = 1;
    ads.onRewardEarned([this](const std::string& place) { OnVideoCompleted(place); });
    listening_ = true;
    ads.showRewarded(kVideoPlace);
}

void WinScreen::OnVideoCompleted(const std::string& place) {
    // Reports for other places are dropped, and so are repeats: indexads returns to 0 before the
    // reward is paid, so one video pays once.
    if (place != kVideoPlace || indexads != 1)
        return;
    indexads = 0;
    if (Button* button = ButtonAt("FreeButton"))
        button->interactable = false;
    // The dispatcher grants the reward (and counts the day's video); it hands it back to
    // ResAdForWinUI.
    if (PayManager::pay && video_)
        PayManager::pay->VideoCallBack(kVideoPlace);
    else
        ResAdForWinUI();
}

void WinScreen::ResAdForWinUI() {
    // The amount shown before the reward goes to coinFlight, which adds the 5 itself: 2 coins for
    // stars become "+ 7".
    const int before = goldShown;
    run_.context().user.addGold(kVideoGold);
    run_.data().DB().SaveDBKey(DbKeys::DB_GoogleRewardFreeeBtn(run_.level().iLevelIndex), 1);
    run_.context().analytics.event("ResAdForWinUI");
    if (Node* free = Find("FreeButton"))
        free->visible = false;
    // The next button takes the middle of the row the free button shared with it.
    if (Node* next = Find("NextButton"))
        next->position.x = 0;
    sequences_.start(coinFlight(before));
}

Sequence WinScreen::coinFlight(int before) {
    goldShown = before + kVideoGold;
    Node* coin = Find("Coin");
    Node* gold = Find("Gold/GoldText");
    if (coin != nullptr && gold != nullptr) {
        coin->visible = true;
        coin->scale = {0.5f, 0.5f};
        TweenRunner& tweens = run_.clock().tweens();
        tweens.play(*coin, Tween::of(TweenStep::scaleTo(0.8f, 0.3, Ease::OutQuad))
                               .then(TweenStep::scaleTo(1.0f, 0.3, Ease::OutQuad)));
        // The target goes through world space into the space of the coin's parent, where the
        // coin's own position is measured.
        const Vec3 to = coin->parent()->worldToLocal(gold->worldPosition());
        tweens.play(*coin, Tween::of(TweenStep::move(to, 0.5, Ease::InQuad)).delay(0.1));
        // The flight (0.1 + 0.5 s) and the scaling (0.3 + 0.3 s) both end at 0.6 s, so the coin
        // vanishes on arrival and the new total appears then.
        co_await Wait{0.6};
        coin->visible = false;
    }
    setText("Gold/GoldText", "+ " + std::to_string(goldShown));
}

} // namespace sl
