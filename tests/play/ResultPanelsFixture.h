/*
 * Runs the out-of-moves panels without a level behind them, so that a test can open one, tap it
 * and check what it asked for. The constructor connects managers that share one in-memory store,
 * registers the panels on a real UI and canvas, and hands them a context whose callbacks write to
 * `calls`, `sounds` and `scenes`. A test fills the store, opens a panel, taps nodes by path, then
 * reads those lists, the store or the analytics. Frames pass when `frames` is advanced, which
 * opening and tapping do themselves.
 */
#pragma once

#include "data/ChallengeStore.h"
#include "data/DataManager.h"
#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/headless/ScriptedFinger.h"
#include "play/ResultPanels.h"
#include "progress/PayManager.h"
#include "progress/ProgressPanels.h"
#include "progress/UserManager.h"
#include "ui/BaseUIAnimation.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UITemplates.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sl::test {

// The out-of-moves panels on the shipped panel list and layouts, over a save in memory, a fixed-step
// clock, a device clock the test sets and scripted advertisements; tapped with a finger. The level's
// side of the panels is recorded: every hook call is noted in `calls`.
class ResultPanelsTest : public ::testing::Test {
  protected:
    // The body runs once all members are built, so it only connects them. makePay must come before
    // registerResultPanels, which takes the raw pointer out of `pay` and would otherwise get null.
    // Both level numbers are 7 so that `data` and `level` name the same level.
    ResultPanelsTest() {
        data.setSettingsStore(store.get());
        data.ChangeSceneType = EnumSceneType::GameScene;
        data.iSelectNowLv = 7;
        level.iLevelIndex = 7;
        Node& mask = canvas.createChild(canvas.root(), "Mask", UICanvas::kReferenceSize);
        canvas.add<Image>(mask);
        mask.visible = false;
        ui.SetCanvas(&canvas);
        makePay();
        registerProgressPanels(ui, {data, user, deviceClock});
        registerResultPanels(ui, pay.get(), context());
    }

    // Scene changes asked for here go into the same `scenes` list as those of the panels' context,
    // so a test sees one sequence whichever side asked.
    void makePay() {
        pay = std::make_unique<PayManager>(
            data, level, user, ads, deviceClock,
            PayManager::Hooks{.ChangeScene = [this](EnumSceneType scene) { scenes.push_back(scene); }});
    }

    ResultPanelContext context() {
        ResultPanelContext::LevelHooks hooks;
        // The delay is noted in hundredths of a second and cut, not rounded: 5 moves with 0.5 give
        // "SetMovesView 5 50", while 0.29 gives 28, because 0.29 * 100 falls just under 29 in a
        // double.
        hooks.SetMovesView = [this](int moves, double delay) {
            note("SetMovesView " + std::to_string(moves) + " " +
                 std::to_string(static_cast<int>(delay * 100)));
        };
        hooks.SetOpenLoseBuyStep = [this](bool open) {
            note(std::string("isOpenLoseBuyStep ") + (open ? "1" : "0"));
        };
        hooks.PlayLoseAn = [this](bool bcontinue) {
            note(std::string("PlayLoseAn ") + (bcontinue ? "1" : "0"));
        };
        hooks.getNewSprite = [](const std::string& key) { return "Candy/" + key; };
        // Reads `openFloor` at the moment of the call, so a test may set it after the constructor
        // has registered the panels.
        hooks.olddibancount = [this] { return openFloor; };
        hooks.CloseSkill = [this] { note("CloseSkill"); };
        hooks.CheckStalemate = [this] { note("CheckStalemate"); };
        hooks.PlayLoseAnimation = [this] { note("PlayLoseAnimation"); };
        hooks.SendLoseRecord = [this] { note("SendLoseRecord"); };
        hooks.ResAdForWinUI = [this] { note("ResAdForWinUI"); };
        return ResultPanelContext{.data = data,
                                  .level = level,
                                  .user = user,
                                  .clock = deviceClock,
                                  .analytics = analytics,
                                  .bReplay = bReplay,
                                  .iReplay = iReplay,
                                  .playSound = [this](const std::string& key) { sounds.push_back(key); },
                                  .ReturnLevelMusic = [this] { note("ReturnLevelMusic"); },
                                  .ChangeScene = [this](EnumSceneType scene) { scenes.push_back(scene); },
                                  .hooks = std::move(hooks)};
    }

    void note(std::string call) { calls.push_back(std::move(call)); }
    // Matches the whole noted text, arguments included: "PlayLoseAn" alone finds nothing,
    // "PlayLoseAn 1" does.
    bool called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    bool sent(const std::string& event) const { return analytics.has(event); }

    void holding(int gold, int lives = 5) {
        store->setInt(DbKeys::db_gold, gold);
        store->setInt(DbKeys::DB_LoveCount, lives);
    }
    // The fallback of -999 keeps a key that was never written apart from one stored as 0.
    int stored(std::string_view key) const { return store->getInt(key, -999); }

    // Opens a panel and runs its first frame (its set-up); returns it.
    BasePanel& open(UIPanelType type) {
        BasePanel* panel = ui.OpenPanel(type);
        EXPECT_NE(panel, nullptr);
        frames.advanceFrame();
        return *panel;
    }
    Node& child(const BasePanel& panel, const std::string& path) const {
        Node* found = panel.node().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string text(const BasePanel& panel, const std::string& path) const {
        return child(panel, path).text;
    }
    bool shown(const BasePanel& panel, const std::string& path) const { return child(panel, path).shown(); }
    // A press and release on a node where it stands now, as a player's finger would.
    void tap(const BasePanel& panel, const std::string& path) {
        // World positions have their origin in the middle of the canvas with y upward; the finger
        // counts from a corner with y downward. On a W by H canvas a node at (100, 50) is pressed
        // at (W/2 + 100, H/2 - 50). The position is read once, so a node still moving is not
        // followed.
        const Vec3 at = child(panel, path).worldPosition();
        finger.press({at.x + UICanvas::kReferenceSize.x / 2, UICanvas::kReferenceSize.y / 2 - at.y});
        finger.release();
        // The press and release are played out over frames, so the loop runs until the finger is
        // idle and the caller can check the result straight away.
        while (!finger.idle())
            frames.advanceFrame();
    }
    // With no panel open Top() gives null and the answer is false.
    bool front(UIPanelType type) const { return ui.Top() && ui.Top()->GetUIPanelType() == type; }

    Resources resources{SUGARLANE_TEST_DATA_DIR};
    DataManager data{resources};
    // Members are built in the order written and destroyed in reverse. The store therefore stands
    // before `db`, `user` and `level`, which are built on it, and outlives them.
    std::unique_ptr<SettingsStore> store = SettingsStore::openInMemory();
    DbKeyStore db{*store};
    DataTable challengeTable =
        DataTable::parse("Daily tasks\nid,titlekey,number,end\n1,usegb,9,\n", "Data/Challenge");
    DataTable awardTable = DataTable::parse("Video rewards\nid,icon,inumber1,spaceTime,end\n1,6,20,300,\n",
                                            "Data/AwardCatalogue");
    ChallengeStore tasks{db, challengeTable};
    ManualDeviceClock deviceClock;
    UserManager user{db, deviceClock, tasks, awardTable};
    Random random{3};
    LevelManager level{data, *store, deviceClock, random};
    GameClock frames;
    Input input;
    ScriptedFinger finger{frames, input};
    UITemplates templates{resources};
    UICanvas canvas;
    UIContext uiContext{
        .clock = frames, .templates = templates, .input = &input, .text = [](const std::string& key) {
            // Other keys come back in brackets, "Foo" as "[Foo]", so a test can tell which key a
            // panel asked for without a language table.
            return key == "Level_Interface_Level" ? std::string("Level %s") : "[" + key + "]";
        }};
    UI ui{uiContext, resources};
    BaseUIAnimation animation{uiContext, ui};
    RecordingAnalytics analytics;
    ScriptedAds ads;
    // Declared after the managers and `ads` that it is built from, so it is destroyed before them.
    std::unique_ptr<PayManager> pay;
    bool bReplay = false;
    int iReplay = 0;
    int openFloor = 0;
    std::vector<std::string> calls;
    std::vector<std::string> sounds;
    std::vector<EnumSceneType> scenes;
};

} // namespace sl::test
