#pragma once

#include <string>
#include <string_view>

// Every key of the player's settings store, in one place. Plain keys are constants; keys that carry
// a level, a day stamp ("yyyyMMdd"), a slot or a booster number are built by the functions below.
// "int" keys read 0 and "string" keys "" when absent unless noted.
namespace sl::DbKeys {

namespace detail {
inline std::string join(std::string_view prefix, std::string_view suffix) {
    std::string key(prefix);
    key += suffix;
    return key;
}
inline std::string join(std::string_view prefix, int number) {
    return join(prefix, std::to_string(number));
}
} // namespace detail

// --- Inventory and lives ---
inline constexpr std::string_view db_gold = "db_gold";
inline constexpr std::string_view skill_spoon = "skill_spoon";
inline constexpr std::string_view skill_dropper = "skill_dropper";
inline constexpr std::string_view skill_brush = "skill_brush";
inline constexpr std::string_view skill_xipai = "skill_xipai";
inline constexpr std::string_view skill_cream = "skill_cream";
inline constexpr std::string_view skill_play1 = "skill_play1";
inline constexpr std::string_view skill_play2 = "skill_play2";
inline constexpr std::string_view skill_play3 = "skill_play3";
// One-life and five-lives items in the backpack.
inline constexpr std::string_view Love1 = "Love1";
inline constexpr std::string_view Love5 = "Love5";
// Lives as last computed (0 … 5, more after rewards).
inline constexpr std::string_view DB_LoveCount = "DB_LoveCount";
// Timestamp at which lives are full again; 0 when full.
inline constexpr std::string_view DB_FullLoveTime = "DB_FullLoveTime";
// Timestamp at which infinite lives end; 0 when none.
inline constexpr std::string_view DB_LoveInfinite = "DB_LoveInfinite";
// Comma-separated expiry timestamps of time-limited boosters, per booster number.
inline std::string DB_Skill_Count_Time_(int boosterNumber) {
    return detail::join("DB_Skill_Count_Time_", boosterNumber);
}

// --- Level progress ---
inline constexpr std::string_view DB_iNowPassLevelID = "DB_iNowPassLevelID";
inline std::string DB_LevelStar_(int level) {
    return detail::join("DB_LevelStar_", level);
}
inline std::string DB_LevelScore_(int level) {
    return detail::join("DB_LevelScore_", level);
}
inline constexpr std::string_view DB_AllLevelStar = "DB_AllLevelStar";
inline constexpr std::string_view DB_LevelStar_AllCount = "DB_LevelStar_AllCount";
// 1 = booster still locked, 0 = unlocked; k is the unlock flag of the booster table.
inline std::string DB_SkillOpen_(int k) {
    return detail::join("DB_SkillOpen_", k);
}
inline constexpr std::string_view DB_Level_Type = "DB_Level_Type";
inline constexpr std::string_view DB_Level_10_Type = "DB_Level_10_Type";
inline std::string FB_LevelLose(int level) {
    return detail::join("FB_LevelLose", level);
}
inline constexpr std::string_view FB_isreplay = "FB_isreplay";
// Statistic: plain candies collected for goals.
inline constexpr std::string_view DB_NowPsscandy = "DB_NowPsscandy";
// Daily statistics, per day stamp.
inline std::string FB_levelnum(std::string_view day) {
    return detail::join("FB_levelnum", day);
}
inline std::string FB_successnum(std::string_view day) {
    return detail::join("FB_successnum", day);
}
inline std::string FB_failnum(std::string_view day) {
    return detail::join("FB_failnum", day);
}
inline std::string FB_inadsnum(std::string_view day) {
    return detail::join("FB_inadsnum", day);
}
// Rewarded videos that granted their reward that day.
inline std::string FB_videonum(std::string_view day) {
    return detail::join("FB_videonum", day);
}
// string, "normal"
inline constexpr std::string_view FB_Leveltype = "FB_Leveltype";

// --- First run, settings, start-up ---
inline constexpr std::string_view DB_FirstLogin = "DB_FirstLogin";
inline constexpr std::string_view DB_FirstLogin1 = "DB_FirstLogin1";
// string: day stamp of the first start
inline constexpr std::string_view DB_FirstLoginTime = "DB_FirstLoginTime";
inline constexpr std::string_view DB_FirstLoginGetNowTime = "DB_FirstLoginGetNowTime";
// string: day stamp of the last pause
inline constexpr std::string_view DB_PlayGame = "DB_PlayGame";
// string: chosen language name
inline constexpr std::string_view DB_language = "DB_language";
// 0 = on, 1 = off
inline constexpr std::string_view MusicSwitch = "MusicSwitch";
inline constexpr std::string_view SoundSwitch = "SoundSwitch";
inline constexpr std::string_view DB_PushSetting = "DB_PushSetting";
inline constexpr std::string_view DB_Google_Score = "DB_Google_Score";
// string: game-services player id
inline constexpr std::string_view DB_GoogleID = "DB_GoogleID";
inline constexpr std::string_view houtaiPause = "houtaiPause";
inline constexpr std::string_view DB_in_map_openSale = "DB_in_map_openSale";
inline constexpr std::string_view iPowerTimeDKey = "iPowerTimeDKey";
inline std::string DB_UpCheck(std::string_view day) {
    return detail::join("DB_UpCheck", day);
}
inline std::string DB_sGoogleLibaoTime(std::string_view day) {
    return detail::join("DB_sGoogleLibaoTime", day);
}
inline std::string DB_MapCount_(int n) {
    return detail::join("DB_MapCount_", n);
}

// --- Daily sign-in ---
inline std::string DB_GGQianDaoBooL(std::string_view day) {
    return detail::join("DB_GGQianDaoBooL", day);
}
inline constexpr std::string_view DB_GGQianDaoCount = "DB_GGQianDaoCount";
inline std::string DB_Sgin_(std::string_view day) {
    return detail::join("DB_Sgin_", day);
}
// The latest day stamp a sign-in was claimed on: a clock turned back to an earlier day counts as that
// day, so it cannot claim again.
inline constexpr std::string_view DB_GGQianDaoLastDay = "DB_GGQianDaoLastDay";

// --- Lottery ---
inline constexpr std::string_view DB_Lottey_NextTime = "DB_Lottey_NextTime";
inline constexpr std::string_view DB_Lottey_ChargesPaid = "DB_Lottey_ChargesPaid";
inline std::string DB_Lottey_DayNumber(std::string_view day) {
    return detail::join("DB_Lottey_DayNumber", day);
}
inline std::string DB_ZhuanpanClickCount(std::string_view suffix) {
    return detail::join("DB_ZhuanpanClickCount", suffix);
}
inline std::string DB_ZhuanpansResultList(std::string_view suffix) {
    return detail::join("DB_ZhuanpansResultList", suffix);
}
inline std::string DB_ZhuanpanOldData(std::string_view suffix) {
    return detail::join("DB_ZhuanpanOldData", suffix);
}
inline constexpr std::string_view LotteryWatchAds = "LotteryWatchAds";
inline constexpr std::string_view DB_LvyeZhuanpan = "DB_LvyeZhuanpan";
// The latest day stamp the wheel was spun on: a clock turned back to an earlier day keeps that day's
// wheel and counts.
inline constexpr std::string_view DB_Lottey_LastDay = "DB_Lottey_LastDay";

// --- Shop and purchases ---
inline constexpr std::string_view db_ADFree = "db_ADFree";
inline constexpr std::string_view db_BuyOneUp = "db_BuyOneUp";
inline constexpr std::string_view db_ADHGFree = "db_ADHGFree";
inline constexpr std::string_view DB_PayLastTime = "DB_PayLastTime";
inline constexpr std::string_view DB_BuyInit = "DB_BuyInit";
inline std::string DB_BuyInitlist(int slot) {
    return detail::join("DB_BuyInitlist", slot);
}
inline constexpr std::string_view DB_CNGBCount = "DB_CNGBCount";
// 1 once lives were refilled with gold that day.
inline std::string DB_FirstBuyPower(std::string_view day) {
    return detail::join("DB_FirstBuyPower", day);
}
inline constexpr std::string_view DB_BuyMoenyLast = "DB_BuyMoenyLast";
// Purchases the game started, by their one-time order id: "open:" + product until the store answers,
// then "granted:" or "failed:" + product. A completion is granted only for an open order.
inline std::string DB_PayOrder_(std::string_view order) {
    return detail::join("DB_PayOrder_", order);
}
// The number of the last order id handed out.
inline constexpr std::string_view DB_PayOrderSeq = "DB_PayOrderSeq";

// --- Advertisements ---
inline constexpr std::string_view db_AdPointTime = "db_AdPointTime";
inline constexpr std::string_view db_AwardCatalogueNumber = "db_AwardCatalogueNumber";
inline constexpr std::string_view DB_PayWinInterstitialLastTime = "DB_PayWinInterstitialLastTime";
inline constexpr std::string_view DB_ReteryTime = "DB_ReteryTime";
inline std::string DB_GoogleRewardFreeeBtn(int level) {
    return detail::join("DB_GoogleRewardFreeeBtn", level);
}
inline std::string DB_GoogleRewardGBForWin(int level, int stars) {
    return detail::join("DB_GoogleRewardGBForWin", level) + "Start_" + std::to_string(stars);
}

// --- Daily tasks ---
inline constexpr std::string_view DB_ChallengeOpen = "DB_ChallengeOpen";
// Task id in slot 1 … 3; 0 = empty.
inline std::string DB_ChallengeID(int slot) {
    return detail::join("DB_ChallengeID", slot);
}
inline std::string DB_OpenToDayUI(std::string_view day) {
    return detail::join("DB_OpenToDayUI", day);
}
inline std::string DB_ChallengeRes(std::string_view day) {
    return detail::join("DB_ChallengeRes", day);
}
// The latest day the tasks were used on: a clock turned back counts on it, so the day's new task
// and replacement come once.
inline constexpr std::string_view DB_ChallengeLastDay = "DB_ChallengeLastDay";
inline std::string DB_OpenChallengeUI(std::string_view day) {
    return detail::join("DB_OpenChallengeUI", day);
}
// Progress of a task: <task id> + "Challenge" + <titlekey>.
inline std::string ChallengeCounter(int taskId, std::string_view titlekey) {
    return std::to_string(taskId) + "Challenge" + std::string(titlekey);
}

} // namespace sl::DbKeys
