/*
 * Turns the level manager's numbers into labels and bars, and calls for the result check when the
 * moves run out. Start must come first: it builds the score bar and clip players, caches the badge
 * node and hands the level manager two callbacks that capture this object. Later calls look up
 * layout nodes through part, which throws if one is absent. _Start and LayOutAbove both place the
 * bottom area and share bottomMoved for it.
 */
#include "play/GamePanelUI.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AdService.h"
#include "platform/AnalyticsSink.h"
#include "platform/ClipPlayer.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "play/HudStartTime.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace sl {

namespace {

constexpr const char* kLayoutName = "Prefabs/UI/GamePanelUI";

// Every text of the layout that names a language key gets that key's text.
void fillTexts(UICanvas& canvas, Node& node, const TextSource& source) {
    if (Text* label = canvas.get<Text>(node); label && !label->key.empty())
        label->setText(source ? source(label->key) : label->key);
    for (const auto& child : node.children())
        fillTexts(canvas, *child, source);
}

} // namespace

GamePanelUI::GamePanelUI(Services services) : services_(std::move(services)) {
    // The first display alive keeps the slot; a second one neither takes it here nor clears it in
    // its destructor.
    if (!action)
        action = this;
}

GamePanelUI::~GamePanelUI() {
    // The players hold their nodes; the nodes go with the screen.
    for (auto* player : {badgePlayer_.get(), hudPlayer_.get(), topBarPlayer_.get()})
        if (player)
            player->attach(nullptr);
    // Both callbacks capture this object, so the level manager must not keep them once the display
    // is gone.
    if (services_.level.onScoreProgress)
        services_.level.onScoreProgress = nullptr;
    services_.level.onScoreText = nullptr;
    if (action == this)
        action = nullptr;
}

Node& GamePanelUI::part(const char* path) const {
    Node* found = node().find(path);
    // The moves display keeps its parts while the tutorial has lifted it out of the top bar.
    const std::string_view moves = kMoves;
    // While lifted, the moves node no longer hangs under Top, so the path is resolved from the
    // node itself: "Top/Moves/imovetext" leaves "/imovetext", and the slash is dropped before the
    // search. An empty rest means the moves node.
    if (!found && liftedMoves_.button && std::string_view(path).starts_with(moves)) {
        const std::string_view rest = std::string_view(path).substr(moves.size());
        found = rest.empty() ? liftedMoves_.button : liftedMoves_.button->find(rest.substr(1));
    }
    if (!found)
        throw DataError(kLayoutName, path, "the in-game display needs this part");
    return *found;
}

std::string GamePanelUI::text(const char* path) const {
    return part(path).text;
}

void GamePanelUI::setText(const char* path, const std::string& value) const {
    part(path).text = value;
}

void GamePanelUI::Start() {
    // The banner goes up with the display; whether one shows decides where the bottom area sits.
    services_.ads.showBanner();
    fillTexts(canvas(), node(), manager().context().text);
    _parUI_star_01 = _parUI_star_02 = _parUI_star_03 = true;
    delayTime = 2;
    scoreBar_.emplace(part(kScoreprogress),
                      canvas().get<RectTransform>(part(kScoreprogress))
                          ? canvas().get<RectTransform>(part(kScoreprogress))->sizeDelta.x
                          : 0);
    UpdateStar(0, 0);
    setText(kScoreText, std::to_string(services_.level.LevelScore));
    // The level's moves as loaded; the level run shows them again once the goals are set up.
    setText(kMovesText, std::to_string(std::max(services_.level.iNowMove, 0)));
    services_.level.onScoreProgress = [this](int star, float progress) {
        UpdateScoreprogressUI(star, progress);
    };
    services_.level.onScoreText = [this](const std::string& score) { setText(kScoreText, score); };
    part(kSkillMask).visible = false;
    if (Button* pause = canvas().get<Button>(part(kPauseButton)))
        pause->onClick = [this] { PauseClick(); };
    if (Button* panda = canvas().get<Button>(part(kPandaIcon)))
        panda->onClick = [this] { OpenpandaSkill(); };
    SetPandaMeter(0);
    ShowPandaReady(false);
    ShowPandaEffect(false);
    InitSuoSkill();
    ResetSkillIconAll();

    GameClock& clock = manager().context().clock;
    // Kept as a pointer because DescMoves_Img may destroy the badge, after which part would throw
    // for its path.
    movesImg_ = &part(kMovesImg);
    badgePlayer_ = std::make_unique<ClipPlayer>(clock.clips(), services_.clips, "MovesBadge");
    badgePlayer_->attach(movesImg_);
    badgePlayer_->play("idle", ClipLoop::Forever);
    hudPlayer_ = std::make_unique<ClipPlayer>(clock.clips(), services_.clips, "GamePanelUI");
    hudPlayer_->attach(&node());
    topBarPlayer_ = std::make_unique<ClipPlayer>(clock.clips(), services_.clips, "TopBar");
    topBarPlayer_->attach(&part(kTopBar));
    sequences().start(checkMovesBadge());

    if (links.startBoosterPresentations)
        links.startBoosterPresentations(*this);
    const int level = services_.data.iSelectNowLv;
    services_.analytics.event("Level:InGame:Level_" + std::to_string(level));
    setLevelCaption();
    if (services_.data.hasDB())
        services_.data.SaveDBKey("StartTimeLevel",
                                 HudLocalTimeStamp(services_.deviceClock, services_.deviceClock.now()));
}

void GamePanelUI::OnUpdate(double deltaTime) {
    (void)deltaTime;
    const Input* input = manager().context().input;
    if (input && input->wasBackPressed())
        OnBackKey();
}

// Level 0 gives an empty caption. Otherwise the first "%s" becomes the number, so "Level %s" at
// level 12 reads "Level 12"; a text without the placeholder is shown without a number.
void GamePanelUI::setLevelCaption() {
    const int level = services_.data.iSelectNowLv;
    std::string caption;
    if (level != 0) {
        const TextSource& source = manager().context().text;
        caption = source ? source("Level_Interface_Level") : "Level_Interface_Level";
        if (auto at = caption.find("%s"); at != std::string::npos)
            caption.replace(at, 2, std::to_string(level));
    }
    setText(kLevelText, caption);
    part("TopBar/TopBarLevel").text = caption;
}

// --- Move counter.

void GamePanelUI::SetMovesView(int n, double delay) {
    // A delay of 0.1 s or less is applied at once; with 0.5 both the label and a possible result
    // check wait half a second.
    if (delay <= 0.1) {
        _SetMovesText(n);
        return;
    }
    sequences().start(showMovesLater(n, delay));
}

Sequence GamePanelUI::showMovesLater(int n, double delay) {
    // n is the count passed in, not read again after the wait, so when delayed calls overlap the
    // last one to wake decides the label.
    co_await Wait{delay};
    _SetMovesText(n);
}

// Changes the label only, not iNowMove: -2 shows "0" and starts the result check.
void GamePanelUI::_SetMovesText(int n) {
    setText(kMovesText, std::to_string(std::max(n, 0)));
    if (n <= 0)
        StartResultCheck();
}

void GamePanelUI::UpdateMove(int k) {
    part(kAddMove3).visible = false;
    LevelManager& level = services_.level;
    // The sum is stored unclamped and only the label stops at 0: from -4, k = 3 stores -1, shows
    // "0" and starts the check.
    level.iNowMove += k;
    setText(kMovesText, std::to_string(std::max(level.iNowMove, 0)));
    if (level.iNowMove < 1)
        StartResultCheck();
}

void GamePanelUI::StartResultCheck() {
    if (OpenResultUI)
        OpenResultUI();
}

// --- Start steps.

Sequence GamePanelUI::checkMovesBadge() {
    // The level type is read only once loading is over. The badge is tested after the wait,
    // because DescMoves_Img may have removed it meanwhile.
    co_await PollUntil{0.1, [this] { return services_.level.isNetLoadOver; }};
    if (services_.level.levelTpye == LevelsType::TIGER && movesImg_) {
        movesSkin = kTigerSkin;
        // The character levels' badge: the light round face instead of the coloured one.
        movesImg_->picture = "UI/hud/goal";
    }
}

void GamePanelUI::_Start() {
    const LevelManager& level = services_.level;
    // bottomMoved keeps a second call from lowering the area by another 80.
    if (!services_.ads.isBannerShown() && !bottomMoved) {
        // The booster bar is part of the bottom area and goes with it.
        part(kBottom).position.y -= kBottomDrop;
        bottomMoved = true;
    }
    if (level.levelTpye == LevelsType::WOLF || level.ObjTarget.size() == 1)
        DescMoves_Img();
}

// Places the booster bar relative to the board, with y growing upwards, and returns the band
// between the top area's lower edge and the bar's upper edge. Without both RectTransforms nothing
// moves and no band is returned.
std::optional<LevelHud::FreeBand> GamePanelUI::LayOutAbove(float boardTop) {
    Node& bottom = part(kBottom);
    const Node& top = part(kTop);
    const RectTransform* barRect = canvas().get<RectTransform>(bottom);
    const RectTransform* topRect = canvas().get<RectTransform>(top);
    if (barRect == nullptr || topRect == nullptr)
        return std::nullopt;
    const Vec2 barSize = barRect->sizeDelta;
    const float topEdge = top.position.y - topRect->sizeDelta.y / 2;
    // Remembered once, so later calls don't measure from a place set here. A drop made by _Start
    // is added back: a bar now at -580 is remembered at -500.
    if (!layoutBottomY_)
        layoutBottomY_ = bottom.position.y + (bottomMoved ? kBottomDrop : 0);
    // As low as the board lets it, so no empty band opens between the bar and the board.
    bottom.position.y = std::min(*layoutBottomY_, boardTop + kBoardGap + barSize.y / 2);
    // With a remembered place of -500, a bar 100 high and a board top of -600, the bar's centre
    // goes to min(-500, -600 + 14 + 50) = -536 and the band ends at -486.
    return FreeBand{topEdge, bottom.position.y + barSize.y / 2};
}

void GamePanelUI::DescMoves_Img() {
    if (!movesImg_)
        return;
    // The player lets go of the node before it is destroyed, and the pointer is cleared afterwards
    // so a second call does nothing.
    if (badgePlayer_)
        badgePlayer_->attach(nullptr);
    canvas().destroy(*movesImg_);
    movesImg_ = nullptr;
}

// --- The win presentation.

void GamePanelUI::PlayHide() {
    if (hudPlayer_)
        hudPlayer_->play("hide");
}

void GamePanelUI::ShowTopBar() {
    part(kTopBar).visible = true;
    if (topBarPlayer_)
        topBarPlayer_->play("show");
}

void GamePanelUI::HideTopBackground() {
    part(kTopBg).visible = false;
}

// The root itself is handed out, so the display slides as one piece.
std::vector<Node*> GamePanelUI::WinSlideNodes() {
    return {&node()};
}

} // namespace sl
