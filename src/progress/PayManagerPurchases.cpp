// The purchases of PayManager: starting them, the safe grant of their completions, the price list.
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/PurchaseService.h"
#include "platform/Sequence.h"
#include "progress/Boosters.h"
#include "progress/PayManager.h"
#include "progress/RewardItems.h"
#include "progress/UserManager.h"
#include "ui/BasePanel.h"
#include "ui/UI.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace sl {

namespace {

// The throttle applies to Pay alone; BuyProduct called directly by a screen is not held back.
constexpr int kPayThrottleSeconds = 5;
constexpr std::size_t kShortestKey = 3;
// This key is granted without reading its PayGold row, although BuyProduct still requires that a
// row exists.
constexpr const char* kAdsFree = "adsfree";
// The reward display's picture of one hour of infinite lives.
constexpr int kOneHourLivesItem = 14;
// Handed to the map's flight whatever the amount of infinite lives granted.
constexpr int kLivesFlight = 5;

// The booster columns of a PayGold row in the order they are granted, with their boosters.
struct PackBooster {
    const char* column;
    Put_SkillType type;
};
constexpr PackBooster kPackBoosters[] = {
    {"spoon", Put_SkillType::skill_spoon}, {"dropper", Put_SkillType::skill_dropper},
    {"brush", Put_SkillType::skill_brush}, {"xipai", Put_SkillType::skill_xipai},
    {"cream", Put_SkillType::skill_cream},
};

// A leading number is enough: "12.5" gives 12. Empty text, text that starts with anything but a
// number, and a value too large for an int leave the initial 0.
int wholeNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The classic locale keeps the point as the decimal separator, whatever locale the program runs
// under. Unreadable text counts as 0.
double decimal(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

// Empty parts are kept, so "a##b" split at '#' gives "a", "" and "b", and empty text gives one
// empty part. GoogleCallBack relies on this when it counts fields.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    while (true) {
        const auto at = text.find(separator, from);
        // After the last separator `at` is npos; the huge length is then cut by substr to what
        // remains of the text.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 1;
    }
}

} // namespace

// The service and the panel stack are held as plain pointers and the callbacks capture this
// manager, so these objects have to stay alive for as long as purchases can be reported.
void PayManager::UseStore(PurchaseService& purchases, UI& ui, GameClock& clock) {
    purchases_ = &purchases;
    ui_ = &ui;
    sequences_ = std::make_unique<SequenceOwner>(clock.sequences());
    purchases.onCompleted(
        [this](const std::string& key, const std::string& order) { OnPurchaseCompleted(key, order); });
    purchases.onFailed([this](const std::string& key, const std::string& order, const std::string& reason) {
        OnPurchaseFailed(key, order, reason);
    });
    purchases.onPrices([this](const std::string& message) { CommodityPricesSave(message); });
    // Asked last, so that an answer delivered at once already finds its callback.
    purchases.requestPrices();
}

void PayManager::RequestPrices() {
    if (purchases_)
        purchases_->requestPrices();
}

// Both refusals come before an order is opened, so a refused purchase leaves nothing in the save.
std::string PayManager::BuyProduct(const std::string& key) {
    if (!purchases_) {
        Log::get().warn("no store: \"{}\" cannot be bought", key);
        return {};
    }
    if (!data_.dDataPayGold.has(key)) {
        Log::get().error("Data/PayGold has no row \"{}\": the product cannot be bought", key);
        return {};
    }
    // The order is stored as open before the store hears of it; a completion reported from inside
    // buy() would otherwise be taken for an unknown one.
    const std::string order = orders_.Open(key);
    purchases_->buy(key, order);
    return order;
}

bool PayManager::Pay(const std::string& key) {
    const int now = static_cast<int>(clock_.now());
    const int last = data_.GetDBKey(DbKeys::DB_PayLastTime, 0);
    // A saved time of 0 means no request yet and never delays. With a last request at 100, one at
    // 104 is refused and one at 105 goes on.
    if (last >= 1 && now - last < kPayThrottleSeconds) {
        Log::get().info("a purchase was asked for {} s ago: \"{}\" waits", now - last, key);
        return false;
    }
    if (key.size() < kShortestKey)
        return false;
    // Saved before the purchase is tried, so a key without a PayGold row also starts the wait,
    // while a key that is too short does not.
    data_.SaveDBKey(DbKeys::DB_PayLastTime, now);
    return !BuyProduct(key).empty();
}

// The state belongs to the pair of order and product: an open order reported with another
// product's key reads as Unknown and is not granted.
void PayManager::OnPurchaseCompleted(const std::string& key, const std::string& order) {
    switch (orders_.StateOf(order, key)) {
    case PurchaseOrders::State::Open:
        break;
    case PurchaseOrders::State::Granted:
        Log::get().warn("the purchase \"{}\" was granted already: the repeated completion is ignored", key);
        return;
    case PurchaseOrders::State::Failed:
        Log::get().warn("the purchase \"{}\" had failed: its late completion is ignored", key);
        return;
    case PurchaseOrders::State::Unknown:
        Log::get().warn("a completion of \"{}\" names no purchase the game started: ignored", key);
        return;
    }
    grant(key, order);
}

void PayManager::OnPurchaseFailed(const std::string& key, const std::string& order, const std::string&) {
    Log::get().info("The purchase of product {} has failed.", key);
    // Only an open order may become failed. A failure reported after the grant must not overwrite
    // the granted mark.
    if (orders_.IsOpen(order, key))
        orders_.MarkFailed(order, key);
}

// ClosePanel is not told which panel to close, so the shop has to be the one in front; with
// another panel on top nothing is closed.
void PayManager::closeShop() {
    if (ui_ && ui_->Top() && ui_->Top()->GetUIPanelType() == UIPanelType::BuyGold)
        ui_->ClosePanel(true, false);
}

void PayManager::ResultPay(const std::string& key) {
    // The empty order tells grant that there is no order to mark.
    grant(key, {});
}

// The writes first, as one: the order marked granted with everything it buys. What the player sees
// of it follows once it is saved.
void PayManager::grant(const std::string& key, const std::string& order) {
    // PayGive appends to these lists, so without clearing them the items of the previous grant
    // would be displayed again.
    lastIds_.clear();
    lastCounts_.clear();
    const bool adsFree = key == kAdsFree;
    data_.DB().store().transaction([&] {
        if (!order.empty())
            orders_.MarkGranted(order, key);
        // This leaves only the transaction: the shop is still closed below, and the lists stay
        // empty.
        if (adsFree) {
            data_.SaveDBKey(DbKeys::db_ADHGFree, 1);
            return;
        }
        PayGive(key);
        AddGold(key);
        // Exactly -1 is shown as a picture on the reward display. PayGive has already added the
        // lives and leaves out the map's flight for this value, so they are not shown twice.
        if (decimal(data_.dDataPayGold.get(key, "unlimitedlives")) == -1) {
            lastIds_.push_back(kOneHourLivesItem);
            lastCounts_.push_back(1);
        }
        data_.SaveDBKey(DbKeys::db_BuyOneUp, 1);
        data_.SaveDBKey(DbKeys::db_ADFree, 1);
    });
    closeShop();
    if (adsFree)
        return;
    if (hooks_.playSound)
        hooks_.playSound("ui_shop_buy");
    // A row that brings only gold leaves the lists empty and opens no reward display.
    if (!lastIds_.empty())
        showProp(lastIds_, lastCounts_);
    if (data_.ChangeSceneType == EnumSceneType::GameScene && hooks_.refreshLevelBoosters)
        hooks_.refreshLevelBoosters();
}

void PayManager::PayGive(const std::string& key) {
    const DataTable& table = data_.dDataPayGold;
    for (const PackBooster& booster : kPackBoosters) {
        const int count = wholeNumber(table.get(key, booster.column));
        if (count <= 0)
            continue;
        user_.buySkill(0, count, booster.type);
        lastIds_.push_back(boosterOf(booster.type)->boosterNumber);
        lastCounts_.push_back(count);
    }
    // The sign chooses the kind of lives: -2 calls AddLoveInfinite with 2 and starts the map's
    // flight, 3.7 adds 3 ordinary lives, and 0 or an empty column adds none.
    const double lives = decimal(table.get(key, "unlimitedlives"));
    if (lives < 0) {
        user_.AddLoveInfinite(static_cast<float>(-lives));
        if (lives != -1 && onMap() && map_.livesFlight)
            map_.livesFlight(kLivesFlight);
    } else if (lives > 0) {
        user_.addPower(static_cast<int>(std::floor(lives)));
    }
    if (onMap() && map_.refreshCounters)
        map_.refreshCounters();
}

void PayManager::AddGold(const std::string& key) {
    const int gold = wholeNumber(data_.dDataPayGold.get(key, "Gold"));
    user_.addGold(gold);
    if (onMap() && map_.goldFlight)
        map_.goldFlight(gold);
}

bool PayManager::buyForID(int id, int n) {
    return RewardItems::grant(user_, data_.DB(), id, n, RewardRoute::Shop);
}

void PayManager::showProp(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (hooks_.showProp)
        hooks_.showProp(ids, counts);
}

// The new map is built aside and then replaces the old one. An empty message still counts as a
// delivery: it leaves an empty map, not the "none yet" state. When an id is repeated, its last
// entry wins.
void PayManager::CommodityPricesSave(const std::string& message) {
    std::map<std::string, std::string> prices;
    for (const std::string& entry : split(message, '|')) {
        const auto hash = entry.find('#');
        if (hash == std::string::npos || hash == 0) {
            // An empty entry, such as the one after a closing "|", is passed over without a
            // warning.
            if (!entry.empty())
                Log::get().warn("a price entry \"{}\" has no \"id#price\": skipped", entry);
            continue;
        }
        // Only the first '#' separates, so a price text may itself contain one.
        prices[entry.substr(0, hash)] = entry.substr(hash + 1);
    }
    prices_ = std::move(prices);
}

std::string PayManager::PriceText(const std::string& key, const std::string& fallback) const {
    if (!prices_)
        return fallback;
    // Prices are filed under the store's product id, so the game's own key is first translated
    // through the row's "GooglePay" column.
    const auto found = prices_->find(data_.dDataPayGold.get(key, "GooglePay"));
    return found == prices_->end() ? fallback : found->second;
}

void PayManager::GoogleCallBack(const std::string& message) {
    const std::vector<std::string> fields = split(message, '#');
    if (fields.size() != 4) {
        Log::get().warn("a purchase message with {} fields instead of 4 is ignored", fields.size());
        return;
    }
    const std::string& key = fields[0];
    // The key and the store id must belong to the same row, so a message cannot combine one
    // product's key with the id of another.
    if (fields[2] != data_.dDataPayGold.get(key, "GooglePay")) {
        Log::get().warn("a purchase message names \"{}\" with another store id: ignored", key);
        return;
    }
    // Until UseStore has run there is nothing to wait a frame with, so the completion is handled
    // at once.
    if (!sequences_) {
        OnPurchaseCompleted(key, fields[3]);
        return;
    }
    sequences_->start(grantNextFrame(key, fields[3]));
}

// The strings are taken by value because the coroutine outlives the caller's field list. The order
// is looked up only after the wait, so of two equal messages in one frame the second finds it
// already granted.
Sequence PayManager::grantNextFrame(std::string key, std::string order) {
    co_await NextFrame{};
    OnPurchaseCompleted(key, order);
}

} // namespace sl
