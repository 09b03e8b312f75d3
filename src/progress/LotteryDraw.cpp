/*
 * Draws a weighted prize slot on a wheel whose order and won slots are saved per day. RandomList
 * must fill order_ before GetZPIndex is used; RandomQuanzhong calls it itself when order_ is
 * empty. CheckZhuan supplies the weight column, Draw repeats RandomQuanzhong until a slot comes
 * out, and the won list is read from the save on every attempt. Slots count from 0, while
 * GetZPIndex takes positions from 1.
 */
#include "progress/LotteryDraw.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace sl {

namespace {

constexpr int kLastColumn = 4;

// The whole numbers of a "," separated list; nothing for an entry that is no number.
std::vector<int> numbers(std::string_view text, bool* clean) {
    std::vector<int> out;
    *clean = true;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        int value = 0;
        const auto [at, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // Requiring the parse to reach the entry's end rejects "7x", which from_chars alone would
        // read as 7.
        if (entry.empty() || error != std::errc() || at != entry.data() + entry.size())
            *clean = false;
        else
            out.push_back(value);
        if (comma == std::string_view::npos)
            break;
        // After a trailing comma nothing is left and the loop ends, so the "3,1," form that
        // RandomList writes still counts as clean.
        text.remove_prefix(comma + 1);
    }
    return out;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

LotteryDraw::LotteryDraw(DbKeyStore& db, Random& random, const LotteryTable& table, std::string day)
    : db_(db), random_(random), table_(table), day_(std::move(day)) {}

std::vector<int> LotteryDraw::readOrder() const {
    const std::string text = db_.GetDBKey(DbKeys::DB_ZhuanpansResultList(day_), "");
    bool clean = true;
    std::vector<int> order = numbers(text, &clean);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Comparing the sorted copy catches missing, repeated and out-of-range rows in one test.
    const bool whole = clean && sorted == std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
    if (!text.empty() && !whole)
        Log::get().warn("the wheel order \"{}\" of {} is not the eight prizes; a new one is drawn", text,
                        day_);
    return whole ? order : std::vector<int>{};
}

void LotteryDraw::RandomList() {
    order_ = readOrder();
    if (!order_.empty())
        return;
    std::string text;
    while (order_.size() < LotteryTable::kSlots) {
        const int row = random_.range(1, LotteryTable::kSlots + 1);
        if (contains(order_, row))
            continue;
        order_.push_back(row);
        text += std::to_string(row) + ",";
    }
    db_.SaveDBKey(DbKeys::DB_ZhuanpansResultList(day_), std::string_view(text));
}

int LotteryDraw::GetZPIndex(int i) const {
    // Position 0 or an order not yet made throws from at().
    return order_.at(static_cast<std::size_t>(i - 1));
}

int LotteryDraw::CheckZhuan() {
    // The stored count stops at 5: successive spins return 1, 2, 3, 4, 5, 5, and RandomQuanzhong
    // turns each 5 into column 0.
    const int c = std::clamp(db_.GetDBKey(DbKeys::DB_ZhuanpanClickCount(day_), 0), 0, kLastColumn);
    db_.SaveDBKey(DbKeys::DB_ZhuanpanClickCount(day_), c + 1);
    return c + 1;
}

std::vector<int> LotteryDraw::Won() const {
    bool clean = true;
    std::vector<int> won;
    // Unlike readOrder, bad entries are dropped singly and the rest kept. Without duplicates, a
    // size of 8 really means every slot is won.
    for (int slot : numbers(db_.GetDBKey(DbKeys::DB_ZhuanpanOldData(day_), ""), &clean))
        if (slot >= 0 && slot < LotteryTable::kSlots && !contains(won, slot))
            won.push_back(slot);
    return won;
}

void LotteryDraw::storeWon(const std::vector<int>& won) {
    std::string text;
    for (int slot : won)
        text += (text.empty() ? "" : ",") + std::to_string(slot);
    db_.SaveDBKey(DbKeys::DB_ZhuanpanOldData(day_), std::string_view(text));
}

int LotteryDraw::SlotOf(const Weights& weights, int x) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i] + 1;
        // With all weights 1 the sums run 2, 4, 6, so x = 2 still gives slot 0 and x = 3 gives
        // slot 1.
        if (sum >= x)
            return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

int LotteryDraw::RandomQuanzhong(int& iZhuanpanClickCount) {
    if (order_.empty())
        RandomList();
    std::vector<int> won = Won();
    // Emptying a full list leaves a free slot to find; otherwise Draw would loop forever.
    if (won.size() == LotteryTable::kSlots) {
        won.clear();
        storeWon(won);
    }
    // The reset goes through the reference, so the caller sees column 0 too.
    if (iZhuanpanClickCount > kLastColumn || iZhuanpanClickCount < 0)
        iZhuanpanClickCount = 0;
    Weights weights{};
    int total = 0;
    for (int i = 0; i < LotteryTable::kSlots; ++i) {
        const auto column = static_cast<std::size_t>(iZhuanpanClickCount);
        weights[static_cast<std::size_t>(i)] =
            contains(won, i) ? 1 : table_.Prize(GetZPIndex(i + 1)).imax[column];
        total += weights[static_cast<std::size_t>(i)] + 1;
    }
    int slot = SlotOf(weights, random_.range(0, total));
    if (won.size() == LotteryTable::kSlots - 1) {
        for (int i = 0; i < LotteryTable::kSlots; ++i)
            if (!contains(won, i))
                slot = i;
    } else if (contains(won, slot)) {
        // Nothing is stored on a miss, so the next attempt starts from the same won list.
        return -1;
    }
    won.push_back(slot);
    storeWon(won);
    return slot;
}

int LotteryDraw::Draw(int& iZhuanpanClickCount) {
    int slot = -1;
    while (slot < 0)
        slot = RandomQuanzhong(iZhuanpanClickCount);
    return slot;
}

} // namespace sl
