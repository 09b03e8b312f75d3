/*
 * Checks the table that gives each figure's clips their length, loop flag and timed events. One
 * test loads the shipped data and looks for clips by figure and name; the others parse short JSON
 * texts written in place. The parsing tests cover both sides: good text must give the right
 * values, and bad text must throw a DataError that says where the fault lies.
 */
#include "platform/ClipTable.h"
#include "platform/DataError.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace sl {
namespace {

TEST(ClipTable, ShippedTableHasEveryClipTheGamePlays) {
    const auto table = ClipTable::load(Resources(SUGARLANE_TEST_DATA_DIR));
    // Each pair is a figure and one of its clips. Lookup is by these exact strings, so renaming a
    // clip in the data breaks this list.
    const std::pair<const char*, const char*> wanted[] = {
        {"Candy", "land"},
        {"Candy", "remove"},
        {"Candy", "highShake"},
        {"Candy", "fouronShake"},
        {"ColourBomb", "hit"},
        {"DoubleColourBomb", "effect"},
        {"Flea", "remove"},
        {"Launcher", "level1"},
        {"Launcher", "level2"},
        {"Launcher", "level3"},
        {"Launcher", "ready"},
        {"Wheel", "color1"},
        {"Wheel", "color8"},
        {"Chocolate", "add"},
        {"Spoon", "use"},
        {"Dropper", "use"},
        {"Cream", "use"},
        {"ShuffleBanner", "open"},
        {"ShuffleBanner", "shake"},
        {"ShuffleBanner", "close"},
        {"Praise", "show1"},
        {"Praise", "show2"},
        {"GamePanelUI", "hide"},
        {"TopBar", "show"},
        {"Girl", "role_girl_generate"},
        {"Girl", "role_girl_dance"},
        {"Girl", "lose"},
        {"GoalCharacter", "lose"},
        {"GoalCharacter", "continue"},
        {"Boss", "ready"},
        {"Boss", "happy"},
        {"Boss", "skill"},
        {"TipWinBanner", "add"},
        {"UnlookPanel", "add"},
        {"SignDay", "add"},
        {"SignDay", "none"},
    };
    for (const auto& [figure, clip] : wanted)
        EXPECT_TRUE(table.contains(figure, clip)) << figure << "/" << clip;

    // The moments game logic waits for.
    for (const char* booster : {"Spoon", "Dropper"}) {
        // Each booster must have exactly one event, called "use", and it must come before the clip
        // ends. The ASSERT lines guard the pointer and the index used after them.
        const Clip* use = table.find(booster, "use");
        ASSERT_NE(use, nullptr);
        ASSERT_EQ(use->events.size(), 1u);
        EXPECT_EQ(use->events[0].name, "use");
        EXPECT_LT(use->events[0].time, use->length);
    }
    const Clip* unlock = table.find("UnlookPanel", "add");
    ASSERT_NE(unlock, nullptr);
    ASSERT_EQ(unlock->events.size(), 1u);
    EXPECT_EQ(unlock->events[0].name, "use");
    // The default delay must be above zero here, although the parser's own complaint is about
    // negative values.
    EXPECT_GT(table.defaultRemoveDelay(), 0);
}

TEST(ClipTable, ReadsClipsEventsAndRemovalDelays) {
    // The second argument is not opened as a file; it is the name that error messages quote.
    const auto table = ClipTable::parse(R"({
        "removeDelay": {"default": 0.05, "pieces": {"GD": 0.2}},
        "figures": {"Boss": {"skill": {"length": 1.2, "loop": false,
                                        "events": [{"name": "land", "time": 1.2}, {"name": "throw", "time": 0.6}]},
                             "walk": {"length": 0.8, "loop": true}}}})",
                                        "Clips.json");
    // GD has its own entry, while A has none and falls back to the default of 0.05.
    EXPECT_DOUBLE_EQ(table.removeDelay("GD"), 0.2);
    EXPECT_DOUBLE_EQ(table.removeDelay("A"), 0.05);
    // The size counts clips, not figures: one figure with two clips gives 2.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.names(), (std::vector<std::string>{"Boss/skill", "Boss/walk"}));
    const Clip* skill = table.find("Boss", "skill");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->name, "Boss/skill");
    ASSERT_EQ(skill->events.size(), 2u);
    // The text lists land at 1.2 before throw at 0.6, and parsing sorts them. It also shows that
    // an event exactly at the clip's length is accepted.
    EXPECT_EQ(skill->events[0].name, "throw"); // kept in time order
    EXPECT_TRUE(table.find("Boss", "walk")->loop);
    // An unknown clip and an unknown figure both give a null pointer rather than an error, so
    // callers must test the result.
    EXPECT_EQ(table.find("Boss", "fly"), nullptr);
    EXPECT_EQ(table.find("Ghost", "walk"), nullptr);
}

TEST(ClipTable, MalformedTableNamesTheFileAndTheClip) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The cases below leave out removeDelay, which is required. Adding a valid one keeps its
    // absence from being the fault that gets reported.
    const std::string removal = R"("removeDelay": {"default": 0.05}, )";
    // Each text carries a fragment that the message must contain. The misspelt "lenght" case also
    // lacks a length, but the unknown key is what must be named. The event at 1.5 fails because
    // the clip is only 1 long, and events are numbered from 0.
    const Case cases[] = {
        {R"({"figures": {"Spoon": {"use": {}}}})", "missing \"length\""},
        {R"({"figures": {"Spoon": {"use": {"length": 0}}}})", "clip \"Spoon/use\""},
        {R"({"figures": {"Spoon": {"use": {"length": "long"}}}})", "clip \"Spoon/use\""},
        {R"({"figures": {"Spoon": {"use": {"length": 1, "loop": "yes"}}}})", "\"loop\""},
        {R"({"figures": {"Spoon": {"use": {"lenght": 1}}}})", "unknown key \"lenght\""},
        {R"({"figures": {"Spoon": {"use": {"length": 1, "events": [{"name": "use", "time": 1.5}]}}}})",
         "clip \"Spoon/use\" event 0"},
        {R"({"figures": {"Spoon": {"use": {"length": 1, "events": [{"time": 0.5}]}}}})", "\"name\""},
        {R"({"figures": {"Spoon": {"use": {"length": 1, "events": {"use": 0.5}}}}})", "\"events\""},
        {R"({"figures": {"Spoon": []}})", "figure \"Spoon\""},
        {R"({"figures": {"Spoon": {"use": 1}}})", "clip \"Spoon/use\""},
    };
    for (const auto& c : cases) {
        // Drops the case's opening brace and puts a brace plus the removal entry in its place,
        // which gives one object with both keys.
        const std::string text = "{" + removal + std::string(c.text).substr(1);
        try {
            // Reaching the next line means that the bad text was accepted, which is itself a
            // failure. An exception of another type is not caught here and fails the test too.
            ClipTable::parse(text, "assets/Clips.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("assets/Clips.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
    // These are parsed exactly as written, because their faults lie in removeDelay itself, in a
    // missing figures key, or in text that is not a JSON object at all.
    const std::pair<const char*, const char*> wholeFile[] = {
        {R"({"figures": {}})", "removeDelay"},
        {R"({"removeDelay": {"default": -1}, "figures": {}})", "negative"},
        {R"({"removeDelay": {"default": 0.05, "pieces": {"GD": "slow"}}, "figures": {}})", "piece \"GD\""},
        {R"({"removeDelay": {"default": 0.05}})", "\"figures\""},
        {R"([1, 2])", "must be an object"},
        {R"({"removeDelay": {"default": 0.05}, "figures": {)", "not valid JSON"},
    };
    for (const auto& [text, mentions] : wholeFile) {
        try {
            ClipTable::parse(text, "assets/Clips.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("assets/Clips.json"), std::string::npos) << message;
            EXPECT_NE(message.find(mentions), std::string::npos) << message;
        }
    }
}

TEST(ClipTable, MissingFileIsADataError) {
    // Both building the Resources and loading from it happen inside the check, so the error may
    // come from either step.
    EXPECT_THROW(ClipTable::load(Resources(std::string(SUGARLANE_TEST_DATA_DIR) + "/no-such-folder")),
                 DataError);
}

} // namespace
} // namespace sl
