/*
 * Loads the configuration tables into one object that the rest of the game reaches through a
 * static handle, and ties them to the player's saved keys. Table loading fills the holders, then
 * builds the index that tells which table defines a board key; lookups go from key to table type
 * to holder. Setting the store can come before or after loading, since both paths end by trying to
 * connect the task counters. Until that has happened, task calls do nothing and read 0, whereas
 * asking for the saved keys without a store throws.
 */
#include "data/DataManager.h"

#include "data/ChallengeStore.h"
#include "data/DbKeyStore.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace sl {

namespace {

struct TableSlot {
    std::string_view file;
    // A pointer to member names the holder without needing a manager, so the list can be
    // constexpr; `this->*` applies it to the object being loaded.
    DataTable DataManager::*holder;
};

// The tables in the order start-up loads them.
constexpr std::array<TableSlot, 32> kTables{{
    {"BuyGold", &DataManager::dDataBuyGold},
    {"Level1", &DataManager::dDataLevel1},
    {"Level1_1", &DataManager::dDataLevel1_1},
    {"Level2", &DataManager::dDataLevel2},
    {"Level2_1", &DataManager::dDataLevel2_1},
    {"BuyDaojuChina", &DataManager::dDataBuyDaojuChina},
    {"BuyDaoJuGoogle", &DataManager::dDataBuyDaojuGoogle},
    {"levelSelect", &DataManager::dDataLevelSelect},
    {"GameSub", &DataManager::dDataGameSub},
    {"Language", &DataManager::dDataLanguage},
    {"GameObj", &DataManager::dDataGameObj},
    {"Audio", &DataManager::dDataAudio},
    {"GameTop", &DataManager::dDataGameTop},
    {"GameBarrier", &DataManager::dDataGameBarrier},
    {"GamePush", &DataManager::dDataGamePush},
    {"PayGold", &DataManager::dDataPayGold},
    {"PayGoldChina", &DataManager::dDataPayGoldChina},
    {"GameActivity", &DataManager::dDataActivity},
    {"GameTransfer", &DataManager::dDataGameTransfer},
    {"Ice", &DataManager::dDataIce},
    {"skill", &DataManager::dDataSkill},
    {"MapBtnConf", &DataManager::dDataMapBtnConf},
    {"zhuanpan", &DataManager::dDatazhuanpan},
    {"WinStartReward", &DataManager::dDataWinStartReward},
    {"zhuanpanMoney", &DataManager::dDatazhuanpanMoney},
    {"Challenge", &DataManager::dDataChallenge},
    {"Sign", &DataManager::dDataSign},
    {"Signchina", &DataManager::dDataSignchina},
    {"VipDay", &DataManager::dDataVipDay},
    {"GameGuide", &DataManager::dDataGameGuide},
    {"TreasureBox", &DataManager::dDataTreasureBox},
    {"AwardCatalogue", &DataManager::dDataAwardCatalogue},
}};

struct IndexedTable {
    DataTable DataManager::*holder;
    DataManager::dDataType type;
    std::string_view name;
};

// The order decides who owns a shared key: one found in both GameObj and Ice stays with GameObj,
// because that table is indexed first.
constexpr std::array<IndexedTable, 4> kIndexed{{
    {&DataManager::dDataGameObj, DataManager::dDataType::dDataGameObj, "dDataGameObj"},
    {&DataManager::dDataGameBarrier, DataManager::dDataType::dDataGameBarrier, "dDataGameBarrier"},
    {&DataManager::dDataIce, DataManager::dDataType::dDataIce, "dDataIce"},
    {&DataManager::dDataGameTop, DataManager::dDataType::dDataGameTop, "dDataGameTop"},
}};

} // namespace

DataManager::DataManager(const Resources& resources) : resources_(resources) {
    instance = this;
    // A new run starts with taps accepted, whatever a press of the last one left behind.
    bClick = true;
}

DataManager::~DataManager() {
    // If a later manager has already taken over the handle, destroying this one must not clear it.
    if (instance == this)
        instance = nullptr;
}

DataManager& DataManager::current() {
    if (!instance)
        throw std::logic_error("the data manager is used before start-up made it");
    return *instance;
}

void DataManager::LocalStaticLoadData() {
    if (!isLoad)
        return;
    RunSystem = 1;
    isLocalPackage = false;

    // Everything is read before anything is kept, so a bad table leaves the holders untouched.
    std::array<DataTable, kTables.size()> loaded;
    for (std::size_t i = 0; i < kTables.size(); ++i)
        loaded[i] = LoadData(kTables[i].file);
    for (std::size_t i = 0; i < kTables.size(); ++i)
        this->*kTables[i].holder = std::move(loaded[i]);
    // Must be cleared before connectChallenges, which refuses to connect while it is still true.
    isLoad = false;
    initKeyCache();
    connectChallenges();
}

DataTable DataManager::LoadData(std::string_view sName) const {
    std::string name = "Data/" + std::string(sName);
    std::string text = resources_.readText(name);
    auto path = resources_.find(name);
    // The path only labels parse errors; when the lookup finds none, the table's logical name
    // stands in.
    return DataTable::parse(text, path ? path->string() : name);
}

void DataManager::initKeyCache() {
    // Rebuilding drops the map's entries, so pointers handed out earlier by keyType no longer
    // hold.
    htDataCache.clear();
    for (const auto& table : kIndexed) {
        for (const DataRow& row : this->*table.holder) {
            // A blank line (the one after a table's final line feed, above all) names no key.
            if (row.key().empty() && row.size() == 0)
                continue;
            if (row.key().empty() || htDataCache.contains(row.key())) {
                Log::get().error("ERROR   {} key error for {}", table.name, row.key());
                continue;
            }
            htDataCache.emplace(row.key(), table.type);
        }
    }
}

const DataManager::dDataType* DataManager::keyType(std::string_view key) const {
    auto it = htDataCache.find(key);
    // Points into the index itself, so it is good only until the index is next rebuilt.
    return it == htDataCache.end() ? nullptr : &it->second;
}

const DataTable& DataManager::tableOf(dDataType type) const {
    for (const auto& table : kIndexed) {
        if (table.type == type)
            return this->*table.holder;
    }
    // Reached only by a value outside the enumerators, as all four have an entry in kIndexed.
    return dDataGameObj;
}

void DataManager::setSettingsStore(SettingsStore* store) {
    // The counters keep a reference to the key store, so they go before it is replaced. With a
    // null store they stay disconnected.
    challenges_.reset();
    settings_ = store;
    db_ = store ? std::make_unique<DbKeyStore>(*store) : nullptr;
    connectChallenges();
}

DbKeyStore& DataManager::DB() const {
    if (!db_)
        throw std::logic_error("the settings store is read before start-up connected it");
    return *db_;
}

// The task counters need both the store and the Challenge table; whichever comes last connects them.
void DataManager::connectChallenges() {
    // Existing counters are kept, so a repeated call changes nothing.
    if (db_ && !isLoad && !challenges_)
        challenges_ = std::make_unique<ChallengeStore>(*db_, dDataChallenge);
}

void DataManager::SetChallenge(std::string_view titlekey, int amount) {
    if (challenges_)
        challenges_->SetChallenge(titlekey, amount);
}

void DataManager::SetChallenge(std::string_view titlekey, int amount, bool reset, int id) {
    if (challenges_)
        challenges_->SetChallenge(titlekey, amount, reset, id);
}

int DataManager::getChallenge(std::string_view titlekey, int id) const {
    return challenges_ ? challenges_->getChallenge(titlekey, id) : 0;
}

std::deque<std::string>* DataManager::levelList(int i) {
    std::array<std::deque<std::string>*, 9> lists{&level1, &level2, &level3, &level4, &level5,
                                                  &level6, &level7, &level8, &level9};
    if (i < 1 || i > 9)
        return nullptr;
    // List numbers start at 1: i = 1 gives index 0, level1, and i = 9 gives index 8, level9. The
    // caller gets the manager's own list, so entries it removes are gone for later readers.
    return lists[static_cast<std::size_t>(i - 1)];
}

} // namespace sl
