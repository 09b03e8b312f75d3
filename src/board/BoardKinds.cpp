/*
 * Converts the six board tables into typed maps once, when the object is built, so that later
 * lookups need no text parsing. Each table goes through readRows with a small reader that fills
 * one kind from one row, and number rejects malformed values with an error naming the file, row
 * and column. After construction the maps do not change, so the references and pointers handed out
 * stay valid as long as this object lives. An unknown key throws in every lookup except findObj,
 * which returns null.
 */
#include "board/BoardKinds.h"

#include "data/DataManager.h"
#include "platform/DataError.h"

#include <charconv>

namespace sl {

namespace {

// A whole number column; an absent or empty value reads as 0.
int number(const DataRow& row, std::string_view column, std::string_view file) {
    const std::string* text = row.find(column);
    if (text == nullptr || text->empty())
        return 0;
    int value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 without an error
    // and only the end test rejects it. A leading space or plus sign and a value too large for int
    // are refused too.
    if (error != std::errc() || end != text->data() + text->size())
        throw DataError(std::string(file), "row " + row.key() + ", column " + std::string(column),
                        "expected a whole number, found \"" + *text + "\"");
    return value;
}

// Every row but the key-less one a final line feed leaves behind.
template <typename Kind, typename Read>
void readRows(const DataTable& table, BoardKinds::Table<Kind>& into, Read read) {
    for (const DataRow& row : table) {
        if (row.key().empty())
            continue;
        // The reader fills only the columns; the key is set here, so no reader has to remember it.
        // emplace keeps the first row if a key comes twice.
        Kind kind = read(row);
        kind.key = row.key();
        into.emplace(row.key(), std::move(kind));
    }
}

// The file name serves only the error text. The result refers to the entry inside the map, not to
// a copy, which lets callers keep its address.
template <typename Kind>
const Kind& lookup(const BoardKinds::Table<Kind>& kinds, std::string_view key, std::string_view file) {
    auto it = kinds.find(key);
    if (it == kinds.end())
        throw DataError(std::string(file), "key \"" + std::string(key) + "\"", "no such row in the table");
    return it->second;
}

} // namespace

// The file names given to number only label errors; the rows themselves come from the tables in
// data. A malformed number in any row throws out of the constructor, so no half-read set of kinds
// can exist.
BoardKinds::BoardKinds(const DataManager& data) {
    constexpr std::string_view objFile = "Data/GameObj";
    readRows(data.dDataGameObj, objs_, [&](const DataRow& row) {
        ObjKind kind;
        // Read first because candyType is derived from it. Both variant ranges land on 1 to 6: 29
        // gives 1, 34 gives 6, 47 gives 1 and 52 gives 6, while 28 or 35 keeps its own number.
        kind.type = number(row, "type", objFile);
        // The gummy (29 … 34) and mood (47 … 52) variants count as their plain colour.
        kind.candyType = kind.type >= 29 && kind.type <= 34   ? kind.type - 28
                         : kind.type >= 47 && kind.type <= 52 ? kind.type - 46
                                                              : kind.type;
        kind.move = row.isYes("move");
        kind.iscanmovedown = row.isYes("iscanmovedown");
        kind.remove = row.isYes("remove");
        kind.hintRemove = row.isYes("hintRemove");
        kind.specialtype = row.get("specialtype");
        kind.special = row.get("special");
        kind.removebyskill = row.get("removebyskill");
        kind.effectround = row.get("effectround");
        kind.removebyeffect = row.get("removebyeffect");
        kind.effectsub = row.get("effectsub");
        kind.nextlevel = row.get("nextlevel");
        kind.sound = row.get("sound");
        kind.shape = number(row, "shape", objFile);
        // The text comparison is made once here, so code that looks for lines can test a bool.
        kind.pairsOnlyWithOrdinary = kind.specialtype == "100";
        return kind;
    });
    readRows(data.dDataGameSub, subs_, [](const DataRow& row) {
        SubKind kind;
        kind.resType = row.get("resType");
        kind.isnull = row.isYes("isnull");
        kind.ismovedown = row.isYes("ismovedown");
        return kind;
    });
    readRows(data.dDataGameTop, tops_, [](const DataRow& row) {
        TopKind kind;
        kind.type = number(row, "type", "Data/GameTop");
        kind.downmove = row.isYes("downmove");
        kind.downremove = row.isYes("downremove");
        kind.iseffect = row.isYes("iseffect");
        kind.isground = row.isYes("isground");
        kind.shuffle = row.isYes("shuffle");
        kind.sound = row.get("sound");
        // Unlike the exact comparisons below, this finds "SZ" anywhere in the key. A key that
        // begins with "SZ" is therefore a fence but not the cake plate, whose key must be exactly
        // "S".
        kind.isFence = row.key().find("SZ") != std::string::npos;
        kind.isDoorIn = row.key() == "I";
        kind.isDoorOut = row.key() == "O";
        // Whole keys are compared, so another key that merely starts with "T" or "X" does not shut
        // its piece out.
        kind.shutsOut = row.key() == "T" || row.key() == "T2" || row.key() == "X1" || row.key() == "X2";
        kind.isChainStart = row.key() == "topQ";
        kind.isCakePlate = row.key() == "S";
        return kind;
    });
    readRows(data.dDataGameBarrier, barriers_, [](const DataRow& row) {
        BarrierKind kind;
        kind.type = number(row, "type", "Data/GameBarrier");
        kind.iseffect = row.isYes("iseffect");
        kind.nextlevel = row.get("nextlevel");
        kind.sound = row.get("sound");
        kind.gather = row.isYes("gather");
        return kind;
    });
    readRows(data.dDataIce, ices_, [](const DataRow& row) {
        IceKind kind;
        kind.resType = row.get("resType");
        kind.shape = number(row, "shape", "Data/Ice");
        kind.direction = number(row, "direction", "Data/Ice");
        return kind;
    });
    readRows(data.dDataGameTransfer, transfers_, [](const DataRow& row) {
        TransferKind kind;
        kind.type = number(row, "type", "Data/GameTransfer");
        kind.resType = row.get("resType");
        // An absent or empty value reads as 0, which makes the piece neither a pipe (1) nor a belt
        // (2).
        kind.function = number(row, "function", "Data/GameTransfer");
        return kind;
    });
}

// The file name passed in each of these lookups must belong to the map searched, or the error
// would send the reader to the wrong table.
const ObjKind& BoardKinds::obj(std::string_view key) const {
    return lookup(objs_, key, "Data/GameObj");
}
const SubKind& BoardKinds::sub(std::string_view key) const {
    return lookup(subs_, key, "Data/GameSub");
}
const TopKind& BoardKinds::top(std::string_view key) const {
    return lookup(tops_, key, "Data/GameTop");
}
const BarrierKind& BoardKinds::barrier(std::string_view key) const {
    return lookup(barriers_, key, "Data/GameBarrier");
}
const IceKind& BoardKinds::ice(std::string_view key) const {
    return lookup(ices_, key, "Data/Ice");
}
const TransferKind& BoardKinds::transfer(std::string_view key) const {
    return lookup(transfers_, key, "Data/GameTransfer");
}

// For callers that want to ask whether a key exists and word their own error, as the level check
// does for the spawn chances.
const ObjKind* BoardKinds::findObj(std::string_view key) const {
    auto it = objs_.find(key);
    return it == objs_.end() ? nullptr : &it->second;
}

} // namespace sl
