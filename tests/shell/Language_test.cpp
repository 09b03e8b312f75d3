/*
 * Checks how a language is settled on and what then reaches the screen. The first two tests call
 * DeviceLanguage directly, with locale strings and with environment variables. The others build a
 * game with make, which takes a function that prepares the save, the device's locale and a
 * language for the run, and call startUp before they read language(). From there a key is followed
 * through GetText or SetLanguageFont to the text, font, size and outline of an element.
 */
#include "GameFixture.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "shell/DeviceLanguage.h"
#include "shell/LanguageSettings.h"
#include "shell/StyledText.h"
#include "ui/UICanvas.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace sl::test {
namespace {

// For Chinese the script or the region picks the column, and a named script beats the region:
// zh_HK is Traditional, yet zh_Hans_HK is Simplified.
TEST(DeviceLanguage, LocalesShowTheirLanguageAndAnyOtherShowsEnglish) {
    struct Case {
        const char* locale;
        LanguageType shown;
    };
    for (const Case& c :
         {Case{"zh_TW.UTF-8", LanguageType::Traditional_Chinese},
          Case{"zh_HK", LanguageType::Traditional_Chinese},
          Case{"zh-Hant", LanguageType::Traditional_Chinese},
          Case{"zh_CN.UTF-8", LanguageType::Simplified_Chinese},
          Case{"zh_Hans_HK", LanguageType::Simplified_Chinese}, Case{"zh", LanguageType::Simplified_Chinese},
          Case{"en_GB.UTF-8", LanguageType::English}, Case{"ko_KR.UTF-8", LanguageType::Korean},
          Case{"fr_CA", LanguageType::French}, Case{"ja_JP.eucJP", LanguageType::Japanese},
          Case{"de_DE@euro", LanguageType::German}, Case{"es_ES.UTF-8", LanguageType::English},
          Case{"C", LanguageType::English}, Case{"", LanguageType::English}})
        EXPECT_EQ(DeviceLanguage::columnFor(c.locale), c.shown) << c.locale;
}

// Sets environment variables for one test and puts them back afterwards.
class Environment {
  public:
    // The old value is copied into a string before the change, because setenv may invalidate what
    // getenv returned. The name is kept as a bare pointer, so it must outlive this object, as a
    // literal does. A null value unsets the variable.
    void set(const char* name, const char* value) {
        if (const char* old = std::getenv(name))
            saved_.push_back({name, std::string(old)});
        else
            saved_.push_back({name, std::nullopt});
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Undoing runs backwards because a name may be saved several times and only its first entry
    // holds the value from before the test. LC_ALL is set three times below; restored forwards, it
    // would end up empty instead of as it was.
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first, it->second->c_str(), 1);
            else
                ::unsetenv(it->first);
        }
    }

  private:
    // nullopt marks a variable that did not exist, which differs from one that existed but was
    // empty.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The variables are filled from the weakest to the strongest, LANG, LC_MESSAGES, LC_ALL, so each
// newly filled one has to win. The two stronger ones are unset first, or values from the
// surrounding shell would hide LANG.
TEST(DeviceLanguage, TheMessagesLocaleIsReadAsTheCLibraryReadsIt) {
    Environment env;
    env.set("LC_ALL", nullptr);
    env.set("LC_MESSAGES", nullptr);
    env.set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceLanguage::fromEnvironment(), "fr_FR.UTF-8");
    env.set("LC_MESSAGES", "ja_JP.UTF-8");
    EXPECT_EQ(DeviceLanguage::fromEnvironment(), "ja_JP.UTF-8");
    env.set("LC_ALL", "");
    EXPECT_EQ(DeviceLanguage::fromEnvironment(), "ja_JP.UTF-8") << "an empty variable is not set";
    env.set("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(DeviceLanguage::fromEnvironment(), "de_DE.UTF-8");
}

class Language : public GameTest {
  protected:
    LanguageSettings& language() { return game->language(); }
};

TEST_F(Language, AFreshSaveFollowsTheDeviceAndStoresNothing) {
    make({}, "zh_TW.UTF-8");
    startUp();
    EXPECT_EQ(language().Language, "Traditional_Chinese");
    EXPECT_EQ(language().GetText("Common_Start"), "開始");
    // A stored name counts as the player's choice and would win over the device on later starts,
    // so following the device must leave the key absent.
    EXPECT_FALSE(store->hasKey(DbKeys::DB_language));

    make({}, "es_ES.UTF-8");
    startUp();
    EXPECT_EQ(language().Language, "English");
    EXPECT_EQ(language().GetText("Common_Start"), "Play");
    EXPECT_FALSE(store->hasKey(DbKeys::DB_language));
}

TEST_F(Language, TheStoredChoiceWinsOverTheDeviceAndARunLanguageOverBoth) {
    auto chosen = [](SettingsStore& save) { save.setString(DbKeys::DB_language, "German"); };
    make(chosen, "ja_JP.UTF-8");
    startUp();
    EXPECT_EQ(language().Language, "German");

    make(chosen, "ja_JP.UTF-8", "Korean");
    startUp();
    EXPECT_EQ(language().Language, "Korean");
    EXPECT_EQ(store->getString(DbKeys::DB_language, ""), "German") << "the run's language is never stored";

    // An unknown language for the run is refused by make itself, whereas an unknown name in the
    // save only falls back to the device.
    EXPECT_THROW(make({}, "en", "Klingon"), std::invalid_argument);
}

TEST_F(Language, ASavedNameThatIsNoLanguageFallsBackToTheDevice) {
    make([](SettingsStore& save) { save.setString(DbKeys::DB_language, "Esperanto"); }, "fr_FR");
    // Capturing starts after make and before startUp, since the saved name is reported while the
    // game starts.
    LogCapture log;
    startUp();
    EXPECT_EQ(language().Language, "French");
    EXPECT_TRUE(log.contains("Esperanto"));
}

TEST_F(Language, MarksBecomeALineFeedAndACommaAndTheColoursAreBuilt) {
    EXPECT_EQ(LanguageSettings::ApplyMarks("A|B<BR>C"), "A,B\nC");
    EXPECT_EQ(LanguageSettings::ApplyMarks("<BR><BR>||"), "\n\n,,");
    make();
    startUp();
    EXPECT_EQ(language().GetText("TermsOfService_Text"),
              "Sugarlane is made for fun.\nPlay fair, take breaks and enjoy every sweet level!");
    ASSERT_EQ(language().LanguageColor.size(), 10u);
    EXPECT_EQ(language().LanguageColor[1], (Colour{42, 108, 175}));
    EXPECT_EQ(language().LanguageColor[9], (Colour{162, 82, 23}));
}

TEST_F(Language, AMissingKeyIsADataErrorAndAMissingElementIsLogged) {
    make();
    startUp();
    // Caught by hand instead of with EXPECT_THROW because the file and the message of the error
    // are checked too.
    try {
        language().GetText("No_Such_Key");
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(error.file(), "Data/Language");
        EXPECT_NE(std::string(error.what()).find("No_Such_Key"), std::string::npos);
    }
    LogCapture log;
    language().SetLanguageFont(static_cast<Text*>(nullptr), "Common_Start");
    EXPECT_TRUE(log.contains("   err SetLanguageFont key=Common_Start"));
}

TEST_F(Language, StyledTextsTakeTheFontColoursAndTheRowOfTheirKey) {
    make();
    startUp();
    UICanvas canvas;
    Node& node = canvas.createChild(canvas.root(), "Title");
    Text& text = canvas.add<Text>(node);
    text.setFontSize(20);
    StyledText& styled = canvas.attach<StyledText>(node, text);
    const Colour face = language().LanguageColor[0];
    const Colour outline = language().LanguageColor[1];

    // The caller passes the outline width 0.5 and the text starts at size 20, but the row of this
    // key overrides both with 0.3 and 60. The colours stay those of the caller.
    language().SetLanguageFont(&styled, face, outline, 0.5f, "Game_Interface_Pause");
    EXPECT_EQ(text.text(), "Paused");
    EXPECT_EQ(styled.font, "Fonts/Latin");
    EXPECT_EQ(text.color(), face);
    EXPECT_EQ(styled.outlineColor, outline);
    EXPECT_FLOAT_EQ(text.fontSize(), 60);
    EXPECT_FLOAT_EQ(styled.outlineWidth, 0.3f);

    // A key without a row keeps what the caller set.
    text.setFontSize(20);
    // The size was put back to 20 because the call before left 60. The width must now be the 0.5
    // passed in, not the 0.3 left over.
    language().SetLanguageFont(&styled, face, outline, 0.5f, "Language_Title");
    EXPECT_EQ(text.text(), "Language");
    EXPECT_FLOAT_EQ(text.fontSize(), 20);
    EXPECT_FLOAT_EQ(styled.outlineWidth, 0.5f);

    // Keys that begin with a styled prefix share its row.
    language().SetLanguageFont(&styled, face, outline, 0.f, "LOADINGTEXT3");
    EXPECT_FLOAT_EQ(text.fontSize(), 32);
}

TEST_F(Language, ChoosingALanguageIsStoredAndKeepsTheFontAndStylingOfTheRun) {
    make();
    startUp();
    EXPECT_FALSE(language().ChooseLanguage("Klingon"));
    EXPECT_EQ(language().Language, "English");
    EXPECT_TRUE(language().ChooseLanguage("Japanese"));
    EXPECT_EQ(language().Language, "Japanese");
    EXPECT_EQ(store->getString(DbKeys::DB_language, ""), "Japanese");
    // Only the texts switch at once. LanguageTp keeps the language the run started with, which is
    // why a Japanese text below still gets the Latin font.
    EXPECT_EQ(language().LanguageTp, LanguageType::English);

    UICanvas canvas;
    Node& node = canvas.createChild(canvas.root(), "Pause");
    StyledText& styled = canvas.attach<StyledText>(node, canvas.add<Text>(node));
    language().SetLanguageFont(&styled, {}, {}, 0.f, "Game_Interface_Pause");
    EXPECT_EQ(styled.text().text(), "ポーズ");
    EXPECT_EQ(styled.font, "Fonts/Latin");
    EXPECT_FLOAT_EQ(styled.text().fontSize(), 60);
    EXPECT_FLOAT_EQ(styled.outlineWidth, 0.3f);

    restart("en_US");
    startUp();
    EXPECT_EQ(language().Language, "Japanese");
}

} // namespace
} // namespace sl::test
