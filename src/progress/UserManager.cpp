/*
 * Keeps gold, lives, boosters and level records as values in the store. Changes go mostly through
 * two helpers: one adds without looking at the balance, the other takes a single item and refuses
 * when none is held. Purchases and level results put their writes into one store transaction, and
 * these nest, since buyPower calls addPower inside its own. LoadFromStore has to run before the
 * passed level and the first-day mark mean anything.
 */
#include "progress/UserManager.h"

#include "data/ChallengeStore.h"
#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "progress/LivesRules.h"
#include "progress/TimedBoosters.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace sl {

namespace {

// Counts and balances have no upper bound in the rules, but must not wrap around into debt.
int clampToInt(long long value) {
    // The sum must already be made in long long, as in 1LL * now() + wait. An int sum would
    // overflow before the clamp sees it.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

UserManager::UserManager(DbKeyStore& db, const DeviceClock& clock, ChallengeStore& challenges,
                         const DataTable& awardCatalogue, Hooks hooks)
    : db_(db), clock_(clock), challenges_(challenges), awardCatalogue_(awardCatalogue),
      hooks_(std::move(hooks)) {
    // These three are static and outlive any one manager, so a new one has to reset them.
    NowLevel = 0;
    NowOverLevel = 0;
    NowOverLevelOpenUI = false;
    instance = this;
}

UserManager::~UserManager() {
    // A newer manager may have taken the pointer over, and destroying the older one must leave
    // that in place.
    if (instance == this)
        instance = nullptr;
}

void UserManager::LoadFromStore() {
    iNowPassLevelID = db_.GetDBKey(DbKeys::DB_iNowPassLevelID, 0);
    iCutLove = LivesRules::iCutLove;
    // The first-run grants write this day stamp, so they have to come before the load for the very
    // first start to count as the first day.
    bFirstDay = clock_.dayStamp() == db_.GetDBKey(DbKeys::DB_FirstLoginTime, "");
}

int UserManager::now() const {
    return clampToInt(clock_.now());
}

void UserManager::addTo(std::string_view key, int n) {
    db_.AddDBKey(key, n);
}

bool UserManager::takeOne(std::string_view key) {
    const int held = db_.GetDBKey(key, 0);
    if (held <= 0)
        return false;
    db_.SaveDBKey(key, held - 1);
    return true;
}

void UserManager::sound(std::string_view key) const {
    if (hooks_.playSound)
        hooks_.playSound(key);
}

void UserManager::refreshMap() const {
    if (hooks_.refreshMap)
        hooks_.refreshMap();
}

// --- Gold ---

int UserManager::getGold() const {
    return db_.GetDBKey(DbKeys::db_gold, 0);
}

void UserManager::addGold(int n) {
    addTo(DbKeys::db_gold, n);
}

void UserManager::delGold(int n) {
    // A free grant (price 0) spends nothing, so it must not count as spending gold.
    if (n == 0)
        return;
    addTo(DbKeys::db_gold, -n);
    // Counts the spending, not the amount: a price of 900 adds 1, just as a price of 100 does.
    challenges_.SetChallenge("usegb", 1);
    refreshMap();
}

// --- Lives ---

int UserManager::getPower() const {
    return db_.GetDBKey(DbKeys::DB_LoveCount, 0);
}

void UserManager::addPower(int n) {
    if (n < 1)
        return;
    db_.store().transaction([&] {
        // Tested before the lives are added. Each life given brings the full time forward by one
        // ResTime, so two lives move it by 2 * ResTime. A gift that fills the lives would miss
        // this step if the count were raised first.
        if (getPower() < LivesRules::iLoveMaxAll) {
            const long long full = db_.GetDBKey(DbKeys::DB_FullLoveTime, 0);
            db_.SaveDBKey(DbKeys::DB_FullLoveTime,
                          clampToInt(full - static_cast<long long>(n) * LivesRules::ResTime));
        }
        addTo(DbKeys::DB_LoveCount, n);
    });
    refreshMap();
}

int UserManager::getLoveInfinite() {
    const int end = db_.GetDBKey(DbKeys::DB_LoveInfinite, 0);
    const long long left = static_cast<long long>(end) - now();
    if (left <= 0) {
        // Writes only while an old end time is still stored, so repeated calls after the grant has
        // run out do not touch the store again.
        if (end != 0)
            db_.SaveDBKey(DbKeys::DB_LoveInfinite, 0);
        return 0;
    }
    return clampToInt(left);
}

void UserManager::AddLoveInfinite(float hours) {
    // Whole hours only; anything below one hour (and a value that is not a number) is half an hour.
    long long seconds = 1800;
    // 2.7 hours becomes 2 and gives 7200 seconds. The cap of a million hours keeps the cast in
    // range even for an infinite value, and the 3.6 billion seconds it allows are clamped when
    // saved.
    if (hours >= 1.0f)
        seconds = static_cast<long long>(std::min(std::floor(static_cast<double>(hours)), 1e6)) * 3600;
    db_.store().transaction([&] {
        // A running grant is extended from its end, not from now: with 600 seconds left, one more
        // hour ends 4200 seconds from now.
        const long long from = getLoveInfinite() > 0 ? db_.GetDBKey(DbKeys::DB_LoveInfinite, 0) : now();
        db_.SaveDBKey(DbKeys::DB_LoveInfinite, clampToInt(from + seconds));
        // Filling the lives also clears the full time, as nothing is left to refill. A count
        // already at or above the maximum stays as it is.
        if (getPower() < LivesRules::iLoveMaxAll) {
            db_.SaveDBKey(DbKeys::DB_LoveCount, LivesRules::iLoveMaxAll);
            db_.SaveDBKey(DbKeys::DB_FullLoveTime, 0);
        }
    });
    refreshMap();
}

void UserManager::buyPower(int price, int n) {
    // Gold paid and lives given together, or neither.
    db_.store().transaction([&] {
        delGold(price);
        addPower(n);
    });
}

void UserManager::buyMove(int price) {
    delGold(price);
}

// --- Boosters ---

void UserManager::buySkill(int price, int n, Put_SkillType type) {
    sound("ui_shop_buy");
    // Gold paid and the booster given together, or neither.
    db_.store().transaction([&] {
        delGold(price);
        AddSkill(n, type);
    });
}

void UserManager::AddSkill(int n, Put_SkillType type) {
    const BoosterInfo* booster = boosterOf(type);
    if (!booster)
        return;
    if (n >= 0) {
        BuySkill(booster->countKey, n);
        return;
    }
    // A negative n picks a duration in seconds instead of a count. Any value below -2 gives 0 and
    // grants nothing.
    const int lasts = n == -1 ? 86400 : n == -2 ? 7200 : 0;
    if (lasts == 0)
        return;
    const std::string key = DbKeys::DB_Skill_Count_Time_(booster->boosterNumber);
    // The owned count is not touched. At time 1000 a two-hour grant adds the expiry 8200 to the
    // end of this booster's list.
    db_.SaveDBKey(key, TimedBoosters::append(db_.GetDBKey(key, ""), clampToInt(1LL * now() + lasts)));
}

// Takes no gold itself; buySkill pays first and reaches this through AddSkill.
void UserManager::BuySkill(std::string_view key, int n) {
    addTo(key, n);
}

bool UserManager::DelSkillConut(Put_SkillType type) {
    const BoosterInfo* booster = boosterOf(type);
    return booster && takeOne(booster->countKey);
}

// Reports only the owned count. Time-limited boosters are kept in their own lists and are not
// included.
int UserManager::getSkill(Put_SkillType type) const {
    const BoosterInfo* booster = boosterOf(type);
    return booster ? db_.GetDBKey(booster->countKey, 0) : 0;
}

int UserManager::getSkill_spoon(bool) const {
    return getSkill(Put_SkillType::skill_spoon);
}
int UserManager::getSkill_dropper(bool) const {
    return getSkill(Put_SkillType::skill_dropper);
}
int UserManager::getSkill_brush(bool) const {
    return getSkill(Put_SkillType::skill_brush);
}
int UserManager::getSkill_xipai(bool) const {
    return getSkill(Put_SkillType::skill_xipai);
}
int UserManager::getSkill_cream(bool) const {
    return getSkill(Put_SkillType::skill_cream);
}

int UserManager::getSkill_play(int k, bool) const {
    if (k < 1 || k > 3)
        return 0;
    // Relies on play1, play2 and play3 having consecutive enum values: k = 3 gives play1 + 2.
    return getSkill(static_cast<Put_SkillType>(static_cast<int>(Put_SkillType::play1) + k - 1));
}

void UserManager::ClearBackSkill() {
    // Read once, so all lists are judged against the same moment.
    const int t = now();
    for (const BoosterInfo& booster : kBoosters) {
        const std::string key = DbKeys::DB_Skill_Count_Time_(booster.boosterNumber);
        if (!db_.store().hasKey(key))
            continue;
        const std::string list = db_.GetDBKey(key, "");
        const std::string kept = TimedBoosters::prune(list, t);
        // Saved only when something was dropped, which spares the store a write for each unchanged
        // list.
        if (kept != list)
            db_.SaveDBKey(key, kept);
    }
}

// --- Backpack life items ---

void UserManager::AddLove1(int n) {
    sound("ui_shop_buy");
    addTo(DbKeys::Love1, n);
}

void UserManager::AddLove5(int n) {
    sound("ui_shop_buy");
    addTo(DbKeys::Love5, n);
}

bool UserManager::DelLove1() {
    return takeOne(DbKeys::Love1);
}
bool UserManager::DelLove5() {
    return takeOne(DbKeys::Love5);
}

// --- Second currency ---

int UserManager::GetcnGb() const {
    return db_.GetDBKey(DbKeys::DB_CNGBCount, 0);
}

bool UserManager::UsecnGb(int n) {
    if (GetcnGb() < n)
        return false;
    db_.AddDBKey(DbKeys::DB_CNGBCount, -n);
    return true;
}

// --- Free-video cool-down ---

void UserManager::SetAdCoolingTime() {
    int row = db_.GetDBKey(DbKeys::db_AwardCatalogueNumber, 0);
    // Row 0 stands for no row chosen yet. Row 1 is saved at once, so later reads find the same
    // row.
    if (row == 0) {
        row = 1;
        db_.SaveDBKey(DbKeys::db_AwardCatalogueNumber, row);
    }
    const std::string text = awardCatalogue_.get(std::to_string(row), "spaceTime");
    int wait = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), wait);
    // from_chars stops at the first character that is not part of a number, so "30s" would pass as
    // 30. Requiring the end of the text to be reached rejects it.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        Log::get().error("AwardCatalogue row {}: spaceTime '{}' is not a whole number; no cool-down", row,
                         text);
        // A partly read text has already put its leading number into wait, so it has to be
        // cleared.
        wait = 0;
    }
    db_.SaveDBKey(DbKeys::db_AdPointTime, clampToInt(1LL * now() + wait));
}

int UserManager::GetAdNeedTime() const {
    // Falls to 0 and then below it once the wait is over: a saved time of 1030 gives 30 at time
    // 1000 and -20 at 1050.
    return clampToInt(1LL * db_.GetDBKey(DbKeys::db_AdPointTime, 0) - now());
}

// --- Levels ---

void UserManager::SetLevelStarAndScore(int level, int stars, int score) {
    // The level's stars, score, star total, passed level and daily tasks are one result: all of it
    // is saved, or none.
    bool passedFurther = false;
    db_.store().transaction([&] { passedFurther = saveLevelResult(level, stars, score); });
    if (!passedFurther)
        return;
    // Only once the result is saved, so a result taken back leaves the player where the save is.
    iNowPassLevelID = level;
    if (level != iLevelMax && hooks_.newLevelOpens)
        hooks_.newLevelOpens();
}

bool UserManager::saveLevelResult(int level, int stars, int score) {
    const int oldScore = db_.GetDBKey(DbKeys::DB_LevelScore_(level), 0);
    if (oldScore == 0)
        OpenNewLevel = true;

    // Only a strictly better score changes the record; an equal score with more stars leaves both
    // values alone.
    if (score > oldScore) {
        const int oldStars = db_.GetDBKey(DbKeys::DB_LevelStar_(level), 0);
        if (stars > oldStars) {
            // Adds only the gain: going from 1 star to 3 raises the total by 2.
            addTo(DbKeys::DB_AllLevelStar, stars - oldStars);
            challenges_.SetChallenge("start", stars - oldStars);
        }
        // A better score with fewer stars keeps the stars already earned, so the level's stars
        // never drop and the star total stays their sum.
        db_.SaveDBKey(DbKeys::DB_LevelStar_(level), std::max(stars, oldStars));
        db_.SaveDBKey(DbKeys::DB_LevelScore_(level), score);
        if (stars >= 3)
            challenges_.SetChallenge("pass3", 1);
    }

    // The field still holds the old highest level here, because the caller raises it only after
    // the transaction has ended.
    if (level <= iNowPassLevelID)
        return false;
    db_.SaveDBKey(DbKeys::DB_iNowPassLevelID, level);
    challenges_.SetChallenge("pass", 1);
    return true;
}

// Changes nothing, it only tests the record: a score of exactly 100, or one without a star, gives
// false.
bool UserManager::UpdateScore(int level) const {
    return db_.GetDBKey(DbKeys::DB_LevelScore_(level), 0) > 100 &&
           db_.GetDBKey(DbKeys::DB_LevelStar_(level), 0) > 0;
}

} // namespace sl
