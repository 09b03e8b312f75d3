/*
 * Holds the shipped panel list, layouts and Language table against each other, then tries the list
 * parser on small lists written in place. The shipped data is read through Resources from the test
 * data directory, with UITemplates on top of it for the layouts, so Resources is set up first in
 * each of those tests. A new panel type, layout or text key is picked up without a change here,
 * because the tests walk the types and folders themselves.
 */
#include "data/DataTable.h"
#include "platform/DataError.h"
#include "platform/Resources.h"
#include "ui/UIPanelInfo.h"
#include "ui/UITemplates.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sl {
namespace {

TEST(UIPanelList, ShippedListNamesEveryPanelTypeOnceWithATemplatePath) {
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    auto infos = UIPanelInfo::parseList(resources.readJson("UIPanelType"), "UIPanelType");
    auto paths = UIPanelInfo::pathsByType(infos);
    for (auto type : allUIPanelTypes()) {
        // An assertion, because the operator[] below would insert an empty path for a missing type
        // and upset the size comparison at the end.
        ASSERT_TRUE(paths.count(type)) << toString(type);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(paths[type].rfind("Panels/", 0), 0u) << toString(type);
    }
    // The map keeps one path per type, so equal sizes mean that no two entries share a type.
    EXPECT_EQ(paths.size(), infos.size());
    EXPECT_EQ(paths.at(UIPanelType::Pause), "Panels/PausePanel");
}

// Gives names as UITemplates::get takes them, relative to the data root and without extension:
// Panels/PausePanel.json becomes "Panels/PausePanel". Subfolders are included, and the order is
// whatever the file system yields.
std::vector<std::string> shippedLayouts(const Resources& resources) {
    std::vector<std::string> names;
    for (const char* folder : {"Panels", "Prefabs/UI"}) {
        const auto dir = resources.root() / folder;
        // The directory iterator throws on a missing folder, so one that is absent is skipped and
        // adds no names.
        if (!std::filesystem::exists(dir))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() == ".json")
                names.push_back(
                    std::filesystem::relative(entry.path(), resources.root()).replace_extension().string());
        }
    }
    return names;
}

// Every layout shipped is read as the game reads it, so a broken one fails here and not in play.
TEST(UIPanelList, EveryShippedLayoutReads) {
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    UITemplates templates(resources);
    const auto names = shippedLayouts(resources);
    for (const std::string& name : names)
        EXPECT_NO_THROW(templates.get(name)) << name;
    // With a wrong data directory the list would be empty and the loop above would pass without
    // reading anything; this bound catches that.
    EXPECT_GE(names.size(), 4u); // at least the reward display's and the toast's
}

// Walks the node and its children depth first and lengthens the path at each level, so a failure
// names the layout and the node. These are expectations, not assertions, so one run lists all the
// missing keys.
void expectKeysIn(const DataTable& language, const UITemplateNode& node, const std::string& where) {
    const std::string path = where + "/" + node.name;
    // Nodes without a text, or whose key is empty, have nothing to look up.
    if (node.text && !node.text->key.empty()) {
        EXPECT_TRUE(language.has(node.text->key))
            << path << " shows the text key \"" << node.text->key << "\"";
    }
    for (const UITemplateNode& child : node.children)
        expectKeysIn(language, child, path);
}

// A text key a layout names but the Language table lacks would show as the bare key.
TEST(UIPanelList, EveryTextKeyOfAShippedLayoutIsInTheLanguageTable) {
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    UITemplates templates(resources);
    const DataTable language = DataTable::parse(resources.readText("Data/Language"), "Data/Language");
    for (const std::string& name : shippedLayouts(resources))
        expectKeysIn(language, templates.get(name).root(), name);
}

TEST(UIPanelList, ParsesNamesExactlyIntoTypes) {
    auto infos =
        UIPanelInfo::parseList(nlohmann::json::parse(R"({"infoList":[{"panelTypeString":"play7","path":"P/a"},
                                              {"panelTypeString":"Notice","path":"P/b"}]})"),
                               "UIPanelType");
    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].panelType, UIPanelType::play7);
    EXPECT_EQ(infos[1].panelType, UIPanelType::Notice);
    EXPECT_EQ(infos[1].path, "P/b");
}

// Each malformed list names the file, the entry and what was wrong.
TEST(UIPanelList, MalformedListsAreDataErrorsNamingFileAndEntry) {
    struct Case {
        // The place is the entry's position counted from 0, and the problem is a fragment looked
        // for in the message, so the rest of the wording may change freely.
        const char* text;
        const char* place;
        const char* problem;
    };
    // Two lists start with a valid entry, which shows that the index is really counted: a 3 after
    // a good entry is reported at infoList[1], and of two "Win" entries the second is blamed.
    // "pause" fails because names are matched with their case.
    const Case cases[] = {
        {R"([])", "", "infoList"},
        {R"({"infoList":{}})", "", "infoList"},
        {R"({"infoList":[{"panelTypeString":"Pause","path":"a"}, 3]})", "infoList[1]", "expected an object"},
        {R"({"infoList":[{"path":"a"}]})", "infoList[0]", "panelTypeString"},
        {R"({"infoList":[{"panelTypeString":"Pause","path":7}]})", "infoList[0]", "\"path\""},
        {R"({"infoList":[{"panelTypeString":"pause","path":"a"}]})", "infoList[0]", "not a panel type"},
        {R"({"infoList":[{"panelTypeString":"Pause","path":""}]})", "infoList[0]", "empty template path"},
        {R"({"infoList":[{"panelTypeString":"Win","path":"a"},{"panelTypeString":"Win","path":"b"}]})",
         "infoList[1]", "listed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            UIPanelInfo::parseList(nlohmann::json::parse(c.text), "assets/UIPanelType.json");
            // Runs only if the parser took the list without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "assets/UIPanelType.json");
            EXPECT_EQ(e.place(), c.place);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace sl
