#include "shell/LevelScene.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "progress/LivesClock.h"
#include "progress/LivesDisplay.h"
#include "progress/LotteryRest.h"
#include "progress/SignInRules.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "shell/LoadFailUI.h"
#include "shell/RunFlags.h"
#include "shell/SceneManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UI.h"
#include "ui/UIManager.h"
#include "ui/UITemplates.h"

#include <algorithm>
#include <cmath>

namespace sl {

namespace {

constexpr const char* kLayout = "Scenes/LevelScene";
constexpr const char* kRowLayout = "Scenes/LevelRow";
// A finger that travels this far (canvas pixels) is scrolling, not tapping.
constexpr float kDragSlop = 12;
// The sign-in opens once its button's press has played.
constexpr double kButtonAnimationTime = 0.2;

std::string starsText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i)
        text += i < stars ? "\u2605" : "\u2606";
    return text;
}

std::string replaced(std::string text, std::string_view mark, const std::string& value) {
    if (auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

} // namespace

LevelScene::LevelScene(Game& game) : Scene(game, EnumSceneType::LevelScene, "LevelScene") {}

LevelScene::~LevelScene() {
    if (hook_)
        game().clock().removeHook(hook_);
}

void LevelScene::Load() {
    buildLayout(kLayout);
    Node& list = layoutNode("LevelScene/List");
    content_ = &layoutNode("LevelScene/List/Content");
    const RectTransform* rect = canvas().get<RectTransform>(list);
    viewHeight_ = rect ? rect->sizeDelta.y : 0;
    lives_ = canvas().get<Text>(layoutNode("LevelScene/Lives"));
    Button* settings = canvas().get<Button>(layoutNode("LevelScene/SettingButton"));
    if (!lives_ || !settings || viewHeight_ <= 0)
        throw DataError(kLayout, "LevelScene", "needs a Lives text, a SettingButton button and a sized List");
    settings->onClick = [this, settings] {
        if (!DataManager::bClick)
            return;
        game().animation().ClickButton(*settings);
        game().ui().OpenPanel(UIPanelType::Setting);
    };
    wireDailyButtons();
    buildRows();
    scrollTo(maxScroll());
    hook_ = game().clock().addHook([this](double) { followFinger(); });
}

void LevelScene::wireDailyButtons() {
    signButton_ = canvas().get<Button>(layoutNode("LevelScene/SignButton"));
    signDot_ = &layoutNode("LevelScene/SignButton/RedDot");
    lotteryButton_ = canvas().get<Button>(layoutNode("LevelScene/LotteryButton"));
    lotteryTime_ = canvas().get<Text>(layoutNode("LevelScene/LotteryTime"));
    if (!signButton_ || !lotteryButton_ || !lotteryTime_)
        throw DataError(kLayout, "LevelScene",
                        "needs a SignButton and a LotteryButton button and a LotteryTime text");
    signButton_->onClick = [this] {
        if (!DataManager::bClick)
            return;
        game().animation().ClickButton(*signButton_);
        sequences().start([](LevelScene& map) -> Sequence {
            co_await Wait{kButtonAnimationTime};
            map.game().ui().OpenPanel(UIPanelType::Sign);
        }(*this));
    };
    lotteryButton_->onClick = [this] {
        if (!DataManager::bClick)
            return;
        game().animation().ClickButton(*lotteryButton_);
        game().ui().OpenPanel(UIPanelType::Lottery);
    };
}

// The red dot and the countdown follow the save: a claim, a Stop or the clock change them.
void LevelScene::showDailyButtons() {
    DbKeyStore& db = game().data().DB();
    signDot_->visible = SignInRules(db, game().deviceClock()).RedDotShown();
    const std::string countdown = LotteryRest(db, game().deviceClock()).Countdown();
    lotteryButton_->interactable = countdown.empty();
    // A resting button looks as it acts: faded, with the time left under it.
    lotteryButton_->node().alpha = countdown.empty() ? 1.f : 0.5f;
    lotteryTime_->node().visible = !countdown.empty();
    lotteryTime_->setText(countdown);
}

Sequence LevelScene::followDailyButtons() {
    for (;;) {
        showDailyButtons();
        co_await Wait{1};
    }
}

bool LevelScene::signDotShown() const {
    return signDot_->visible;
}

const std::string& LevelScene::lotteryCountdown() const {
    return lotteryTime_->text();
}

void LevelScene::buildRows() {
    const UITemplate& rowLayout = game().templates().get(kRowLayout);
    const LanguageSettings& language = game().language();
    DataManager& data = game().data();
    const int reachable = std::min(game().user().iNowPassLevelID + 1, UserManager::iLevelMax);
    const std::string label = language.GetText("Level_Interface_Level");
    for (int level = 1; level <= reachable; ++level) {
        Node& node = canvas().instantiate(rowLayout, *content_);
        node.position.y = viewHeight_ / 2 - kRowHeight / 2 - static_cast<float>(level - 1) * kRowHeight;
        Row row{level, replaced(label, "%s", std::to_string(level)),
                std::clamp(data.GetDBKey(DbKeys::DB_LevelStar_(level), 0), 0, 3), &node};
        Text* number = node.find("Number") ? canvas().get<Text>(*node.find("Number")) : nullptr;
        Text* stars = node.find("Stars") ? canvas().get<Text>(*node.find("Stars")) : nullptr;
        Button* button = canvas().get<Button>(node);
        if (!number || !stars || !button)
            throw DataError(kRowLayout, "LevelRow", "needs a button with the texts Number and Stars");
        number->setText(row.label);
        stars->setText(starsText(row.stars));
        button->onClick = [this, button, level] {
            if (!DataManager::bClick || dragging_)
                return;
            game().animation().ClickButton(*button);
            StartLevel(level);
        };
        rows_.push_back(std::move(row));
    }
}

void LevelScene::OnEnter() {
    game().lives().CalcTime();
    showLives();
    sequences().start(followDailyButtons());
    // The map takes the loading overlay away itself once it stands.
    SceneManager& scenes = game().scenes();
    scenes.HideLoading();
    if (std::optional<std::string> error = scenes.TakeDataError()) {
        game().uiManager().OpenUI(true, {EnumUIType::LoadFail}, {std::any(*error)});
        return;
    }
    RunFlags& flags = game().flags();
    if (flags.bReplay) {
        flags.bReplay = false;
        sequences().start(reopenLevel(flags.iReplay));
        return;
    }
    // pending: the world map's panel queue (MapController.openGoogleUI) adds Sign here when
    // SignInRules::ShouldOpenToday(flags.IsSignTan, iNowPassLevelID) holds, and clears IsSignTan.
}

Sequence LevelScene::reopenLevel(int level) {
    // Not inside the change of screen that brought the map up.
    co_await NextFrame{};
    StartLevel(level);
}

void LevelScene::StartLevel(int level) {
    game().data().iSelectNowLv = level;
    UserManager::NowLevel = level;
    // The level panel checks the lives and offers the pre-level boosters; the level starts from its
    // start button only. Nothing opens while it is already in front.
    try {
        game().ui().OpenPanel(UIPanelType::Play);
    } catch (const DataError& error) {
        Log::get().error("{}", error.what());
        game().uiManager().OpenUI(true, {EnumUIType::LoadFail}, {std::any(std::string(error.what()))});
    }
}

void LevelScene::showLives() {
    livesDisplay_ = std::make_unique<LivesDisplay>(game().lives(), game().user());
    livesDisplay_->shown = [this](const LivesDisplay::View& view) {
        const LanguageSettings& language = game().language();
        std::string text = language.GetText("BeibaiName7") + " ";
        if (view.infiniteShown) {
            text += "\u221e " + view.infinite;
        } else {
            text += view.lives;
            if (view.countdownShown)
                text += "  " + view.countdown;
            if (view.fullShown)
                text += "  " + language.GetText("Lives_Full");
        }
        lives_->setText(std::move(text));
    };
    livesDisplay_->Start(game().clock().sequences());
}

const std::string& LevelScene::livesText() const {
    return lives_->text();
}

float LevelScene::maxScroll() const {
    return std::max(0.f, static_cast<float>(rows_.size()) * kRowHeight - viewHeight_);
}

void LevelScene::scrollTo(float offset) {
    scroll_ = std::clamp(offset, 0.f, maxScroll());
    content_->position.y = scroll_;
    // Rows outside the list's window are not drawn.
    for (const Row& row : rows_) {
        const float y = row.node->position.y + scroll_;
        row.node->visible = std::abs(y) <= viewHeight_ / 2 - kRowHeight / 2 + 1;
    }
}

void LevelScene::followFinger() {
    if (!shown())
        return;
    const Input& input = game().input();
    const float y = UICanvas::screenToCanvas({input.x(), input.y()}, game().screenSize()).y;
    if (input.wasFingerPressed()) {
        lastFingerY_ = y;
        dragging_ = false;
        travelled_ = 0;
    }
    if (input.isFingerHeld() || input.wasFingerReleased()) {
        const float dy = y - lastFingerY_;
        lastFingerY_ = y;
        travelled_ += std::abs(dy);
        if (travelled_ > kDragSlop)
            dragging_ = true;
        if (dragging_)
            scrollTo(scroll_ + dy);
    }
}

} // namespace sl
