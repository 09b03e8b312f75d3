#include "play/BubblePictures.h"

#include "data/DataManager.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace sl {

namespace {

// Accepts the text only when all of it is one number: "12" gives 12, while "", "12a", " 12" and a
// value too large for int give nothing.
std::optional<int> whole(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The number a resType ends in ("icecream_12" is 12, "7" is 7).
std::optional<int> trailingNumber(std::string_view text) {
    // Walks back over the digits at the end. Without any, the rest is empty and whole() returns
    // nothing; a minus sign is no digit, so "a-3" gives 3.
    std::size_t start = text.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
        --start;
    return whole(text.substr(start));
}

// The key of the first row whose column reads `index + 1` (and, when given, whose `filter` column
// is "Y"), or nothing.
std::optional<std::string> keyAtIndex(const DataTable& table, std::string_view column, int index,
                                      std::string_view filter = {}) {
    for (const DataRow& row : table) {
        if (!filter.empty() && !row.isYes(filter))
            continue;
        if (auto value = whole(row.get(column)); value && *value == index + 1)
            return row.key();
    }
    return std::nullopt;
}

std::string pieceKey(const DataManager& data, std::string_view key) {
    const DataRow* row = data.dDataGameObj.find(key);
    if (!row)
        return std::string(key);
    if (row->isYes("special")) {
        if (auto special = whole(row->get("specialtype")))
            return keyAtIndex(data.dDataGameObj, "specialtype", *special - 1, "special").value_or(row->key());
        return row->key();
    }
    if (auto type = whole(row->get("type"))) {
        // The set's picture stands for its own piece and that piece's variants ("A_B" for "A"); a
        // different piece sharing the type (the blue candy in a jar beside the red one) keeps its own,
        // so two goals counted apart never look alike.
        std::optional<std::string> set = keyAtIndex(data.dDataGameObj, "type", *type - 1);
        if (set && row->key().starts_with(*set))
            return *set;
    }
    return row->key();
}

std::string layerKey(const DataTable& table, std::string_view key) {
    const DataRow* row = table.find(key);
    if (!row)
        return std::string(key);
    if (auto type = whole(row->get("type")))
        return keyAtIndex(table, "type", *type - 1).value_or(row->key());
    return row->key();
}

std::string iceKey(const DataTable& table, std::string_view key) {
    const DataRow* row = table.find(key);
    if (!row)
        return std::string(key);
    auto resType = trailingNumber(row->get("resType"));
    if (!resType)
        return row->key();
    // Rows sharing an index end up at one row: resType 15 gives index 11, so the first row ending
    // in 12 is taken, and 7 gives index 0, so the row ending in 1.
    const int index = BubblePictures::IceIndex(*resType);
    for (const DataRow& other : table) {
        if (auto own = trailingNumber(other.get("resType")); own && *own == index + 1)
            return other.key();
    }
    return row->key();
}

} // namespace

int BubblePictures::ObjTypeOf(const DataManager& data, std::string_view key) {
    const DataManager::dDataType* type = data.keyType(key);
    if (!type)
        return 0;
    switch (*type) {
    case DataManager::dDataType::dDataGameObj:
        return kPiece;
    case DataManager::dDataType::dDataGameBarrier:
        return kBarrier;
    case DataManager::dDataType::dDataGameTop:
        return kTop;
    case DataManager::dDataType::dDataIce:
        return kIce;
    }
    return 0;
}

int BubblePictures::IceIndex(int resType) {
    if (resType >= 12 && resType <= 22)
        return 11;
    if (resType < 12)
        return 0;
    return resType - 1;
}

std::string BubblePictures::PictureOf(const DataManager& data, std::string_view key, int kind) {
    switch (kind) {
    case kPiece:
        return "Candy/" + pieceKey(data, key);
    case kBarrier:
        return "Barrier/" + layerKey(data.dDataGameBarrier, key);
    case kTop:
        return "Top/" + layerKey(data.dDataGameTop, key);
    case kIce:
        return "Ice/" + iceKey(data.dDataIce, key);
    default:
        // Any other kind, such as the 0 of ObjTypeOf, skips the tables and uses the key unchanged.
        return "Candy/" + std::string(key);
    }
}

} // namespace sl
