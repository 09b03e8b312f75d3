// The texts of every panel the game registers, drawn in the window in every language: each text's
// lines stay inside its box and inside what they are drawn on (a button, a ribbon, the frame's cream
// within its rim), and no two texts of a panel run into each other.
#include "data/DataManager.h"
#include "data/DataTable.h"
#include "data/DbKeys.h"
#include "data/GuideFile.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "play/GuideUI.h"
#include "progress/ChallengePanel.h"
#include "progress/ChallengeRules.h"
#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "shell/Scene.h"
#include "shell/SceneManager.h"
#include "ui/BasePanel.h"
#include "ui/RectTransform.h"
#include "ui/UI.h"
#include "ui/UIPanelType.h"
#include "window/WindowGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sl::test {
namespace {

using Area = SdlRenderer::Area;

constexpr std::array<const char*, 7> kLanguages{
    "English", "French", "German", "Simplified_Chinese", "Traditional_Chinese", "Japanese", "Korean"};
// What a text may cover of the pictures it is drawn on, as shares of the picture's rectangle (left,
// top, right, bottom): the frame's cream within its rim (20 of its 192 pixels all round), the
// ribbon's band between the ends of its white inner line (60 of 480 pixels each side) and between its
// edges (12 and 18 of 110 above and below), and a button's face short of its round ends (24 of 240
// each side, 6 and 14 of 100 above and below: the shade under it is no face). A name ending in "/"
// stands for every picture it begins.
struct Inside {
    std::string_view picture;
    float left, top, right, bottom;
};
constexpr std::array<Inside, 5> kInsides{
    Inside{"UI/panel/frame", 20.f / 192, 20.f / 192, 20.f / 192, 20.f / 192},
    // The tutorial's box: the cream within its brown rim.
    Inside{"UI/guide/box", 12.f / 460, 14.f / 170, 12.f / 460, 16.f / 170},
    Inside{"UI/guide/box_plain", 12.f / 460, 14.f / 170, 12.f / 460, 16.f / 170},
    Inside{"UI/panel/title", 60.f / 480, 12.f / 110, 60.f / 480, 18.f / 110},
    Inside{"UI/button/", 24.f / 240, 6.f / 100, 24.f / 240, 14.f / 100}};

bool names(const Inside& inside, std::string_view picture) {
    return inside.picture.ends_with('/') ? picture.starts_with(inside.picture) : picture == inside.picture;
}
constexpr float kSlack = 1;
// The language whose panels are kept as screenshots: the one with the longest words.
constexpr std::string_view kShownLanguage = "German";

std::string pathOf(const Node& node, const Node& top) {
    std::string path = node.name();
    for (const Node* at = node.parent(); at && at != top.parent(); at = at->parent())
        path = at->name() + "/" + path;
    return path;
}

std::string describe(const Area& a) {
    std::ostringstream out;
    out << "[" << a.left << ", " << a.top << " – " << a.right << ", " << a.bottom << "]";
    return out.str();
}

bool overlap(const Area& a, const Area& b) {
    return a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
           b.top < a.bottom - kSlack;
}

// The panels of one level's game screen in a 540 × 960 offscreen window, so output pixels are the
// reference screen's.
class PanelTexts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WindowGame::Options options;
        options.dataDir = SUGARLANE_TEST_DATA_DIR;
        options.level = 1;
        options.mute = true;
        options.offscreen = true;
        window_ = std::make_unique<WindowGame>(options);
        window_->start();
        for (int i = 0; i < 60 * 10 && !window_->gameScreenStart(); ++i)
            window_->frame();
        seconds(3);
        closeAll();
    }
    static void TearDownTestSuite() { window_.reset(); }

    static Game& game() { return window_->game(); }
    static UI& ui() { return game().ui(); }
    // Game time passes undrawn: only the frames looked at are drawn.
    static void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            game().frame();
    }
    static void closeAll() {
        while (ui().GetUICount() > 0)
            ui().ClosePanel(false);
        seconds(0.1);
    }

    // What a text is drawn on: the nearest ancestor whose picture this frame drew over the text's
    // middle, narrowed to the part a text may cover.
    static Area backingOf(const SdlRenderer& renderer, const SdlRenderer::DrawnText& text,
                          std::string& name) {
        const float x = (text.box.left + text.box.right) / 2, y = (text.box.top + text.box.bottom) / 2;
        for (const Node* at = text.node->parent(); at; at = at->parent()) {
            for (const SdlRenderer::DrawnPicture& picture : renderer.drawnPictures()) {
                Area area = picture.drawn;
                if (picture.node != at || x < area.left || x > area.right || y < area.top || y > area.bottom)
                    continue;
                name = at->name() + " (" + at->picture + ")";
                for (const Inside& inside : kInsides) {
                    if (!names(inside, at->picture))
                        continue;
                    const float w = area.right - area.left, h = area.bottom - area.top;
                    area = {area.left + w * inside.left, area.top + h * inside.top,
                            area.right - w * inside.right, area.bottom - h * inside.bottom};
                }
                return area;
            }
        }
        name = "the screen";
        return {0, 0, 540, 960};
    }

    // The texts of the panel in front as the next frame draws them, checked; a screenshot is kept.
    static void checkDrawn(const BasePanel& panel, const std::string& where, bool keepScreenshot = true) {
        checkDrawn(panel.node(), where, keepScreenshot);
    }
    static void checkDrawn(const Node& shown, const std::string& where, bool keepScreenshot = true) {
        SdlRenderer& renderer = window_->renderer();
        renderer.recordDrawn(true);
        window_->frame();
        renderer.recordDrawn(false);
        std::vector<SdlRenderer::DrawnText> mine;
        for (const SdlRenderer::DrawnText& text : renderer.drawnTexts()) {
            for (const Node* at = text.node; at; at = at->parent())
                if (at == &shown) {
                    mine.push_back(text);
                    break;
                }
        }
        EXPECT_FALSE(mine.empty()) << where << " draws no text";
        for (std::size_t i = 0; i < mine.size(); ++i) {
            const SdlRenderer::DrawnText& text = mine[i];
            const std::string path = pathOf(*text.node, shown);
            const std::string said = where + " " + path + " \"" + text.node->text + "\"";
            if (!text.hasBox)
                continue;
            EXPECT_TRUE(text.box.holds(text.drawn, kSlack))
                << said << ": drawn " << describe(text.drawn) << " leaves its box " << describe(text.box);
            std::string backing;
            const Area inside = backingOf(renderer, text, backing);
            EXPECT_TRUE(inside.holds(text.drawn, kSlack))
                << said << ": drawn " << describe(text.drawn) << " runs out of " << backing << " "
                << describe(inside);
            for (std::size_t j = i + 1; j < mine.size(); ++j)
                EXPECT_FALSE(overlap(text.drawn, mine[j].drawn))
                    << said << " runs into " << pathOf(*mine[j].node, shown) << " \"" << mine[j].node->text
                    << "\"";
        }
        if (!keepScreenshot && !::testing::Test::HasFailure())
            return;
        const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        window_->window().savePng(folder / ("texts_" + where + ".png"));
    }

    // Opens a panel in every language, lets it settle and checks its texts; `vary` may show the
    // panel's other texts one after another, each checked.
    static void checkPanel(
        UIPanelType type, const std::string& name,
        const std::function<void(BasePanel&, const std::function<void(const std::string&)>&)>& vary = {}) {
        for (const char* language : kLanguages) {
            game().language().Language = language;
            BasePanel* panel = ui().OpenPanel(type);
            ASSERT_NE(panel, nullptr) << name;
            // Texts, boxes and what they are drawn on move together, so the checks need no more than
            // the panel's first frames; the screenshots kept for people wait until the entry has
            // ended (the ready banner is still up then).
            const bool shown = std::string_view(language) == kShownLanguage;
            seconds(shown ? 0.6 : 0.1);
            const std::string where = std::string(language) + "_" + name;
            checkDrawn(*panel, where, shown);
            if (vary)
                vary(*panel,
                     [&](const std::string& variant) { checkDrawn(*panel, where + "_" + variant, false); });
            closeAll();
        }
        game().language().Language = "English";
    }

    static inline std::unique_ptr<WindowGame> window_;
};

TEST_F(PanelTexts, TheLevelHintWithEveryExplanation) {
    // The hint of the level with the most to explain; the game screen stays level 1's.
    DataManager& data = game().data();
    const int played = std::exchange(data.iSelectNowLv, 101);
    checkPanel(UIPanelType::Hint, "hint", [](BasePanel& panel, const auto& check) {
        Node* explain = panel.node().find("bg_ft/Explain");
        ASSERT_NE(explain, nullptr);
        for (const DataRow& row : game().data().dDataGameGuide) {
            if (row.key().empty())
                continue;
            std::string keys = row.get("Explain");
            for (std::size_t start = 0; start <= keys.size();) {
                const std::size_t bar = std::min(keys.find('|', start), keys.size());
                const std::string key = keys.substr(start, bar - start);
                explain->text = game().language().GetText(key);
                check(key);
                start = bar + 1;
            }
        }
    });
    data.iSelectNowLv = played;
}

TEST_F(PanelTexts, TheLevelPanelWithItsBoosters) {
    checkPanel(UIPanelType::Play, "level_panel");
}

TEST_F(PanelTexts, TheOutOfMovesOfferAndTheLosePanel) {
    checkPanel(UIPanelType::LoseBuyStep, "out_of_moves");
    checkPanel(UIPanelType::Lose, "level_failed");
}

TEST_F(PanelTexts, TheBoosterUnlockedPanel) {
    checkPanel(UIPanelType::Unlook, "booster_unlocked");
}

TEST_F(PanelTexts, TheReadyBannerPauseAndConfirmations) {
    checkPanel(UIPanelType::ReadyGo, "ready_banner");
    checkPanel(UIPanelType::Pause, "pause");
    checkPanel(UIPanelType::Exit, "leave");
    checkPanel(UIPanelType::GameQuit, "quit");
}

TEST_F(PanelTexts, TheDailyTasksWithEveryTaskAndTheRatePrompt) {
    // Three tasks with three, two and one reward lines; every title is tried in the first entry.
    SettingsStore& store = game().store();
    for (int slot = 1; slot <= 3; ++slot)
        store.setInt(DbKeys::DB_ChallengeID(slot), slot == 1 ? 1 : slot == 2 ? 8 : 13);
    checkPanel(UIPanelType::Challenge, "daily_tasks", [](BasePanel& panel, const auto& check) {
        auto& tasks = dynamic_cast<ChallengePanel&>(panel);
        for (int id = 1; id <= 20; ++id) {
            tasks.detail.objs[0].Title_Text->setText(
                game().language().GetText(game().tasks().Task(id)->title));
            check("task" + std::to_string(id));
        }
        for (auto& obj : tasks.detail.objs)
            obj.node->visible = false;
        tasks.detail.NoTask->visible = true;
        check("no_tasks");
    });
    checkPanel(UIPanelType::RateUs, "rate_prompt");
}

// Level 1's tutorial is up on the game screen: its box shows every explanation of every shipped guide
// where its step puts it, with the next button ("DONE" on the last step) and the skip button.
TEST_F(PanelTexts, TheTutorialBoxWithEveryGuideTextAndItsButtons) {
    GuideUI* display = GuideUI::action;
    ASSERT_NE(display, nullptr) << "level 1's tutorial is not up";
    std::vector<std::pair<std::string, GuideStep>> steps;
    const std::filesystem::path folder = std::filesystem::path(SUGARLANE_TEST_DATA_DIR) / "Data/guide";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const GuideFile guide = GuideFile::Parse(text.str(), entry.path().string());
        for (std::size_t i = 0; i < guide.guideList.size(); ++i)
            if (!guide.guideList[i].sText.empty())
                steps.emplace_back(entry.path().stem().string() + "_" + std::to_string(i + 1),
                                   guide.guideList[i]);
    }
    ASSERT_GE(steps.size(), 12u);
    for (const char* language : kLanguages) {
        game().language().Language = language;
        for (const auto& [name, step] : steps) {
            const bool withButton = !step.BtnText.empty();
            display->ShowBox(step.sText, step.sTextPosX, step.sTextPosY, withButton);
            display->BtnObj().visible = withButton;
            if (withButton) {
                display->SetNextLabel(step.SpecialUI == "END" ? "DONE" : "Guide_Next");
                display->ShowNext();
            }
            display->PlaceSkip(step.isguideCandyContr == 1);
            const std::string where = std::string(language) + "_tutorial_" + name;
            checkDrawn(display->root(), where,
                       name == "lv1_1" && std::string_view(language) == kShownLanguage);
            const Node& box = display->GuideObj();
            const Vec2 size = display->canvas().get<RectTransform>(box)->sizeDelta;
            EXPECT_LE(std::abs(box.position.x) + size.x / 2, 270) << where << ": the box leaves the screen";
            EXPECT_LE(std::abs(box.position.y) + size.y / 2, 480) << where << ": the box leaves the screen";
        }
    }
    game().language().Language = "English";
}

// The other panels, checked as they open, by the name their screenshots carry: adding a panel to
// the check is one line here.
struct Listed {
    UIPanelType type;
    const char* name;
};
constexpr std::array kPanels{
    Listed{UIPanelType::TipWin, "level_complete"},
    Listed{UIPanelType::Setting, "settings"},
    Listed{UIPanelType::SelectLanguage, "language"},
    Listed{UIPanelType::BuySkill, "booster_shop"},
    Listed{UIPanelType::BuyGold, "gold_shop"},
    Listed{UIPanelType::Sign, "sign_in"},
    Listed{UIPanelType::Lottery, "wheel"},
    Listed{UIPanelType::BuyLives, "buy_lives"},
    Listed{UIPanelType::FreeDrops, "free_drops"},
    Listed{UIPanelType::AwardCatalogue, "award_catalogue"},
    Listed{UIPanelType::BeiBao, "backpack"},
    Listed{UIPanelType::ReadBuy, "buy_confirmation"},
    Listed{UIPanelType::Help, "help"},
    Listed{UIPanelType::PrivacyPolicy, "privacy_policy"},
    Listed{UIPanelType::TermsOfService, "terms_of_service"},
    Listed{UIPanelType::Message, "messages"},
};

// The panels the tests above check, each with what it needs set up first.
constexpr std::array kCheckedAbove{UIPanelType::Hint,      UIPanelType::Play,   UIPanelType::LoseBuyStep,
                                   UIPanelType::Lose,      UIPanelType::Unlook, UIPanelType::ReadyGo,
                                   UIPanelType::Pause,     UIPanelType::Exit,   UIPanelType::GameQuit,
                                   UIPanelType::Challenge, UIPanelType::RateUs};

TEST_F(PanelTexts, EveryOtherPanelAsItOpens) {
    for (const Listed& panel : kPanels)
        checkPanel(panel.type, panel.name);
}

// A panel the game can open and no test here checks is a panel whose texts nobody has seen fit.
TEST_F(PanelTexts, EveryPanelTheGameCanOpenIsChecked) {
    for (UIPanelType type : allUIPanelTypes()) {
        if (!ui().CanOpen(type))
            continue;
        const bool listed = std::ranges::any_of(kPanels, [&](const Listed& p) { return p.type == type; }) ||
                            std::ranges::find(kCheckedAbove, type) != kCheckedAbove.end();
        EXPECT_TRUE(listed) << toString(type) << " opens but its texts are not checked: list it in kPanels";
    }
}

// A sound switch is one picture with its knob drawn in: nothing else is drawn on it, and its label
// stands clear of it.
TEST_F(PanelTexts, TheMusicAndSoundSwitchesAreOnePictureEachWithTheirLabelsClear) {
    struct Switches {
        UIPanelType type;
        const char* name;
        std::array<const char*, 2> paths;
    };
    for (const Switches& panelSwitches :
         {Switches{UIPanelType::Pause, "pause", {"bg_ft/S_Muisc_Button2", "bg_ft/S_Sound_Button2"}},
          Switches{UIPanelType::Setting, "settings", {"bg_ft/MusicButton", "bg_ft/SoundButton"}}}) {
        BasePanel* panel = ui().OpenPanel(panelSwitches.type);
        ASSERT_NE(panel, nullptr);
        seconds(0.6);
        SdlRenderer& renderer = window_->renderer();
        renderer.recordDrawn(true);
        window_->frame();
        renderer.recordDrawn(false);
        for (const char* path : panelSwitches.paths) {
            const Node* toggle = panel->node().find(path);
            ASSERT_NE(toggle, nullptr) << path;
            const SdlRenderer::DrawnPicture* picture = nullptr;
            for (const SdlRenderer::DrawnPicture& drawn : renderer.drawnPictures()) {
                for (const Node* at = drawn.node; at; at = at->parent())
                    if (at == toggle && drawn.node != toggle)
                        ADD_FAILURE() << path << ": " << drawn.node->name() << " is drawn on the switch";
                if (drawn.node == toggle)
                    picture = &drawn;
            }
            ASSERT_NE(picture, nullptr) << path;
            bool labelled = false;
            for (const SdlRenderer::DrawnText& text : renderer.drawnTexts()) {
                if (text.node->parent() != toggle)
                    continue;
                labelled = true;
                EXPECT_FALSE(overlap(text.drawn, picture->drawn)) << path << ": its label is drawn on it";
            }
            EXPECT_TRUE(labelled) << path;
        }
        const std::filesystem::path folder = SUGARLANE_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        window_->window().savePng(folder / ("switches_" + std::string(panelSwitches.name) + ".png"));
        closeAll();
    }
}

} // namespace
} // namespace sl::test
