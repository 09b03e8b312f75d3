/*
 * Numbers the screens that the manager opens and closes by type, and declares the lookup of their
 * names. Each enumerator has a matching row in the table behind toString, so a new one needs a row
 * there too, or its name comes out as "?".
 */
#pragma once

#include <string_view>

namespace sl {

// The full screens and overlays of the screen manager (20 and 21 are unused).
enum class EnumUIType {
    // Below zero, so a zero-initialised value is TestOne, not None.
    None = -1,
    TestOne = 0,
    TestTwo = 1,
    MainSceneUI = 2,
    GameSceneUI = 3,
    LoadingbyIn = 4,
    LoadingbyOut = 5,
    PlayUI = 6,
    LoveSaleUI = 7,
    SuperSaleUI = 8,
    SignUI = 9,
    SignChinaUI = 10,
    FriendsUI = 11,
    InviteUI = 12,
    SendLivesUI = 13,
    SettingUI = 14,
    PauseUI = 15,
    ExitUI = 16,
    UnlookUI = 17,
    LoadFail = 18,
    UpdateTipUI = 19,
    // Numbering resumes at 22 after UpdateTipUI's 19; a cast from 20 or 21 matches no enumerator,
    // and toString gives "?".
    ChallengeUI = 22,
    LoseBuyStepUI = 23,
    LoseUI = 24,
    BeiBaoUI = 25,
    BuyLivesChinaUI = 26,
    BuyChinaUI = 27,
    SaleChinaUI = 28,
    LotteryUI = 29,
    BuyGoldUI = 30,
    RateUsUI = 31,
    FreeDropsUI = 32,
    FreeDropsChinaUI = 33,
    GoogleVideoUI = 34,
    VipReward1UI = 35,
    VipReward2UI = 36,
    VipRewardChinaUI = 37,
    BuyLivesUI = 38,
    WinUI = 39,
    GamePanelUI = 40,
    ReadyGoUI = 41,
    ReadBuy = 42,
    ReadyWinUI = 43,
    TipWinUI = 44,
    BuySkillUI = 45,
    LoadingSceneUI = 46,
    LivesUI = 47,
    AskLivesUI = 48,
    MessageUI = 49,
    BuySaleUI = 50,
    BuyDaojuLbUI1 = 51,
    BuyDaojuLbUI2 = 52,
    FaceBookJoinUI = 53,
    BuyGoldSaleUI = 54,
    GoodRepuationUI = 55,
    BuyGoldActivityUI = 56,
};

// The enumerator's name ("GamePanelUI"); "?" for a value outside the enumeration.
std::string_view toString(EnumUIType type);

} // namespace sl
