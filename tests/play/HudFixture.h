#pragma once

#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/ClipTable.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/ScriptedAds.h"
#include "play/GamePanelUI.h"
#include "play/GameSceneUI.h"
#include "ui/BasePanel.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"
#include "ui/UITemplates.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace sl::test {

// The shipped data under a root of the test's own, beside plain dialogs for the panels the display
// opens or looks for (the pause, the ready banner, a shop, the continue offer, the lose panel).
class HudDataRoot {
  public:
    HudDataRoot() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("sugarlane-hud-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        const std::filesystem::path assets = SUGARLANE_TEST_DATA_DIR;
        // A test process killed before its clean-up leaves its root behind, and a later process can
        // get the same id: start from nothing, or the links below already exist.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "Panels");
        for (const char* shared : {"Data", "Prefabs", "Clips.json", "UIPanelType.json"})
            std::filesystem::create_directory_symlink(assets / shared, path_ / shared);
        for (const char* panel : {"PausePanel", "ReadyGoPanel", "ShopPanel", "LoseBuyStepPanel", "LosePanel"})
            std::ofstream(path_ / "Panels" / (std::string(panel) + ".json"))
                << R"({"name": ")" << panel << R"(", "size": [400, 400], "image": "UI/panel/frame"})";
    }
    ~HudDataRoot() { std::filesystem::remove_all(path_); }
    HudDataRoot(const HudDataRoot&) = delete;
    HudDataRoot& operator=(const HudDataRoot&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// An advertisement service that never shows its banner (a device without one).
class NoBannerAds final : public AdService {
  public:
    bool isRewardedReady() const override { return false; }
    void showRewarded(const std::string&) override {}
    void showBanner() override {}
    void hideBanner() override {}
    // Stays false even after showBanner, which is how the display can tell that no banner takes up
    // room.
    bool isBannerShown() const override { return false; }
    bool isInterstitialReady() const override { return false; }
    void showInterstitial(const std::string&) override {}
};

// The in-game display on a game screen's canvas of its own, over a board of a shipped level, with
// the shipped tables, layouts and clips, a fixed-step clock and recording services.
class HudFixture : public ::testing::Test {
  protected:
    HudFixture() {
        data.setSettingsStore(store.get());
        data.LocalStaticLoadData();
        clips = ClipTable::load(resources);
        // The back key is pressed after beginFrame so that it belongs to the new frame. backNext
        // works once: it is cleared here, and the next frame has no press.
        clock.setInput([this] {
            input.beginFrame();
            if (backNext) {
                input.backKey();
                backNext = false;
            }
        });
        ui.SetCanvas(&canvas);
        // These match the five dialog files written by HudDataRoot; a panel added here needs a
        // layout there too.
        for (UIPanelType type : {UIPanelType::Pause, UIPanelType::ReadyGo, UIPanelType::Shop,
                                 UIPanelType::LoseBuyStep, UIPanelType::Lose})
            ui.RegisterPanel<BasePanel>(type);
    }
    ~HudFixture() override {
        // The display goes before the board it was opened over, and both go while the clock,
        // canvas and data are still alive.
        scene.reset();
        board.reset();
    }

    // Called while ui and manager are being constructed, so the clock, templates and input it
    // refers to must be declared above them.
    UIContext context() {
        return UIContext{.clock = clock,
                         .templates = templates,
                         .input = &input,
                         .screenSize = UICanvas::kReferenceSize,
                         .text = [](const std::string& key) {
                             // One key yields a pattern to fill in; other keys come back in angle
                             // brackets, so a test can see which text was asked for.
                             if (key == "Level_Interface_Level")
                                 return std::string("Level %s");
                             return "<" + key + ">";
                         }};
    }

    // Builds the board of a shipped level and lets its first fill settle.
    BoardScene& buildBoard(int levelNumber = 1) {
        // The level number is set before the board is created and started.
        data.iSelectNowLv = levelNumber;
        board = std::make_unique<BoardScene>(BoardScene::Services{.data = data,
                                                                  .level = level,
                                                                  .clock = clock,
                                                                  .clips = clips,
                                                                  .rules = randoms.rules,
                                                                  .sounds = sounds},
                                             world);
        board->passLevel().present = true;
        board->Start();
        clock.advanceSeconds(2);
        return *board;
    }

    // Opens the display through the game screen's root and runs its first frame.
    GamePanelUI& openHud() {
        // The factory reads *ads when the screen is created, so a test may replace the service
        // until it calls openHud.
        manager.RegisterScreen(EnumUIType::GamePanelUI, [this] {
            return std::make_unique<GamePanelUI>(GamePanelUI::Services{
                .data = data,
                .level = level,
                .ui = ui,
                .ads = *ads,
                .analytics = analytics,
                .deviceClock = deviceClock,
                .clips = clips,
                .playSound = [this](const std::string& key) { played.push_back(key); }});
        });
        scene = std::make_unique<GameSceneUI>(manager, canvas, data, clips, [this] { ++toMap; });
        scene->Start();
        clock.advanceFrame();
        GamePanelUI* hud = GamePanelUI::action;
        EXPECT_NE(hud, nullptr);
        return *hud;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            clock.advanceFrame();
    }
    int playedCount(const std::string& key) const {
        return static_cast<int>(std::count(played.begin(), played.end(), key));
    }

    // Declared first and so destroyed last: the directory outlives the resources that read from
    // it.
    HudDataRoot root;
    Resources resources{root.path()};
    std::unique_ptr<SettingsStore> store = SettingsStore::openInMemory();
    DataManager data{resources};
    GameClock clock;
    Input input;
    bool backNext = false;
    Randoms randoms{11};
    // The time of day is 13 h 5 min 9 s UTC and the device offset 3600 s, so local time reads
    // 14:05:09.
    ManualDeviceClock deviceClock{1'767'225'600 + 13 * 3600 + 5 * 60 + 9, 3600};
    LevelManager level{data, *store, deviceClock, randoms.rules};
    ClipTable clips;
    SilentBoardSounds sounds;
    Node world;
    UITemplates templates{resources};
    UICanvas canvas;
    UI ui{context(), resources};
    UIManager manager{context(), ui};
    // Held through the base class so that a test can put in another service.
    std::unique_ptr<AdService> ads = std::make_unique<ScriptedAds>();
    RecordingAnalytics analytics;
    std::vector<std::string> played;
    int toMap = 0;
    std::unique_ptr<BoardScene> board;
    std::unique_ptr<GameSceneUI> scene;
};

} // namespace sl::test
