/*
 * Works the settings panel and the pages it opens by pressing their buttons, then compares labels,
 * pictures, stored values and the state of the audio. Each test begins with open(), which builds a
 * game from a save, presses the settings button on the map and keeps the panel for the helpers.
 * Values the panel should show at first have to go in through open()'s argument, because the panel
 * is already up when it returns. The two audio switches are stored the other way round from what
 * their names suggest: 1 is off and 0 is on.
 */
#include "GameFixture.h"
#include "shell/LanguageSettings.h"
#include "shell/SelectLanguagePanel.h"
#include "shell/SettingPanel.h"
#include "shell/SoundSettings.h"
#include "shell/StyledText.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <gtest/gtest.h>

namespace sl::test {
namespace {

class Settings : public GameTest {
  protected:
    // The test's own values are written after usedSave(3) and so replace its values. The argument
    // may be left out; an empty function is not called.
    void open(Prepare prepare = {}) {
        make([prepare](SettingsStore& save) {
            usedSave(3)(save);
            if (prepare)
                prepare(save);
        });
        startUp();
        press(current().canvas().root(), "LevelScene/Drawer/SettingButton");
        seconds(1);
        panel = SettingPanel::panel;
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(game->ui().Top(), panel);
    }
    // Presses a button below a node and lets the tap lock run out.
    void press(Node& root, const char* path) {
        // The path starts at the given node, so the same helper serves the whole canvas and a
        // single dialog.
        Node* node = root.find(path);
        ASSERT_NE(node, nullptr) << path;
        Button* button = current().canvas().get<Button>(*node);
        ASSERT_NE(button, nullptr) << path;
        button->click();
        // Tests that press one button twice running, such as the music button, need this wait for
        // the second press to count.
        seconds(0.6);
    }
    void pressIn(BasePanel& dialog, const char* path) { press(dialog.node(), path); }
    // Gives "?" for a missing label, which keeps it apart from a label that is there but empty,
    // such as the user ID when none is stored.
    std::string shown(BasePanel& dialog, const char* path) {
        Node* node = dialog.node().find(path);
        Text* text = node ? current().canvas().get<Text>(*node) : nullptr;
        return text ? text->text() : "?";
    }
    std::string picture(BasePanel& dialog, const char* path) {
        Node* node = dialog.node().find(path);
        Image* image = node ? current().canvas().get<Image>(*node) : nullptr;
        return image ? image->sprite() : "?";
    }

    // Set by open() and not cleared when the panel closes. From then on only SettingPanel::panel
    // may be asked, as the last test does.
    SettingPanel* panel = nullptr;
};

TEST_F(Settings, TheSwitchesShowWhatIsStored) {
    open([](SettingsStore& save) {
        // The stored 1 means off: the slider stands at 1, the picture is the "off" one and the
        // music is muted. The sound switch is not set here and shows the opposite state.
        save.setInt(DbKeys::MusicSwitch, 1);
        save.setInt(DbKeys::DB_PushSetting, 2);
        save.setString(DbKeys::DB_GoogleID, "g-7731");
    });
    EXPECT_FLOAT_EQ(panel->musicSlider(), 1);
    EXPECT_EQ(picture(*panel, "bg_ft/MusicButton"), "UI/settings_btn_Audio_off");
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_FLOAT_EQ(panel->soundSlider(), 0);
    EXPECT_EQ(picture(*panel, "bg_ft/SoundButton"), "UI/settings_btn_Sound_on");
    EXPECT_FALSE(panel->pushShownOn());
    // The prefix belongs to a stored ID; without one the whole label is empty, as the next test
    // expects.
    EXPECT_EQ(shown(*panel, "bg_ft/UserID"), "USER ID:g-7731");
    EXPECT_EQ(shown(*panel, "bg_ft/TitleBar/Title"), "Settings");
}

TEST_F(Settings, TheMusicAndSoundButtonsSwitchAndStoreBothSwitches) {
    open();
    EXPECT_EQ(shown(*panel, "bg_ft/UserID"), "");
    pressIn(*panel, "bg_ft/MusicButton");
    EXPECT_EQ(stored(DbKeys::MusicSwitch), 1);
    // The music button leaves the sound switch alone.
    EXPECT_EQ(stored(DbKeys::SoundSwitch), 0);
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_FLOAT_EQ(panel->musicSlider(), 1);
    EXPECT_EQ(picture(*panel, "bg_ft/MusicButton"), "UI/settings_btn_Audio_off");

    // Drops the sound of the first press, so the list checked below holds the second press only.
    audio->clear();
    pressIn(*panel, "bg_ft/MusicButton");
    EXPECT_EQ(stored(DbKeys::MusicSwitch), 0);
    EXPECT_FALSE(audio->musicMuted());
    EXPECT_EQ(audio->effects(), (std::vector<std::string>{"button"}));

    pressIn(*panel, "bg_ft/SoundButton");
    EXPECT_EQ(stored(DbKeys::SoundSwitch), 1);
    EXPECT_TRUE(audio->effectsMuted());
    EXPECT_EQ(picture(*panel, "bg_ft/SoundButton"), "UI/settings_btn_Sound_off");
    pressIn(*panel, "bg_ft/SoundButton");
    EXPECT_EQ(stored(DbKeys::SoundSwitch), 0);
    EXPECT_FALSE(audio->effectsMuted());
    EXPECT_FLOAT_EQ(panel->soundSlider(), 0);
}

TEST_F(Settings, TheNotificationToggleStoresThreeForOnAndTwoForOff) {
    open();
    // Without a choice made by the test the toggle shows on, so the first press has to store 2 and
    // the second 3.
    EXPECT_TRUE(panel->pushShownOn());
    pressIn(*panel, "bg_ft/PushToggle");
    EXPECT_EQ(stored(DbKeys::DB_PushSetting), 2);
    EXPECT_EQ(picture(*panel, "bg_ft/PushToggle"), "UI/button/grey");
    pressIn(*panel, "bg_ft/PushToggle");
    EXPECT_EQ(stored(DbKeys::DB_PushSetting), 3);
}

TEST_F(Settings, ChoosingALanguageRedrawsTheTitleAndTheSettingsPanelOnceClosed) {
    open();
    pressIn(*panel, "bg_ft/LanguageButton");
    seconds(1);
    // The cast gives null for another panel as well as for an empty stack, so one assertion covers
    // both.
    auto* languages = dynamic_cast<SelectLanguagePanel*>(game->ui().Top());
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->shownOn(), LanguageType::English);
    // Green marks the language in use and blue the ones to choose from; after the press on French
    // the two swap.
    EXPECT_EQ(picture(*languages, "bg_ft/Toggles/English"), "UI/button/green");
    EXPECT_EQ(picture(*languages, "bg_ft/Toggles/French"), "UI/button/blue");

    pressIn(*languages, "bg_ft/Toggles/French");
    EXPECT_EQ(game->language().Language, "French");
    EXPECT_EQ(store->getString(DbKeys::DB_language, ""), "French");
    EXPECT_EQ(picture(*languages, "bg_ft/Toggles/French"), "UI/button/green");
    EXPECT_EQ(picture(*languages, "bg_ft/Toggles/English"), "UI/button/blue");
    EXPECT_EQ(shown(*languages, "bg_ft/TitleBar/Title"), "Langue");
    Node* title = languages->node().find("bg_ft/TitleBar/Title");
    // The title takes its colour from the language as well as its text.
    EXPECT_EQ(current().canvas().get<Text>(*title)->color(), game->language().LanguageColor[0]);
    // Under it the settings panel still shows English until this one closes.
    EXPECT_EQ(shown(*panel, "bg_ft/TitleBar/Title"), "Settings");

    pressIn(*languages, "bg_ft/S_CloseButton");
    seconds(1);
    // The settings panel is the same object as before. It redraws its texts when it comes back to
    // the front, not at the moment the language changes.
    ASSERT_EQ(game->ui().Top(), panel);
    EXPECT_EQ(shown(*panel, "bg_ft/TitleBar/Title"), "Réglages");
    EXPECT_EQ(shown(*panel, "bg_ft/LanguageButton/Label"), "Langue");
}

TEST_F(Settings, TheHelpPrivacyAndTermsPagesShowTheirTextsAndClose) {
    open();
    // One row for each page: the button that opens it, the panel type expected and its English
    // title.
    struct Page {
        const char* button;
        UIPanelType type;
        const char* title;
    };
    for (const Page& page : {Page{"bg_ft/HelpButton", UIPanelType::Help, "How to play"},
                             Page{"bg_ft/PrivacyButton", UIPanelType::PrivacyPolicy, "Privacy policy"},
                             Page{"bg_ft/TermsButton", UIPanelType::TermsOfService, "Terms of service"}}) {
        pressIn(*panel, page.button);
        seconds(1);
        BasePanel* shownPage = game->ui().Top();
        ASSERT_NE(shownPage, nullptr);
        EXPECT_EQ(shownPage->GetUIPanelType(), page.type);
        EXPECT_EQ(shown(*shownPage, "bg_ft/TitleBar/Title"), page.title);
        // Asks for a text of some length without fixing its wording. A missing label would give
        // "?", one character, and fail.
        EXPECT_GT(shown(*shownPage, "bg_ft/Text").size(), 40u);
        pressIn(*shownPage, "bg_ft/S_CloseButton");
        // The page has to be gone and the settings panel in front again before the next round
        // presses a button on it.
        seconds(1);
        EXPECT_EQ(game->ui().Top(), panel);
    }
    pressIn(*panel, "bg_ft/S_CloseButton");
    seconds(1);
    EXPECT_EQ(game->ui().Top(), nullptr);
    // Closing the panel also clears the static pointer, so null means that no settings panel is
    // open.
    EXPECT_EQ(SettingPanel::panel, nullptr);
}

} // namespace
} // namespace sl::test
