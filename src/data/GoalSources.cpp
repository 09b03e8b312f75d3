/*
 * Works out which keys can turn up on a loaded level, so that a goal's key can be tested against
 * them. The constructor gathers what the cells, spawn keys and drops name, then widens those sets:
 * closeOver follows one-step successors, and closePieces adds what pieces make and repeats until
 * nothing new appears. CanCount afterwards only looks up the results, choosing the set by the
 * table the goal's key belongs to. The tables are held by reference and must outlive the object.
 */
#include "data/GoalSources.h"

#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"

#include <array>
#include <deque>

namespace sl {

namespace {

// What a top becomes when hit, where it does not simply go.
std::string nextTop(const DataManager&, const std::string& key) {
    static const std::array<std::pair<std::string_view, std::string_view>, 7> next{{{"X2", "X1"},
                                                                                    {"bgdj3", "bgdj2"},
                                                                                    {"bgdj2", "bgdj1"},
                                                                                    {"T2", "T"},
                                                                                    {"SZ4", "SZ3"},
                                                                                    {"SZ3", "SZ2"},
                                                                                    {"SZ2", "SZ1"}}};
    for (const auto& [from, to] : next)
        if (from == key)
            return std::string(to);
    // An empty text ends the chain in closeOver. The pairs above are single hits, so "SZ4" gives
    // "SZ3" and closeOver asks again to reach "SZ2" and "SZ1".
    return {};
}

std::string nextPiece(const DataManager& tables, const std::string& key) {
    return tables.dDataGameObj.get(key, "nextlevel");
}

std::string nextGround(const DataManager& tables, const std::string& key) {
    return tables.dDataGameBarrier.get(key, "nextlevel");
}

// The colour letter of a plain colour piece or one of its looks ("A", "A_B", "A_C", "A_R").
char colourOf(std::string_view key) {
    const char letter = key.empty() ? '\0' : key[0];
    if (letter < 'A' || letter > 'F')
        return '\0';
    // "B" and "B_R" give B, while "B_L" and the two-letter "BF" give none, so what closePieces
    // makes from a jar is not taken for a colour again.
    return key.size() == 1 || (key.size() == 3 && key[1] == '_' && key[2] != 'L') ? letter : '\0';
}

} // namespace

GoalSources::GoalSources(const DataManager& tables, const LevelManager& level) : tables_(tables) {
    const int rows = level.GribVisibleSize.height, columns = level.GribVisibleSize.width;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::string& obj = level.obj.at(r, c);
            // A "G" written in a cell is not taken as it stands. It enters through the second
            // field "7" below, the spawn keys or drops, or closePieces once a colour is there.
            for (std::size_t field : {std::size_t{0}, std::size_t{3}})
                if (const std::string_view key = CellText::field(obj, field); key != "@" && key != "G")
                    pieces_.emplace(key);
            if (CellText::field(obj, 0) != "@" && CellText::field(obj, 1) == "7")
                pieces_.emplace("G");
            if (const std::string_view key = CellText::field(level.barrier.at(r, c), 0); key != "N")
                grounds_.emplace(key);
            if (const std::string_view key = CellText::field(level.top.at(r, c), 0); key != "@")
                startTops_.emplace(key);
            buried_ = buried_ || CellText::field(level.ice.at(r, c), 0) != "X";
        }
    }
    // The refill enters the board through its top row, and a cake goal left open makes its next new
    // piece a cake.
    for (int c = 0; c < columns && rows > 0; ++c)
        cakeRefill_ =
            cakeRefill_ ||
            !tables.dDataGameSub.find(CellText::field(level.sub.at(rows - 1, c), 0))->isYes("isnull");
    // Spawn keys and drops must be in before closePieces runs, or what they turn into would be
    // missed.
    for (const LevelObject& spawn : level.gemSpawnChance)
        pieces_.insert(spawn.key);
    for (const std::deque<std::string>* drops :
         {&tables.level1, &tables.level2, &tables.level3, &tables.level4, &tables.level5, &tables.level6,
          &tables.level7, &tables.level8, &tables.level9})
        pieces_.insert(drops->begin(), drops->end());
    // The starting tops stay apart because HasTop asks only about the start: with just "T2" on the
    // board, tops_ also gains "T" but HasTop("T") stays false.
    tops_ = startTops_;
    closeOver(tops_, nextTop, tables);
    closeOver(grounds_, nextGround, tables);
    closePieces();
}

void GoalSources::closeOver(Keys& keys, std::string (*next)(const DataManager&, const std::string&),
                            const DataManager& tables) {
    // The queue is a copy, so keys can grow during the walk. A key is queued only when newly
    // inserted, so even successors that lead back to an earlier key come to an end.
    std::deque<std::string> open(keys.begin(), keys.end());
    while (!open.empty()) {
        // next receives a reference to the queue's front, so the pop has to wait until the call is
        // done.
        std::string key = next(tables, open.front());
        open.pop_front();
        if (!key.empty() && keys.insert(key).second)
            open.push_back(std::move(key));
    }
}

void GoalSources::closePieces() {
    // The set only grows, so an unchanged size means a round added nothing. With "A" and "FM", the
    // first round adds "G" and "AF"; another round then follows their successors before the loop
    // may stop.
    for (std::size_t before = 0; before != pieces_.size();) {
        before = pieces_.size();
        closeOver(pieces_, nextPiece, tables_);
        Keys made;
        const bool jar = pieces_.contains("FM");
        for (const std::string& key : pieces_) {
            if (const char colour = colourOf(key); colour != '\0') {
                made.emplace("G");
                if (jar)
                    made.emplace(std::string(1, colour) + "F");
            }
            if (key.starts_with("CHO_"))
                made.emplace("CHO");
        }
        if (pieces_.contains("GDFSQ"))
            made.emplace("GD");
        if (pieces_.contains("FSQ"))
            made.emplace("B");
        pieces_.insert(made.begin(), made.end());
    }
}

bool GoalSources::CanCount(std::string_view goalKey) const {
    const DataManager::dDataType* type = tables_.keyType(goalKey);
    if (type == nullptr)
        return false;
    switch (*type) {
    case DataManager::dDataType::dDataGameObj:
        return pieces_.contains(goalKey) || (goalKey == "DG" && cakeRefill_);
    case DataManager::dDataType::dDataGameBarrier: {
        // A cookie goal counts every cookie tile cleared to the last layer.
        const DataRow* row = tables_.dDataGameBarrier.find(goalKey);
        return grounds_.contains(goalKey) || (row && row->isYes("gather") && grounds_.contains("CO1"));
    }
    case DataManager::dDataType::dDataIce:
        // Buried objects are not told apart by key: one anywhere on the level is enough for a goal
        // from this table.
        return buried_;
    case DataManager::dDataType::dDataGameTop:
        return tops_.contains(goalKey);
    }
    return false;
}

} // namespace sl
