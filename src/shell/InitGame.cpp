#include "shell/InitGame.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "progress/ChallengeRules.h"
#include "progress/LivesRules.h"
#include "progress/StartupState.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/RunFlags.h"

#include <charconv>

namespace sl {

namespace {

// A day stamp as the number it spells; nothing for text that is not a whole "yyyyMMdd" number.
std::optional<int> dayNumber(const std::string& stamp) {
    int value = 0;
    const char* end = stamp.data() + stamp.size();
    auto [at, error] = std::from_chars(stamp.data(), end, value);
    if (stamp.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

InitGame::InitGame(Game& game) : sTime(game.deviceClock().dayStamp()), game_(game) {
    if (!Action)
        Action = this;
}

InitGame::~InitGame() {
    if (Action == this)
        Action = nullptr;
}

void InitGame::Init() {
    DataManager& data = game_.data();
    DbKeyStore& db = data.DB();
    const DeviceClock& clock = game_.deviceClock();
    UserManager& user = game_.user();
    RunFlags& flags = game_.flags();

    // 1. The lives rules (the refill time lives with the lives clock).
    user.iCutLove = LivesRules::iCutLove;
    flags.iLoveMaxAll = LivesRules::iLoveMaxAll;

    // 2. The outside time; no rule uses the answer.
    if (game_.services().time)
        game_.services().time->request([](std::optional<std::int64_t>) {});

    // 3. The level-file variants.
    db.SaveDBKey(DbKeys::DB_Level_10_Type, 2);
    db.SaveDBKey(DbKeys::DB_Level_Type, 2);
    db.SaveDBKey(DbKeys::FB_Leveltype, "normal");

    // 4, 5. The time of the first start and the first-run grants.
    iDB_FirstLogin = StartupState::FirstRunGrants(db, clock);

    // 6. The map's sale stays closed and today's sign-in may be offered.
    db.SaveDBKey(DbKeys::DB_in_map_openSale, 0);
    flags.IsSignTan = true;

    // 7. Booster unlocks from progress.
    user.LoadFromStore();
    initOpenSkill();

    // 8. Once a day.
    const std::string today = sTime;
    if (db.GetDBKey(DbKeys::DB_UpCheck(today), 0) == 0)
        db.SaveDBKey(DbKeys::DB_UpCheck(today), 1);

    // 9. Days since the app last went to the background.
    const std::string lastPause = db.GetDBKey(DbKeys::DB_PlayGame, std::string_view(today));
    const std::optional<int> todayNumber = dayNumber(today);
    std::optional<int> pauseNumber = dayNumber(lastPause);
    if (!pauseNumber) {
        // A save edited by hand: count the last pause as today rather than stop the start.
        Log::get().warn("\"DB_PlayGame\" holds \"{}\", which is no day stamp; taken as today", lastPause);
        pauseNumber = todayNumber;
    }
    flags.lastLoginTime = todayNumber && pauseNumber ? *todayNumber - *pauseNumber : 0;

    // 10. The first time of today's gift offer.
    if (db.GetDBKey(DbKeys::DB_sGoogleLibaoTime(today), 0) == 0)
        db.SaveDBKey(DbKeys::DB_sGoogleLibaoTime(today), static_cast<int>(clock.now()));

    // 11. Daily tasks.
    CheckChallengeOpen();
}

void InitGame::initOpenSkill() {
    UserManager& user = game_.user();
    user.iNowPassLevelID = game_.data().GetDBKey(DbKeys::DB_iNowPassLevelID, 0);
    StartupState::initOpenSkill(game_.data().DB(), user.iNowPassLevelID);
}

void InitGame::CheckChallengeOpen() {
    DataManager& data = game_.data();
    // Every player has the tasks: the highest passed level is always at least 0.
    if (data.GetDBKey(DbKeys::DB_ChallengeOpen, 0) == 0)
        data.SaveDBKey(DbKeys::DB_ChallengeOpen, 1);
    game_.tasks().AddTodaysTask();
}

bool InitGame::AddChallenge(bool first) {
    return game_.tasks().AddChallenge(first);
}

void InitGame::OnApplicationPause(bool paused) {
    (void)paused; // the same on both sides: the day the app was last left or taken up again
    game_.data().SaveDBKey(DbKeys::DB_PlayGame, std::string_view(sTime));
}

EnumSceneType InitGame::ChooseFirstScene() {
    if (const auto& direct = game_.directLevel()) {
        // On a fresh save this level takes the place of the first launch's level 1.
        game_.data().iSelectNowLv = direct->number;
        UserManager::NowLevel = direct->number;
        game_.flags().launchType = 1;
        return EnumSceneType::GameScene;
    }
    if (iDB_FirstLogin == 0) {
        game_.flags().launchType = 1;
        iDB_FirstLogin = 1;
        return EnumSceneType::GameScene;
    }
    game_.flags().launchType = 2;
    return EnumSceneType::LevelScene;
}

} // namespace sl
