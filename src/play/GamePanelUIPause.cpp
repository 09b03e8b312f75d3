// When the game may pause: the pause button, the back key and the return from the background.
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/PassLevel.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/GameClock.h"
#include "play/GamePanelUI.h"
#include "ui/UI.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <array>

namespace sl {

namespace {

// The panels the back key closes when they are in front.
constexpr std::array kClosedByBack{
    UIPanelType::Shop,     UIPanelType::BuyGold,   UIPanelType::BuyChina,       UIPanelType::SuperSale,
    UIPanelType::LoveSale, UIPanelType::SaleChina, UIPanelType::Challenge,      UIPanelType::GameQuit,
    UIPanelType::Exit,     UIPanelType::Setting,   UIPanelType::AwardCatalogue, UIPanelType::Lottery,
    UIPanelType::BuyLives, UIPanelType::Lives,     UIPanelType::BuyLivesChina,  UIPanelType::Play,
    UIPanelType::Play2,    UIPanelType::Play3,     UIPanelType::Play4,          UIPanelType::Notice,
    UIPanelType::Login,    UIPanelType::BuySkill,  UIPanelType::BuyDaojuLb1,    UIPanelType::BuyDaojuLb2,
    UIPanelType::Pause,    UIPanelType::Hint,      UIPanelType::SpecialAwards};

// While one of these shows, coming back from the background does not pause.
constexpr std::array kNoPauseAfterBackground{UIPanelType::LoseBuyStep, UIPanelType::BuyGold,
                                             UIPanelType::ReadyGo, UIPanelType::Pause};

// Seconds between two tries after a return, and below it the seconds after which the tries end.
constexpr double kBackgroundTry = 0.01;
constexpr double kBackgroundTries = 2.0;

// An unset link answers no, so a question nobody has wired up never blocks a pause.
bool asks(const std::function<bool()>& question) {
    return question && question();
}

} // namespace

// True as soon as one piece on the board has isUseQP set. Without a spawner there are no pieces to
// ask, and the answer is false.
bool GamePanelUI::isUseQP() const {
    const CandySpawner* pieces = CandySpawner::spawn;
    if (!pieces)
        return false;
    bool running = false;
    pieces->CandyObjArray.forEach([&](const CandyObj& piece) { running = running || piece.isUseQP; });
    return running;
}

// All the conditions must hold together, and the first that fails decides. pauseAllowed ends with
// this check, so a condition added here also restricts when the game can pause.
bool GamePanelUI::CheckUseSkill() const {
    const PassLevel* level = PassLevel::action;
    if (!level || !level->isCanUseSkill(true) || level->isWinFlag)
        return false;
    if (const DropController* drop = DropController::Controlle;
        drop && (drop->isUserTransfer || drop->nowUserTransfer))
        return false;
    // At iNowMove 0 the answer is no even on a quiet board, which rules out pausing as well.
    if (goalIconsFlying() > 0 || services_.level.iNowMove <= 0)
        return false;
    if (presentingBoosters() || asks(links.isSkillArmed))
        return false;
    return !services_.data.NowPanda;
}

int GamePanelUI::goalIconsFlying() const {
    return links.flyCount ? links.flyCount() : 0;
}

bool GamePanelUI::presentingBoosters() const {
    return asks(links.isPresentingBoosters);
}

bool GamePanelUI::boosterRunning() const {
    return asks(links.isSkillRunning);
}

bool GamePanelUI::panelShowing(UIPanelType type) const {
    return services_.ui.IsOpen(type);
}

// The ReadyGo panel and the guide block a pause only when checkReadyAndGuide is true. Pause passes
// true; Pause3 passes false, because OnApplicationPause has looked at both before its first try.
bool GamePanelUI::pauseAllowed(bool checkReadyAndGuide) const {
    if (isUseQP() || presentingBoosters())
        return false;
    if (checkReadyAndGuide && (panelShowing(UIPanelType::ReadyGo) || asks(links.isGuideShowing)))
        return false;
    if (boosterRunning())
        return false;
    if (PassLevel::action && PassLevel::action->isWinFlag)
        return false;
    return CheckUseSkill();
}

// The event is sent only once the panel has opened, so a refused attempt is not counted. The
// result tells tryPauseAfterBackground whether to go on trying.
bool GamePanelUI::openPause() {
    if (!services_.ui.OpenPanel(UIPanelType::Pause))
        return false;
    services_.analytics.event("Level:Pause:Level_" + std::to_string(services_.data.iSelectNowLv));
    return true;
}

// The button sound plays before the checks, so a refused pause is still heard.
bool GamePanelUI::Pause() {
    if (services_.playSound)
        services_.playSound("button");
    return pauseAllowed(true) && openPause();
}

bool GamePanelUI::PauseClick() {
    if (!DataManager::bClick)
        return false;
    return Pause();
}

bool GamePanelUI::Pause3() {
    if (!pauseAllowed(false))
        return false;
    if (services_.data.hasDB())
        services_.data.SaveDBKey(DbKeys::houtaiPause, 1);
    return openPause();
}

// One press acts on one layer at most, from the win exit through the offer and the front panel
// down to the pause. A front panel missing from kClosedByBack still uses up the key: it stays open
// and the game does not pause.
void GamePanelUI::OnBackKey() {
    if (asks(links.isWinExitShown)) {
        if (links.OnWinUIClose)
            links.OnWinUIClose();
        return;
    }
    if (BaseUI* offer = manager().GetUI(EnumUIType::ReadBuy)) {
        offer->CloseUI();
        return;
    }
    if (const BasePanel* front = services_.ui.Top()) {
        if (std::find(kClosedByBack.begin(), kClosedByBack.end(), front->GetUIPanelType()) !=
            kClosedByBack.end())
            services_.ui.ClosePanel(true, false);
        return;
    }
    Pause();
}

// backgroundTrying_ keeps a second return from starting another round of tries while one is
// running.
void GamePanelUI::OnApplicationPause(bool paused) {
    // The game pauses when the player comes back, so the pause panel is what they find.
    if (paused || backgroundTrying_)
        return;
    for (UIPanelType type : kNoPauseAfterBackground)
        if (panelShowing(type))
            return;
    if (asks(links.isGuideShowing))
        return;
    sequences().start(tryPauseAfterBackground());
}

// Pieces may still be moving when the player returns, so a refusal is not final: Pause3 is asked
// again until the panel opens or the time is up. With the clock at 10.0 on return, the tries end
// at 12.0. The first try comes before any wait.
Sequence GamePanelUI::tryPauseAfterBackground() {
    backgroundTrying_ = true;
    const GameClock& clock = manager().context().clock;
    const double until = clock.time() + kBackgroundTries;
    while (!Pause3() && clock.time() < until)
        co_await Wait{kBackgroundTry};
    // Reached whether or not the panel opened, so the next return can try again.
    backgroundTrying_ = false;
}

} // namespace sl
