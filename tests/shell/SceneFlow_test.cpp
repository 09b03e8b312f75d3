/*
 * Follows the game from screen to screen: ChangeScene covers the view with an overlay, puts up the
 * loading screen and a moment later replaces it with the screen asked for. Each test builds the
 * game from a prepared save with make(), and startUp() then brings it to the map. From there the
 * tests reach the other screens, start levels through the level panel, and check that load and
 * data errors lead back to the map with a message. Calls to settle() stand where a change has to
 * be over before the next step.
 */
#include "GameFixture.h"
#include "board/BoardScene.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/headless/ScriptedFinger.h"
#include "progress/LivesClock.h"
#include "progress/MapController.h"
#include "shell/GameScene.h"
#include "shell/LanguageSettings.h"
#include "shell/LevelScene.h"
#include "shell/LoadFailUI.h"
#include "shell/RunFlags.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace sl::test {
namespace {

// The helpers look up the current screen and its nodes anew on each call, because a change of
// screen replaces them.
class SceneFlow : public GameTest {
  protected:
    // The level panel the map opened drops in; its start is pressed.
    void startFromLevelPanel() {
        // Gives the map time to open the panel and the panel time to arrive before its button is
        // looked up.
        seconds(1);
        BasePanel* panel = game->ui().Top();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetUIPanelType(), UIPanelType::Play);
        Node* start = panel->node().find("bg_ft/StartButton");
        ASSERT_NE(start, nullptr);
        current().canvas().get<Button>(*start)->click();
    }
    LevelScene& map() {
        // The cast yields null on another screen. The exception then fails the test with a clear
        // reason, where a fatal assertion could not be used in a function returning a reference.
        auto* scene = dynamic_cast<LevelScene*>(&current());
        if (!scene)
            throw std::runtime_error("the map is not up");
        return *scene;
    }
    // A missing node or image gives "?" instead of a null access. In the test of forty changes a
    // missing picture would then be "?" twice running and fail the comparison.
    std::pair<std::string, std::string> pictures(Scene& scene) {
        auto sprite = [&scene](const char* path) {
            Node* node = scene.canvas().root().find(path);
            Image* image = node ? scene.canvas().get<Image>(*node) : nullptr;
            return image ? image->sprite() : std::string("?");
        };
        return {sprite("LoadingScene/Picture1"), sprite("LoadingScene/Picture2")};
    }
    std::string text(Scene& scene, const char* path) {
        Node* node = scene.canvas().root().find(path);
        Text* label = node ? scene.canvas().get<Text>(*node) : nullptr;
        return label ? label->text() : std::string("?");
    }
    LoadFailUI* errorPanel() {
        // Also null when no such panel is open, which is how a test checks that it has been
        // closed.
        return dynamic_cast<LoadFailUI*>(game->uiManager().GetUI(EnumUIType::LoadFail));
    }
};

TEST_F(SceneFlow, AChangeGoesThroughTheOverlayAndTheLoadingScreen) {
    make(usedSave(3));
    startUp();
    EXPECT_EQ(game->scenes().GetSceneName(EnumSceneType::MainScene), "MainScene");
    game->scenes().ChangeScene(EnumSceneType::MainScene);
    // Checked before a frame has run: the overlay, the muted music and the loading screen are all
    // in place when ChangeScene returns.
    EXPECT_TRUE(game->scenes().loadingOverlay().IsShown());
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_EQ(current().name(), "LoadingScene");
    EXPECT_EQ(text(current(), "LoadingScene/Text"), "Loading");
    // The real destination is kept here while the loading screen is the current one.
    EXPECT_EQ(game->data().ChangeSceneType, EnumSceneType::MainScene);
    seconds(0.05);
    EXPECT_EQ(current().name(), "LoadingScene");
    // The loading screen is still up after 0.05 s and must be gone by 0.11 s.
    seconds(0.06);
    EXPECT_EQ(currentType(), EnumSceneType::MainScene);
    EXPECT_FALSE(game->scenes().loadingOverlay().IsShown());
    EXPECT_EQ(audio->music(), "music/7");
    EXPECT_FALSE(audio->musicMuted());
}

TEST_F(SceneFlow, TheFirstOverlaySilencesTheEffectsTooAndLaterOnesOnlyTheMusic) {
    make(usedSave(3));
    startUp();
    game->scenes().ChangeScene(EnumSceneType::MainScene);
    // Startup does not use up the first overlay; this change after it still mutes the effects.
    EXPECT_TRUE(audio->effectsMuted());
    settle();
    EXPECT_FALSE(audio->effectsMuted());
    game->scenes().ChangeScene(EnumSceneType::LevelScene);
    EXPECT_FALSE(audio->effectsMuted());
    EXPECT_TRUE(audio->musicMuted());
    settle();
    EXPECT_EQ(audio->music(), "music/1");
    EXPECT_FALSE(game->scenes().loadingOverlay().IsShown()) << "the map uncovers itself";
}

TEST_F(SceneFlow, TwoLoadingScreensInARowNeverShowTheSamePictureInTheSamePlace) {
    make(usedSave(3));
    startUp();
    // Starts as two empty strings, so the first round has no earlier picture to clash with.
    std::pair<std::string, std::string> last;
    int tipsChecked = 0;
    // Many rounds, since two loading screens could differ by luck. Even rounds go to MainScene and
    // odd ones to the map, so the destination changes each time.
    for (int change = 0; change < 40; ++change) {
        game->scenes().ChangeScene(change % 2 ? EnumSceneType::LevelScene : EnumSceneType::MainScene);
        const auto shown = pictures(current());
        EXPECT_NE(shown.first, last.first) << "change " << change;
        EXPECT_NE(shown.second, last.second) << "change " << change;
        // The tip belongs to the first picture.
        const LoadingPictures& drawn = game->scenes().loadingPictures();
        EXPECT_EQ(shown.first, drawn.pictureName(0));
        // Pictures are numbered from 0 and their texts from 1: picture 0 goes with LOADINGTEXT1.
        EXPECT_EQ(text(current(), "LoadingScene/Tip"),
                  game->language().GetText("LOADINGTEXT" + std::to_string(drawn.picture(0) + 1)));
        ++tipsChecked;
        last = shown;
        settle();
    }
    EXPECT_EQ(tipsChecked, 40);
}

TEST_F(SceneFlow, TheMapShowsTheReachableLevelsWithTheirStarsAndBringsTheLivesUpToDate) {
    make([](SettingsStore& save) {
        // usedSave() returns a function that fills the store, so the values written after it win.
        // After usedSave(3) the current level is 4, and 5 is the first out of reach.
        usedSave(3)(save);
        save.setInt(DbKeys::DB_LevelStar_(2), 3);
        save.setInt(DbKeys::DB_LoveCount, 2);
        // The moment at which the lives are full lies 10 s in the past, so the stored 2 must
        // become the full 5.
        save.setInt(DbKeys::DB_FullLoveTime, static_cast<int>(kNow) - 10);
    });
    startUp();
    MapController& levels = map().map();
    ASSERT_NE(levels.ButtonOf(2), nullptr);
    EXPECT_EQ(levels.ButtonOf(2)->starLv->sprite(), "Map/stars/3");
    EXPECT_EQ(levels.ButtonOf(4)->levelText->text(), "4");
    EXPECT_TRUE(levels.ButtonOf(4)->levelText->node().visible);
    EXPECT_EQ(levels.CurrentLevel(), 4);
    EXPECT_FALSE(levels.ButtonOf(5)->levelText->node().visible) << "beyond reach";
    EXPECT_FALSE(levels.ButtonOf(5)->button->interactable);
    EXPECT_EQ(stored(DbKeys::DB_LoveCount), 5) << "the refill ran when the map opened";
    EXPECT_EQ(map().livesText(), "5  Full");

    // Two lives on their way: the next in 28:20, counted down once a second.
    make([](SettingsStore& save) {
        usedSave(3)(save);
        save.setInt(DbKeys::DB_LoveCount, 3);
        // Lives return every 1800 s. Full in 2 * 1800 - 100 = 3500 s with two missing means that
        // the next one comes 1800 s before that, in 1700 s, or 28:20.
        save.setInt(DbKeys::DB_FullLoveTime, static_cast<int>(kNow) + 2 * 1800 - 100);
    });
    startUp();
    EXPECT_EQ(map().livesText(), "3  28:20");
    // Two times have to move: advance() shifts the clock the refill is measured against, and
    // seconds() runs the frames in which the label is brought up to date.
    clock->advance(1);
    seconds(1);
    EXPECT_EQ(map().livesText(), "3  28:19");
}

TEST_F(SceneFlow, TappingALevelOpensItsLevelPanelWhoseStartPlaysItOnTheGameScreen) {
    make(usedSave(3));
    startUp();
    seconds(1);
    MapBtn* button = map().map().ButtonOf(3);
    ASSERT_NE(button, nullptr);
    button->button->click();
    startFromLevelPanel();
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::GameScene);
    EXPECT_EQ(game->data().iSelectNowLv, 3);
    // A cast to a reference throws if another screen is up.
    auto& level = dynamic_cast<GameScene&>(current());
    EXPECT_EQ(level.board().buildError(), std::nullopt);
    // Only the folder is compared, its name and slash being 6 characters, so the test does not
    // depend on which track the level plays.
    EXPECT_EQ(audio->music().substr(0, 6), "music/");
    EXPECT_FALSE(audio->musicMuted());
}

TEST_F(SceneFlow, AReplayAskedForByAResultPanelReopensThatLevel) {
    make(usedSave(5));
    startUp();
    // Both flags are set before the change, because the map acts on them when it opens.
    game->flags().bReplay = true;
    game->flags().iReplay = 4;
    game->scenes().ChangeScene(EnumSceneType::LevelScene);
    settle();
    seconds(0.5);
    // The request is used up once, so a later visit to the map does not open the panel again.
    EXPECT_FALSE(game->flags().bReplay);
    EXPECT_EQ(game->data().iSelectNowLv, 4);
    startFromLevelPanel();
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::GameScene);
    EXPECT_EQ(game->data().iSelectNowLv, 4);
}

TEST_F(SceneFlow, ALevelStartsOnlyFromItsLevelPanelEvenWhenItIsTappedAgain) {
    make(usedSave(5));
    startUp();
    // StartLevel() opens the level's panel and does not change the screen itself.
    map().StartLevel(4);
    seconds(1);
    ASSERT_NE(game->ui().Top(), nullptr);
    EXPECT_EQ(game->ui().Top()->GetUIPanelType(), UIPanelType::Play);
    // The level again while its panel is in front: the panel's lives check stays in the way.
    map().StartLevel(4);
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
    // The second call has not stacked another panel on the first.
    EXPECT_EQ(game->ui().GetUICount(), 1);
    startFromLevelPanel();
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::GameScene);
}

TEST_F(SceneFlow, ALevelThatCannotBeLoadedShowsItsErrorOnTheMap) {
    make([](SettingsStore& save) {
        usedSave(920)(save);
        save.setInt(DbKeys::DB_Sgin_("20260310"), 1); // no sign-in offer over the map
    });
    startUp();
    map().StartLevel(921); // past the last level: no file
    startFromLevelPanel();
    // Two changes follow one another: toward the level and, once it has failed to load, back to
    // the map with the error. Each gets its own wait.
    settle();
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
    LoadFailUI* panel = errorPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->message().find("lv921"), std::string::npos) << panel->message();
    EXPECT_EQ(text(current(), "LoadFail/Panel/Message"), panel->message());
    EXPECT_EQ(text(current(), "LoadFail/Panel/Title"), "Notice");
    // Closing it leaves the map as it was.
    Node* ok = current().canvas().root().find("LoadFail/Panel/OkButton");
    ASSERT_NE(ok, nullptr);
    current().canvas().get<Button>(*ok)->click();
    seconds(1);
    EXPECT_EQ(errorPanel(), nullptr);
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
}

TEST_F(SceneFlow, AScreenThatIsNotPartOfTheGameIsReportedAndTheMapShown) {
    make(usedSave(3));
    startUp();
    // Has to exist before the lookup, whose message it records. The unknown screen gives an empty
    // result and a log line, not an exception.
    LogCapture log;
    EXPECT_EQ(game->scenes().GetSceneName(EnumSceneType::None), std::nullopt);
    EXPECT_TRUE(log.contains("This Scene is not register! ID: 0"));
    game->scenes().ChangeScene(EnumSceneType::LevelEditor);
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
    ASSERT_NE(errorPanel(), nullptr);
    EXPECT_NE(errorPanel()->message().find("LevelEditor"), std::string::npos);
}

TEST_F(SceneFlow, ADataErrorDuringAFrameTakesThePlayerToTheMapWithTheMessage) {
    make(usedSave(3));
    startUp();
    game->scenes().ChangeScene(EnumSceneType::MainScene);
    settle();
    bool thrown = false;
    // exchange() returns the old value, so the hook throws in the first frame and is quiet from
    // then on. Throwing in each frame would also hit the frames in which the map is being brought
    // up.
    game->clock().addHook([&thrown](double) {
        if (!std::exchange(thrown, true))
            throw DataError("Panels/HelpPanel", "bg_ft/Text", "size: expected two numbers");
    });
    // The error is caught within the frame; if it came out of this call the test would fail here.
    game->frame();
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::LevelScene);
    ASSERT_NE(errorPanel(), nullptr);
    // The three parts of the error are joined with ": " in the order file, place, reason.
    EXPECT_EQ(errorPanel()->message(), "Panels/HelpPanel: bg_ft/Text: size: expected two numbers");
}

TEST_F(SceneFlow, TheScreenLeftIsGoneAFrameAfterTheChange) {
    make(usedSave(3));
    startUp();
    // Good only until the next frame, when the old screen is destroyed. The visibility check
    // therefore comes before frame(), and the pointer is not used after it.
    Node* oldWorld = &current().world();
    game->scenes().ChangeScene(EnumSceneType::MainScene);
    EXPECT_FALSE(oldWorld->visible) << "hidden at once";
    game->frame();
    settle();
    EXPECT_EQ(currentType(), EnumSceneType::MainScene);
    // Only the screen shown is alive: one canvas watched by the panel stack.
    EXPECT_EQ(game->ui().canvas(), &current().canvas());
}

} // namespace
} // namespace sl::test
