/*
 * Gives panel tests a play stage with the panels registered and a shell that only records. The
 * context passed to the panels turns scene changes, quits, replay requests, switches and purchases
 * into entries in the fixture's members. A test prepares the store and the level data, opens a
 * panel with open(), taps it with click() and reads those members. The callbacks hold a pointer to
 * the fixture, so they must not outlive it.
 */
#pragma once

// The panels around a level on the stage's panel stack, with the shell's hooks recorded: the level
// panel, the level hint, the pause panel, the leave and quit confirmations, the booster shop, and the
// gold shop the booster shop opens.
#include "PlayFixture.h"
#include "data/DbKeys.h"
#include "play/PlayPanelContext.h"
#include "play/PlayPanelDialogs.h"
#include "progress/ProgressPanels.h"
#include "ui/Button.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sl::test {

class PanelDialogsTest : public PlayTest {
  protected:
    // The base class has built the stage and the member initialisers have run by now, so context()
    // can already use both; android is still false here.
    PanelDialogsTest() {
        registerProgressPanels(stage.ui(), {stage.data, stage.user(), stage.deviceClock});
        registerPlayPanelDialogs(stage.ui(), context());
    }

    PlayPanelContext context() {
        // Designated initialisers must follow the order in which PlayPanelContext declares its
        // fields. The android value is the one held at this call, so a test that changes it needs
        // a new context.
        return PlayPanelContext{.data = stage.data,
                                .level = stage.level,
                                .user = stage.user(),
                                .deviceClock = stage.deviceClock,
                                .analytics = stage.analytics,
                                .clips = stage.clips,
                                .record = &stage.record,
                                .playSound = [this](const std::string& key) { stage.sounds.push_back(key); },
                                .changeScene = [this](EnumSceneType scene) { scenes.push_back(scene); },
                                .quitApp = [this] { ++quits; },
                                .musicOn = [this] { return music; },
                                .setMusic = [this](bool on) { musicSwitched.push_back(music = on); },
                                .soundOn = [this] { return sound; },
                                .setSound = [this](bool on) { soundSwitched.push_back(sound = on); },
                                .setReplay =
                                    [this](bool replay, int level) {
                                        replayAsked = {replay, level};
                                    },
                                .onBoosterBought = [this](Put_SkillType type) { bought.push_back(type); },
                                .platformAndroid = android};
    }

    // Opens a panel and lets it drop into place.
    BasePanel& open(UIPanelType type) {
        BasePanel* panel = stage.ui().OpenPanel(type);
        EXPECT_NE(panel, nullptr);
        // This second counts towards anything timed from the opening, as in the hint test, which
        // takes it off again.
        seconds(1);
        return *panel;
    }
    Node& child(const BasePanel& panel, const char* path) const {
        Node* found = panel.node().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string text(const BasePanel& panel, const char* path) const { return child(panel, path).text; }
    // A button's tap, and a moment for what it starts.
    void click(const BasePanel& panel, const char* path) {
        Button* button = stage.canvas.get<Button>(child(panel, path));
        // The assertion leaves only this helper, so after a wrong path the test itself goes on.
        ASSERT_NE(button, nullptr) << path;
        button->click();
        seconds(0.1);
    }
    // Takes the expected text from the same table as the game, so rewording an entry does not
    // break a test.
    std::string language(const std::string& key) const {
        return stage.data.dDataLanguage.get(key, "English");
    }
    int count(const std::string& sound) const {
        return static_cast<int>(std::count(stage.sounds.begin(), stage.sounds.end(), sound));
    }
    // lives(0, 600) stores no lives and an end time 600 seconds ahead. Without the second argument
    // 0 is stored, which also ends infinite lives set earlier.
    void lives(int count, int infiniteSeconds = 0) {
        stage.store->setInt(DbKeys::DB_LoveCount, count);
        stage.store->setInt(DbKeys::DB_LoveInfinite,
                            infiniteSeconds > 0 ? static_cast<int>(stage.deviceClock.now()) + infiniteSeconds
                                                : 0);
    }

    std::vector<EnumSceneType> scenes;
    int quits = 0;
    bool music = true;
    bool sound = true;
    // Every call of a switch is recorded with its value, even when that value was already set.
    std::vector<bool> musicSwitched;
    std::vector<bool> soundSwitched;
    // The level -1 means that nothing was asked yet; a panel that asks for no replay gives {false,
    // 0}.
    std::pair<bool, int> replayAsked{false, -1};
    std::vector<Put_SkillType> bought;
    bool android = false;
};

} // namespace sl::test
