#pragma once

#include "data/EnumSceneType.h"

#include <functional>
#include <string>

namespace sl {

class AnalyticsSink;
class DataManager;
class DeviceClock;
class LevelManager;
class PayManager;
class UI;
class UserManager;

// What the out-of-moves panels (the continue offer and the lose panel) work with. The run-long part
// comes from start-up; the level part reaches the level being played.
struct ResultPanelContext {
    // The level screen's side of the panels. levelRun() reaches the game screen's level run
    // (LevelRun::action), its display and its board; when no level runs, or a hook is left empty, the
    // call does nothing. Tests put their own.
    struct LevelHooks {
        // The display shows a move count after a delay (GamePanelUI.SetMovesView).
        std::function<void(int moves, double delay)> SetMovesView;
        // The display's latch that this out-of-moves episode's offer is handled
        // (GamePanelUI.isOpenLoseBuyStep).
        std::function<void(bool)> SetOpenLoseBuyStep;
        // The end of the moves as the offer decided it (PassLevel.PlayLoseAn).
        std::function<void(bool bcontinue)> PlayLoseAn;
        // The picture of a goal key (PassLevel.getNewSprite).
        std::function<std::string(const std::string& key)> getNewSprite;
        // Open floor cells on floor-cover levels (PassLevel.olddibancount).
        std::function<int()> olddibancount;
        // An armed board booster is put away (SkillLevel.CloseSkill).
        std::function<void()> CloseSkill;
        // The dead-board check once moves are back (RemoveControlle.CheckStalemateGoIEnumerator(true)).
        std::function<void()> CheckStalemate;
        // Opens the lose panel (LevelRun.OpenLosePanel); empty: the panel opens it by its type.
        std::function<void()> OpenLosePanel;
        // The main character's lose animation.
        std::function<void()> PlayLoseAnimation;
        // The level's analytics record completed as lost, sent and cleared.
        std::function<void()> SendLoseRecord;
        // The win screen's reward of its free video (ResAdForWinUI).
        std::function<void()> ResAdForWinUI;
    };
    static LevelHooks levelRun();

    DataManager& data;
    LevelManager& level;
    UserManager& user;
    const DeviceClock& clock;
    AnalyticsSink& analytics;
    // The run's request that the map reopens the level panel of iReplay (DataManager.bReplay).
    bool& bReplay;
    int& iReplay;
    // A sound key of the "Audio" table, played at once.
    std::function<void(const std::string& key)> playSound;
    // The level's music comes back after a continue (MusicController.ReturnLevelMusic).
    std::function<void()> ReturnLevelMusic;
    std::function<void(EnumSceneType)> ChangeScene;
    LevelHooks hooks = levelRun();
};

// Start-up registers the out-of-moves panels on the panel stack: the continue offer (LoseBuyStep) and
// the lose panel (Lose); and, with the video dispatcher, the rewards of the continue offer's video
// ("loseBuyStep") and of the win screen's ("winPlay").
void registerResultPanels(UI& ui, PayManager* pay, const ResultPanelContext& context);

} // namespace sl
