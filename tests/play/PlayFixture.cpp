/*
 * Turns a level written as small text grids into the JSON a level file holds, and plays it on the
 * stage by stepping its clock. play() passes on the text, reports a failed build and returns once
 * the board takes moves; the remaining helpers wait for a condition or read the goals and events
 * of the running level. Waiting is measured in game time, so a long limit need not take long to
 * run.
 */
#include "PlayFixture.h"

#include "data/OpenLevel.h"
#include "play/Bubble.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace sl::test {

namespace {

// Splits at any run of blanks, so grid columns may be lined up with extra spaces. No rows give an
// empty result, which json() takes as a grid left out.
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

// Keeps the order of the pairs, and a key given twice ends with its last value. Starting from
// object() makes an empty list {} and not null.
nlohmann::ordered_json members(const std::vector<std::pair<std::string, int>>& pairs) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : pairs)
        object[key] = value;
    return object;
}

} // namespace

std::string LevelSpec::json() const {
    using Json = nlohmann::ordered_json;
    const auto cells = tokens(pieces);
    const auto topCells = tokens(tops);
    const auto groundCells = tokens(barriers);
    const int height = static_cast<int>(cells.size());
    // The first row sets the width. The other rows, and tops and barriers where given, must be at
    // least as large, because cells are read by index without a range check.
    const int width = height > 0 ? static_cast<int>(cells[0].size()) : 0;
    Json sub = Json::array(), obj = Json::array(), top = Json::array(), ice = Json::array(),
         transfer = Json::array(), barrier = Json::array();
    for (int r = 0; r < height; ++r) {
        Json subRow = Json::array(), objRow = Json::array(), topRow = Json::array(), iceRow = Json::array(),
             transferRow = Json::array(), barrierRow = Json::array();
        for (int c = 0; c < width; ++c) {
            const std::string& piece = cells[r][static_cast<std::size_t>(c)];
            // "x" takes the cell away in the sub grid and leaves the default in the object grid.
            // "." keeps both defaults, and a key such as "A" becomes "A#@#0#@#" on a normal cell.
            subRow.push_back(piece == "x" ? "N#@#0#@#" : OpenLevel::kSub);
            objRow.push_back(piece == "x" || piece == "." ? std::string(OpenLevel::kObj) : piece + "#@#0#@#");
            // A grid left out counts as "." everywhere, so a test writes only the layers it needs.
            const std::string topKey = topCells.empty() ? "." : topCells[r][static_cast<std::size_t>(c)];
            topRow.push_back(topKey == "." ? std::string(OpenLevel::kTop) : topKey + "#0#0#");
            const std::string ground =
                groundCells.empty() ? "." : groundCells[r][static_cast<std::size_t>(c)];
            barrierRow.push_back(ground == "." ? std::string(OpenLevel::kBarrier) : ground + "#0#");
            // Ice and transfer have no grid in LevelSpec, so each cell gets the default.
            iceRow.push_back(OpenLevel::kIce);
            transferRow.push_back(OpenLevel::kTransfer);
        }
        sub.push_back(subRow);
        obj.push_back(objRow);
        top.push_back(topRow);
        ice.push_back(iceRow);
        transfer.push_back(transferRow);
        barrier.push_back(barrierRow);
    }
    Json objective;
    objective["imove"] = moves;
    objective["levelTpye"] = type;
    objective["RemainMoveChangeSkill"] = Json{{"V_SKILL", 1}, {"H_SKILL", 1}};
    // Type 3 writes the wolf values and ignores goals; any other type writes goals and ignores the
    // wolf values.
    if (type == 3) {
        objective["wolfHp"] = wolfHp;
        objective["wolfbout"] = wolfbout;
        objective["wolfskill"] = members(wolfSkill);
        objective["wolftarget"] = members(wolfTarget);
    } else {
        Json target = Json::array();
        // Each goal becomes an object of its own, so "A" 30 gives [{"A": 30}], and the list keeps
        // the order in which the test wrote the goals.
        for (const auto& goal : goals)
            target.push_back(members({goal}));
        objective["target"] = target;
        objective["targetPeople"] = Json::object();
    }
    // All refill keys get the same value 1, so none is favoured.
    Json spawnChance = Json::object();
    for (const std::string& key : spawn)
        spawnChance[key] = 1;
    Json level;
    level["name"] = "test";
    level["Objective"] = objective;
    level["levelMasteryScore1"] = star1;
    level["levelMasteryScore2"] = star2;
    level["levelMasteryScore3"] = star3;
    level["iPandaScore"] = 3000;
    level["gemSpawnChance"] = spawnChance;
    level["board"] = Json{{"visibleSize", {{"width", width}, {"height", height}}},
                          {"sub", sub},
                          {"top", top},
                          {"obj", obj},
                          {"ice", ice},
                          {"transfer", transfer},
                          {"barrier", barrier}};
    return level.dump();
}

// The fixed seed keeps random pieces the same from run to run.
PlayTest::PlayTest()
    : stage(PlayStage::Options{.dataDir = SUGARLANE_TEST_DATA_DIR, .store = nullptr, .seed = 7}) {}

void PlayTest::play(const LevelSpec& layout, int number) {
    stage.PlayText(layout.json(), "lv" + std::to_string(number) + ".json", number);
    stage.clock.advanceFrame();
    // A build error is thrown on, so the test ends with its cause and not with the start timing
    // out.
    if (stage.board().buildError())
        throw *stage.board().buildError();
    // Both conditions are needed: the level has started and the driver accepts a move. The
    // assertion leaves play() only, not the calling test.
    ASSERT_TRUE(runUntil([this] { return pass().isLevelStart && stage.driver().Ready(); }, 10))
        << "the level did not start";
}

bool PlayTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = stage.clock.time() + maxSeconds;
    // The condition is asked before the time, so one that already holds costs no frame, and one
    // met on the last frame still counts.
    while (!done()) {
        if (stage.clock.time() >= until)
            return false;
        stage.clock.advanceFrame();
    }
    return true;
}

LevelGoals& PlayTest::goals() {
    return stage.run().goals();
}

int PlayTest::counter(std::size_t goal) {
    // at() throws for a goal that does not exist, where an index operator would not check.
    return goals().AllTargetBubbles.at(goal)->value;
}

int PlayTest::events(const std::string& name) const {
    int count = 0;
    for (const auto& [event, params] : stage.analytics.events())
        count += event == name;
    return count;
}

} // namespace sl::test
