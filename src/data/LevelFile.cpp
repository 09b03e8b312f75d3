/*
 * Turns the text of one level into a LevelFile, or throws a DataError at the first value that is
 * missing, of the wrong type, out of range or naming an unknown key. Parsing hands over to a walk
 * through the sections, with a Reader that carries the file name and the tables. The level type is
 * settled before the goals, since it selects which goal members are read, and the board size
 * before the layers, since each layer is measured against it. The JSON itself moves into the
 * result last, because the walk holds references into it.
 */
#include "data/LevelFile.h"

#include "data/CellText.h"
#include "data/DataManager.h"
#include "platform/DataError.h"

#include <array>
#include <cstdint>
#include <limits>

namespace sl {

namespace {

using Json = nlohmann::ordered_json;

// Moves, scores, hit points and goal counts are added, subtracted and counted down as 32-bit
// integers; below this bound (and goal counts below it all together) none of that can overflow.
constexpr int kMaxAmount = 1'000'000'000;
// The board, its camera and its layers are laid out for at most this many cells a side.
constexpr int kMaxBoardSide = 16;

// Walks one level file; every complaint names the file and the JSON path of the value.
class Reader final {
  public:
    // Keeps references only, so the file name and the tables must outlive the reader. In fromJson
    // both are the caller's, and the reader is a local.
    Reader(const std::string& file, const DataManager& tables) : file_(file), tables_(tables) {}

    // Being noreturn lets the helpers below end in fail() without returning a value.
    [[noreturn]] void fail(const std::string& place, const std::string& problem) const {
        throw DataError(file_, place, problem);
    }

    // The result refers into the JSON passed in, so it is good only while that JSON is neither
    // moved nor changed.
    const Json& member(const Json& object, const char* key, const std::string& path) const {
        auto it = object.find(key);
        if (it == object.end())
            fail(join(path, key), "missing");
        return *it;
    }

    const Json& objectMember(const Json& object, const char* key, const std::string& path) const {
        const Json& value = member(object, key, path);
        if (!value.is_object())
            fail(join(path, key), "expected an object, found " + describe(value));
        return value;
    }

    int integer(const Json& value, const std::string& place) const {
        // Unsigned is tested first because the library's is_number_integer is also true for
        // unsigned values, and one above the 64-bit signed range would turn negative when read as
        // int64. So 3000000000 fails here as too large, while -5 goes on to the signed branch. A
        // value such as 2.0 is a floating-point number and reaches the last fail().
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                fail(place, "the number is too large");
            return static_cast<int>(value.get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max())
                fail(place, "the number is too large");
            return static_cast<int>(number);
        }
        fail(place, "expected a whole number, found " + describe(value));
    }

    int integerMember(const Json& object, const char* key, const std::string& path) const {
        return integer(member(object, key, path), join(path, key));
    }

    int within(int value, int lo, int hi, const std::string& place) const {
        if (value >= lo && value <= hi)
            return value;
        // An upper limit of the largest int means there is no real limit, so the message says "at
        // least 0" rather than quoting 2147483647.
        const std::string range = hi == std::numeric_limits<int>::max()
                                      ? "at least " + std::to_string(lo)
                                      : "from " + std::to_string(lo) + " to " + std::to_string(hi);
        fail(place, "must be " + range + ", found " + std::to_string(value));
    }

    int boundedMember(const Json& object, const char* key, const std::string& path, int lo, int hi) const {
        return within(integerMember(object, key, path), lo, hi, join(path, key));
    }

    // Text, or a number written as its decimal text.
    std::string text(const Json& value, const std::string& place) const {
        if (value.is_string())
            return value.get<std::string>();
        // Lets a file write 1 or "1" for the same thing; a number goes through dump(), so 12
        // becomes "12". Booleans, null, arrays and objects fail.
        if (value.is_number())
            return value.dump();
        fail(place, "expected text or a number, found " + describe(value));
    }

    // An object of key -> whole number from lo to hi, in member order.
    std::vector<LevelObject> counts(const Json& object, const std::string& path,
                                    int lo = std::numeric_limits<int>::min(),
                                    int hi = std::numeric_limits<int>::max()) const {
        std::vector<LevelObject> entries;
        // The JSON type is ordered, so entries come out as the file lists them. An empty object
        // gives an empty list; callers that need an entry check for that themselves.
        for (const auto& [key, value] : object.items()) {
            const std::string place = join(path, key);
            entries.push_back({key, within(integer(value, place), lo, hi, place)});
        }
        return entries;
    }

    // A level is won when its goals are counted down: with none to count, or none above 0, it never
    // would be. The counts are summed, so together they stay within kMaxAmount.
    void requireWinnable(const std::vector<LevelObject>& goals, const std::string& path) const {
        if (goals.empty())
            fail(path, "names no goal, so the level could never be won");
        // Summed in 64 bits, since three goals of 1,000,000,000 each already pass the 32-bit
        // range. Testing the sum for 0 works only because callers read goal counts with a lower
        // bound of 0; with negative counts, 5 and -5 would look like no goal at all.
        std::int64_t total = 0;
        for (const auto& goal : goals)
            total += goal.value;
        if (total == 0)
            fail(path, "every goal is 0, so the level could never be won");
        if (total > kMaxAmount)
            fail(path, "the goals add up to " + std::to_string(total) + ", more than " +
                           std::to_string(kMaxAmount));
    }

    // Goal keys name a piece, ground layer, buried object or top layer.
    void requireGoalKeys(const std::vector<LevelObject>& goals, const std::string& path) const {
        for (const auto& goal : goals) {
            if (!tables_.keyType(goal.key))
                fail(join(path, goal.key), "goal key \"" + goal.key +
                                               "\" is defined by none of GameObj, GameBarrier, Ice, GameTop");
        }
    }

    const DataManager& tables() const { return tables_; }

    static std::string join(const std::string& path, std::string_view key) {
        // Top-level members have an empty path, which must not leave a leading dot: "name" stays
        // "name", while "Objective" and "imove" give "Objective.imove".
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    static std::string describe(const Json& value) { return std::string(value.type_name()); }

  private:
    const std::string& file_;
    const DataManager& tables_;
};

// The position in the list is cast straight to SpritePeopleType, so the order of the names must
// follow the values of that enum. A name that is not listed becomes a cow instead of failing the
// load; LevelChecks::Fields reports it for COMMON levels.
SpritePeopleType animalOf(std::string_view name) {
    constexpr std::array<std::string_view, 10> names{"cow",   "dog",   "elephant",  "leopard", "penguin",
                                                     "hippo", "eagle", "crocodile", "owl",     "sloth"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<SpritePeopleType>(i);
    }
    return SpritePeopleType::cow;
}

// Every name other than the two tested becomes C_5_SKILL, without an error.
SkillType remainSkillOf(std::string_view name) {
    if (name == "V_SKILL")
        return SkillType::V_SKILL;
    if (name == "H_SKILL")
        return SkillType::H_SKILL;
    return SkillType::C_5_SKILL;
}

// The checks of one layer's cells: which table names field 0, what "none" is written as, and how
// many fields the readers take.
struct LayerRule {
    const char* name;
    // Pointers to members let readLayer handle each layer with the same code: this one picks the
    // grid to fill, and table picks where its keys are looked up.
    Grid<std::string> LevelFile::*grid;
    std::size_t fields;
    const char* none; // nullptr: every cell names a key
    DataTable DataManager::*table;
    const char* tableName;
};

// Layers are read in this order, so with faults in two of them the earlier one is thrown. The
// field counts must cover the highest field checkCellFields reads: obj needs 4 because field 3 is
// read there, top needs 3 for field 2.
constexpr std::array<LayerRule, 6> kLayers{{
    {"sub", &LevelFile::sub, 1, nullptr, &DataManager::dDataGameSub, "GameSub"},
    {"obj", &LevelFile::obj, 4, "@", &DataManager::dDataGameObj, "GameObj"},
    {"top", &LevelFile::top, 3, "@", &DataManager::dDataGameTop, "GameTop"},
    {"ice", &LevelFile::ice, 2, "X", &DataManager::dDataIce, "Ice"},
    {"transfer", &LevelFile::transfer, 2, "N", &DataManager::dDataGameTransfer, "GameTransfer"},
    {"barrier", &LevelFile::barrier, 1, "N", &DataManager::dDataGameBarrier, "GameBarrier"},
}};

// Appends rather than concatenates: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + text + "\"".
std::string quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted.append(text);
    quoted += '"';
    return quoted;
}

// Empty text is not a number, and a sign fails too: "12" passes, "-1" and "" do not.
bool isDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The fields beyond the key that later readers depend on.
void checkCellFields(const Reader& reader, const LayerRule& layer, std::string_view cell,
                     const std::string& place) {
    // Runs after readLayer has checked the field count and the key, so the fields read here exist.
    // Layers without a branch, sub and barrier, need nothing beyond their key.
    std::string quoted = quote(cell);
    std::string_view key = CellText::field(cell, 0);
    std::string_view layerName = layer.name;
    if (layerName == "obj") {
        // The part number is demanded of empty "@" cells as well, since this branch does not look
        // at the key.
        if (!isDigits(CellText::field(cell, 2)))
            reader.fail(place, "cell " + quoted + ": field 2 (part number) must be a whole number");
        std::string_view created = CellText::field(cell, 3);
        // "@" and "G" are accepted without a lookup; any other created piece must be a GameObj
        // key.
        if (created != "@" && created != "G" && !reader.tables().dDataGameObj.has(created))
            reader.fail(place, "cell " + quoted + ": created-piece key \"" + std::string(created) +
                                   "\" is not in GameObj");
    } else if (layerName == "top" && key.find("SZ") != std::string_view::npos) {
        std::string_view sides = CellText::field(cell, 2);
        // Exactly four characters, each 0 or 1: "0110" passes, "011" and "0120" fail. Only top
        // keys containing "SZ" need this.
        bool mask = sides.size() == 4 && sides.find_first_not_of("01") == std::string_view::npos;
        if (!mask)
            reader.fail(place, "cell " + quoted + ": a fence needs four sides written as 0 or 1 in field 2");
    } else if (layerName == "ice" && key != "X") {
        std::string_view part = CellText::field(cell, 1);
        // The goal checks count buried objects by their cells marked 0, so a third value here
        // would drop out of that count.
        if (part != "0" && part != "1")
            reader.fail(place,
                        "cell " + quoted + ": field 1 must be 0 (the object's own cell) or 1 (covered)");
    } else if (layerName == "transfer" && key != "N") {
        std::string_view role = CellText::field(cell, 1);
        if (role != "0" && role != "1" && role != "2")
            reader.fail(place, "cell " + quoted + ": field 1 must be 0 (path), 1 (start) or 2 (end)");
    }
}

// Goes over the rows twice: first the shape, then the cells. The size must already lie within the
// board limits, because it is cast to an unsigned type and used for indexing.
void readLayer(const Reader& reader, const Json& board, const LayerRule& layer, Size size, LevelFile& level) {
    const std::string path = std::string("board.") + layer.name;
    const Json& rows = reader.member(board, layer.name, "board");
    if (!rows.is_array())
        reader.fail(path, "expected an array of rows, found " + Reader::describe(rows));
    if (rows.size() != static_cast<std::size_t>(size.height))
        reader.fail(path, "has " + std::to_string(rows.size()) + " rows but visibleSize.height is " +
                              std::to_string(size.height));
    // Every row is measured before the grid is made, so a wrong visibleSize cannot ask for a huge grid.
    for (int r = 0; r < size.height; ++r) {
        const Json& row = rows[static_cast<std::size_t>(r)];
        std::string rowPath = path + "[" + std::to_string(r) + "]";
        if (!row.is_array())
            reader.fail(rowPath, "expected an array of cells, found " + Reader::describe(row));
        if (row.size() != static_cast<std::size_t>(size.width))
            reader.fail(rowPath, "has " + std::to_string(row.size()) + " cells but visibleSize.width is " +
                                     std::to_string(size.width));
    }
    // Filled as a local and moved into the level once every cell has passed.
    Grid<std::string> grid(size.height, size.width);
    for (int r = 0; r < size.height; ++r) {
        const Json& row = rows[static_cast<std::size_t>(r)];
        std::string rowPath = path + "[" + std::to_string(r) + "]";
        for (int c = 0; c < size.width; ++c) {
            std::string place = rowPath + "[" + std::to_string(c) + "]";
            std::string cell = reader.text(row[static_cast<std::size_t>(c)], place);
            // Must come before any field is read, since the checks below rely on the fields up to
            // this count being there.
            if (CellText::fieldCount(cell) < layer.fields)
                reader.fail(place, "cell \"" + cell + "\" has fewer than " + std::to_string(layer.fields) +
                                       " fields ending in #");
            // A view into the text of cell, so it must not be used once that text moves into the
            // grid at the end of the loop.
            std::string_view key = CellText::field(cell, 0);
            // The text for "none" skips the table lookup but still goes through checkCellFields.
            // For sub there is no such text, so each cell has to name a GameSub key.
            bool none = layer.none && key == layer.none;
            if (!none && !(reader.tables().*layer.table).has(key))
                reader.fail(place, "cell \"" + cell + "\": key \"" + std::string(key) + "\" is not in " +
                                       layer.tableName);
            checkCellFields(reader, layer, cell, place);
            // File row r is the r-th row from the top; board row 0 is the bottom.
            grid.at(size.height - 1 - r, c) = std::move(cell);
        }
    }
    level.*layer.grid = std::move(grid);
}

} // namespace

LevelFile LevelFile::read(std::string_view text, const std::string& fileName, const DataManager& tables) {
    Json json;
    // parse_error derives from the library's general exception, so it has to be caught first; it
    // alone carries the byte offset that becomes the place in the message. Either way callers see
    // a DataError instead of a library exception.
    try {
        json = Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(fileName, "byte " + std::to_string(e.byte),
                        "not valid JSON (" + std::string(e.what()) + ")");
    } catch (const nlohmann::json::exception& e) {
        // A number too large for any type, and the like: still a file a person must fix.
        throw DataError(fileName, "", "not valid JSON (" + std::string(e.what()) + ")");
    }
    return fromJson(std::move(json), fileName, tables);
}

// Takes the JSON by value, because it ends up owned by the returned level.
LevelFile LevelFile::fromJson(Json json, const std::string& fileName, const DataManager& tables) {
    Reader reader(fileName, tables);
    if (!json.is_object())
        reader.fail("", "the level must be a JSON object, found " + Reader::describe(json));
    LevelFile level;

    level.LevelName = reader.text(reader.member(json, "name", ""), "name");
    // The member is optional. When it is absent, or reads as anything other than 1, the flag stays
    // false.
    if (auto guide = json.find("isOpenGuide"); guide != json.end())
        level.isOpenGuide = reader.text(*guide, "isOpenGuide") == "1";

    const Json& objective = reader.objectMember(json, "Objective", "");
    level.iConfigMove = reader.boundedMember(objective, "imove", "Objective", 1, kMaxAmount);
    // Type 1 and every unknown number share the default and load as COMMON, so 7 is no error here;
    // LevelChecks::Fields reports it. Type 4 is COMMON as well and differs only by bDIBAN, so code
    // that tests the type alone treats both alike.
    switch (reader.integerMember(objective, "levelTpye", "Objective")) {
    case 4:
        level.levelTpye = LevelsType::COMMON;
        level.bDIBAN = true;
        break;
    case 3:
        level.levelTpye = LevelsType::WOLF;
        break;
    case 2:
        level.levelTpye = LevelsType::TIGER;
        break;
    default:
        level.levelTpye = LevelsType::COMMON;
        break;
    }

    if (level.levelTpye == LevelsType::WOLF) {
        level.wolfHp = reader.boundedMember(objective, "wolfHp", "Objective", 1, kMaxAmount);
        // Taken without a lower bound, so 0 or less still loads and is left for
        // LevelChecks::Fields to report. The wolfskill counts are likewise held only to the int
        // range, and their keys are not looked up.
        level.wolfbout = reader.integerMember(objective, "wolfbout", "Objective");
        level.ObjWolfSkill =
            reader.counts(reader.objectMember(objective, "wolfskill", "Objective"), "Objective.wolfskill");
        level.ObjWolfTarget = reader.counts(reader.objectMember(objective, "wolftarget", "Objective"),
                                            "Objective.wolftarget", 0, kMaxAmount);
        reader.requireGoalKeys(level.ObjWolfTarget, "Objective.wolftarget");
        reader.requireWinnable(level.ObjWolfTarget, "Objective.wolftarget");
    } else {
        const Json& targets = reader.member(objective, "target", "Objective");
        if (!targets.is_array())
            reader.fail("Objective.target",
                        "expected an array of objects, found " + Reader::describe(targets));
        // Goals from all the objects go into one list in file order, while each path keeps the
        // index of its object. For [{"A":5},{"B":3}] the list is A 5, B 3, and a fault in the
        // second names Objective.target[1].B.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            std::string path = "Objective.target[" + std::to_string(i) + "]";
            if (!targets[i].is_object())
                reader.fail(path, "expected an object, found " + Reader::describe(targets[i]));
            auto goals = reader.counts(targets[i], path, 0, kMaxAmount);
            reader.requireGoalKeys(goals, path);
            level.ObjTarget.insert(level.ObjTarget.end(), goals.begin(), goals.end());
        }
        // Checked after the loop, on the joined list, so a single object may be empty or all zeros
        // as long as another one holds a goal above 0.
        reader.requireWinnable(level.ObjTarget, "Objective.target");
        // Floor-cover levels come through here too and must have targetPeople, though it may be
        // empty. TIGER levels are read without it.
        if (level.levelTpye == LevelsType::COMMON) {
            const Json& people = reader.objectMember(objective, "targetPeople", "Objective");
            for (const auto& [key, animal] : people.items()) {
                std::string place = "Objective.targetPeople." + key;
                if (!animal.is_string())
                    reader.fail(place, "expected an animal name, found " + Reader::describe(animal));
                level.ObjTargetPeople.push_back({key, animalOf(animal.get<std::string>())});
            }
        }
    }

    // Entries stay separate and in file order even when two keys turn into the same skill.
    for (const auto& entry :
         reader.counts(reader.objectMember(objective, "RemainMoveChangeSkill", "Objective"),
                       "Objective.RemainMoveChangeSkill"))
        level.RemainMoveChangeSkill.push_back({remainSkillOf(entry.key), entry.value});

    level.levelMasteryScore1 = reader.boundedMember(json, "levelMasteryScore1", "", 0, kMaxAmount);
    level.levelMasteryScore2 = reader.boundedMember(json, "levelMasteryScore2", "", 0, kMaxAmount);
    level.levelMasteryScore3 = reader.boundedMember(json, "levelMasteryScore3", "", 0, kMaxAmount);
    // Any 32-bit value is accepted, negative ones included, unlike the three mastery scores above.
    level.iPandaScore = reader.integerMember(json, "iPandaScore", "");

    // Only the lower bound of 0 is set, so an amount may go up to the largest int. Each key must
    // be a GameObj piece, even when its amount is 0.
    level.gemSpawnChance =
        reader.counts(reader.objectMember(json, "gemSpawnChance", ""), "gemSpawnChance", 0);
    if (level.gemSpawnChance.empty())
        reader.fail("gemSpawnChance", "names no piece key, so new pieces could not be made");
    for (const auto& entry : level.gemSpawnChance) {
        if (!tables.dDataGameObj.has(entry.key))
            reader.fail("gemSpawnChance." + entry.key, "piece key \"" + entry.key + "\" is not in GameObj");
    }

    const Json& board = reader.objectMember(json, "board", "");
    const Json& visible = reader.objectMember(board, "visibleSize", "board");
    // These bounds are what readLayer relies on for its casts and indexing, so both sides must be
    // read before the first layer.
    level.GribVisibleSize.width =
        reader.boundedMember(visible, "width", "board.visibleSize", 1, kMaxBoardSide);
    level.GribVisibleSize.height =
        reader.boundedMember(visible, "height", "board.visibleSize", 1, kMaxBoardSide);
    for (const auto& layer : kLayers)
        readLayer(reader, board, layer, level.GribVisibleSize, level);

    // Has to stay after the last use of objective, board and visible, which all refer into json.
    level.dJsonData = std::move(json);
    return level;
}

} // namespace sl
