/*
 * Checks that guide rows lead to hints the panel can show, and that a row naming an absent
 * template is reported as a data error. The first test walks the shipped table and opens the panel
 * for each keyed row. The other two put a one-row table from hintTable into the running game's
 * data before anything loads it. One then calls HintPanel::LoadRow directly, the other reaches the
 * error through a whole scene change.
 */
#include "LevelPanelsFixture.h"
#include "data/DataTable.h"
#include "platform/DataError.h"
#include "play/HintPanel.h"
#include "shell/LoadFailUI.h"
#include "shell/SceneManager.h"
#include "ui/UIManager.h"

#include <string>

namespace sl::test {
namespace {

using HintTemplates = LevelPanelsTest;

// The row goes below the column names, so "4,12,..." gives key 4 and Number 12. The second
// argument is the table name that the error messages are expected to quote.
DataTable hintTable(const std::string& row) {
    return DataTable::parse("hints\nkey,Number,Explain,Animation,ATime,end\n" + row + "\n", "Data/GameGuide");
}

// Every shipped row names a template the panel has, and its hint shows that template with its
// pictures and the row's first explanation.
TEST_F(HintTemplates, EveryShippedRowOpensItsTemplate) {
    for (const DataRow& row : data().dDataGameGuide) {
        // std::stoi below throws on empty text, so a row without a key must be passed over first.
        if (row.key().empty())
            continue;
        SCOPED_TRACE("GameGuide row " + row.key());
        const int level = std::stoi(row.key());
        const auto loaded = HintPanel::LoadRow(data(), ui(), level);
        ASSERT_TRUE(loaded.has_value());
        // Opening the panel takes no level, so the selected level has to be set beforehand.
        data().iSelectNowLv = level;
        BasePanel& panel = open(UIPanelType::Hint);
        const Node* shown = HintPanel::panel->shownTemplate();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name(), HintPanel::TemplateName(loaded->Number));
        EXPECT_EQ(shown->children().size(), loaded->Explain.size());
        EXPECT_EQ(text(panel, "bg_ft/Explain"), language(loaded->Explain[0]));
        // The panel is closed and given half a second of game time before the next row opens it
        // again.
        ui().ClosePanel(false);
        seconds(0.5);
    }
}

TEST_F(HintTemplates, ARowNamingATemplateThePanelLacksIsADataError) {
    data().dDataGameGuide = hintTable("4,12,Hint_Explain_Chain,show1,2,0");
    try {
        HintPanel::LoadRow(data(), ui(), 4);
        FAIL() << "a row without a template was loaded";
    } catch (const DataError& error) {
        const std::string message = error.what();
        // The message has to lead to the faulty cell: the table, the row by its key 4, and the
        // template name made from Number 12.
        EXPECT_NE(message.find("Data/GameGuide"), std::string::npos) << message;
        EXPECT_NE(message.find("row 4"), std::string::npos) << message;
        EXPECT_NE(message.find("Hint12"), std::string::npos) << message;
    }
    // The table holds only row 4, and a level without a row is no error: it yields an empty
    // optional.
    EXPECT_FALSE(HintPanel::LoadRow(data(), ui(), 5).has_value());
}

// Such a row stops its level as it loads: the map comes back with the error, no blank hint opens.
TEST_F(HintTemplates, ALevelWhoseRowLacksItsTemplateGoesBackToTheMapWithTheError) {
    data().dDataGameGuide = hintTable("30,12,Hint_Explain_Cookie,show1,2,0");
    data().iSelectNowLv = 30;
    game().scenes().ChangeScene(EnumSceneType::GameScene);
    // This runs frames until the scene change is over, so it must come before the checks on what
    // is open.
    EXPECT_EQ(screenAfterChange(), EnumSceneType::LevelScene);
    auto* failed = dynamic_cast<LoadFailUI*>(game().uiManager().GetUI(EnumUIType::LoadFail));
    ASSERT_NE(failed, nullptr);
    EXPECT_NE(failed->message().find("Data/GameGuide: row 30"), std::string::npos) << failed->message();
    EXPECT_FALSE(ui().IsOpen(UIPanelType::Hint));
}

} // namespace
} // namespace sl::test
