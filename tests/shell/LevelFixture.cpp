/*
 * Turns a level drawn as rows of text into level JSON, plays it in a headless game and gives tests
 * access to the running parts. LevelSpec::json builds the text, begin starts a game on it, and
 * enter waits until the board takes moves. The other helpers use the game that begin created, so
 * begin has to come first. Waiting is done by running frames through runUntil, and panel clicks go
 * from child to button to click.
 */
#include "LevelFixture.h"

#include "LevelText.h"
#include "platform/Node.h"
#include "shell/Scene.h"
#include "shell/SceneManager.h"
#include "ui/BasePanel.h"
#include "ui/Button.h"
#include "ui/UICanvas.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace sl::test {

namespace {

// Splits on any run of white space, so columns may be padded freely: "A  . x" gives three cells. A
// blank line still gives a row, with no cells.
std::vector<std::vector<std::string>> tokens(const std::vector<std::string>& rows) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& line : rows) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        out.push_back(std::move(row));
    }
    return out;
}

// Keeps the order of the pairs; a repeated key keeps its last value. Starting from object() makes
// an empty list come out as {} rather than null.
nlohmann::ordered_json members(const std::vector<std::pair<std::string, int>>& pairs) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : pairs)
        object[key] = value;
    return object;
}

// A fresh save in memory holding what the last run left in `from`.
std::unique_ptr<SettingsStore> copyOf(const SettingsStore& from) {
    // Entries carry their values as text, so each is parsed back by its kind to keep its type in
    // the new save.
    auto save = SettingsStore::openInMemory();
    for (const SettingsStore::Entry& entry : from.entries()) {
        if (entry.kind == SettingsStore::Kind::Int)
            save->setInt(entry.key, std::stoi(entry.value));
        else if (entry.kind == SettingsStore::Kind::String)
            save->setString(entry.key, entry.value);
        else
            save->setFloat(entry.key, std::stof(entry.value));
    }
    return save;
}

} // namespace

// The board size comes from pieces alone, the width from its first row. Every other row, and tops
// and barriers when given, must be at least that large, because cells are indexed without a bounds
// check. No pieces means a 0 by 0 board.
std::string LevelSpec::json() const {
    using Json = nlohmann::ordered_json;
    const auto cells = tokens(pieces);
    const auto topCells = tokens(tops);
    const auto groundCells = tokens(barriers);
    const int height = static_cast<int>(cells.size());
    const int width = height > 0 ? static_cast<int>(cells[0].size()) : 0;
    LevelHead head{.star1 = star1, .star2 = star2, .star3 = star3, .tutorial = tutorial};
    Json& objective = head.objective;
    objective["imove"] = moves;
    objective["levelTpye"] = type;
    objective["RemainMoveChangeSkill"] = Json{{"V_SKILL", 1}, {"H_SKILL", 1}};
    // Type 3 writes the wolf members and ignores goals; any other type writes goals and ignores
    // the wolf members.
    if (type == 3) {
        objective["wolfHp"] = wolfHp;
        objective["wolfbout"] = wolfbout;
        objective["wolfskill"] = members(wolfSkill);
        objective["wolftarget"] = members(wolfTarget);
    } else {
        Json target = Json::array();
        // Each goal becomes an object of its own, so C 9 and D 9 give [{"C":9},{"D":9}], and two
        // goals with the same key both survive.
        for (const auto& goal : goals)
            target.push_back(members({goal}));
        objective["target"] = target;
        objective["targetPeople"] = Json::object();
    }
    for (const std::string& key : spawn)
        head.spawn[key] = 1;
    return levelText(head, width, height, [&](int r, int c) {
        const auto at = static_cast<std::size_t>(c);
        const std::string& piece = cells[static_cast<std::size_t>(r)][at];
        LevelCell cell;
        // An "x" fills only sub, a "." leaves both fields unset, and any other token becomes the
        // key of the piece.
        if (piece == "x")
            cell.sub = "N#@#0#@#";
        else if (piece != ".")
            cell.obj = piece + "#@#0#@#";
        // An empty tops list counts as "." everywhere. This layer is set independently of the
        // piece, so it can also lie on an "x" cell.
        if (const std::string& topKey = topCells.empty() ? "." : topCells[static_cast<std::size_t>(r)][at];
            topKey != ".")
            cell.top = topKey + "#0#0#";
        if (const std::string& ground =
                groundCells.empty() ? "." : groundCells[static_cast<std::size_t>(r)][at];
            ground != ".")
            cell.barrier = ground + "#0#";
        return cell;
    });
}

// A second call in one test carries the save over to the new game. The copy must be made before
// the reset, which destroys the store it reads, and the old game is gone before the next is built.
void LevelTest::begin(const LevelSpec& layout, int number) {
    std::unique_ptr<SettingsStore> save = headless ? copyOf(game().store()) : nullptr;
    headless.reset();
    headless = std::make_unique<HeadlessGame>(HeadlessGame::Options{.dataDir = SUGARLANE_TEST_DATA_DIR,
                                                                    .store = std::move(save),
                                                                    .seed = 7,
                                                                    .answerPanels = answerPanels});
    headless->Start(
        {.number = number, .text = layout.json(), .fileName = "lv" + std::to_string(number) + ".json"});
}

// A failed ASSERT returns only from this method, so the caller goes on unless it checks for the
// failure.
void LevelTest::enter() {
    headless->WaitForLevel();
    ASSERT_TRUE(runUntil([this] { return pass().isLevelStart && driver().Ready(); }, 20))
        << "the level did not start";
}

// The limit is in game time, not real time. The condition is tested before the first frame, so one
// that already holds runs no frame, and a limit of 0 tests it just once.
bool LevelTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = headless->clock().time() + maxSeconds;
    while (!done()) {
        if (headless->clock().time() >= until)
            return false;
        headless->frame();
    }
    return true;
}

bool LevelTest::changingScreen() {
    return game().scenes().IsChanging();
}

// A change that outlasts the limit is not reported here: the type of whatever scene is current is
// returned, or None without one.
EnumSceneType LevelTest::screenAfterChange(double maxSeconds) {
    runUntil([this] { return !changingScreen(); }, maxSeconds);
    const Scene* scene = game().scenes().current();
    return scene ? scene->type() : EnumSceneType::None;
}

// The display exists only while its screen is up, so the pointer is looked up on each call and a
// missing one throws instead of being dereferenced.
GamePanelUI& LevelTest::hud() {
    if (!GamePanelUI::action)
        throw std::logic_error("the in-game display is not up");
    return *GamePanelUI::action;
}

// The cast is to a reference, so a game running with another kind of service throws std::bad_cast;
// the two accessors below work the same way.
RecordingAnalytics& LevelTest::analytics() {
    return dynamic_cast<RecordingAnalytics&>(*game().services().analytics);
}

MemoryLeaderboard& LevelTest::leaderboard() {
    return dynamic_cast<MemoryLeaderboard&>(*game().services().leaderboard);
}

RecordingAudio& LevelTest::audio() {
    return dynamic_cast<RecordingAudio&>(*game().services().audio);
}

int LevelTest::events(const std::string& name) {
    int count = 0;
    // The comparison adds 1 or 0, so an event never sent counts as 0.
    for (const auto& [event, params] : analytics().events())
        count += event == name;
    return count;
}

int LevelTest::played(const std::string& sound) {
    // The effects channel hears the clip of the key's file, as the sound player names it.
    std::string clip = data().dDataAudio.get(sound, "name");
    EXPECT_FALSE(clip.empty()) << sound << " is no sound of the Audio table";
    // The recorded clips carry no extension, so "tap.mp3" in the table has to be compared as
    // "tap".
    if (clip.ends_with(".mp3"))
        clip.erase(clip.size() - 4);
    int count = 0;
    for (const std::string& effect : audio().effects())
        count += effect == clip;
    return count;
}

Node& LevelTest::child(const BasePanel& panel, const std::string& path) {
    Node* found = panel.node().find(path);
    if (!found)
        throw std::logic_error("no " + path + " on the panel");
    return *found;
}

// A node can exist without being a button, so this lookup fails separately from the one in child,
// with its own message.
Button& LevelTest::button(const BasePanel& panel, const std::string& path) {
    Button* found = game().ui().canvas()->get<Button>(child(panel, path));
    if (!found)
        throw std::logic_error(path + " is no button");
    return *found;
}

// The short run of frames afterwards lets the click take effect before the test looks at the
// result.
void LevelTest::click(const BasePanel& panel, const std::string& path) {
    button(panel, path).click();
    seconds(0.1);
}

} // namespace sl::test
