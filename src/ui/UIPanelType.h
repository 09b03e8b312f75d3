#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sl {

// Every dialog of the panel stack. The numbers are the game's own (23 and 42 are unused); the panel
// list names types by these enumerator names.
enum class UIPanelType {
    Play = 0,
    Play2 = 1,
    Play3 = 2,
    Play4 = 3,
    Shop = 4,
    Setting = 5,
    SuperSale = 6,
    BuyDaojuLb1 = 7,
    BuyDaojuLb2 = 8,
    LoveSale = 9,
    Friends = 10,
    Sign = 11,
    BuyGold = 12,
    BuyLives = 13,
    BuySkill = 14,
    Invite = 15,
    FreeDrops = 16,
    Win = 17,
    Lose = 18,
    LoseBuyStep = 19,
    Pause = 20,
    Exit = 21,
    ReadyGo = 22,
    Lottery = 24,
    Challenge = 25,
    Lives = 26,
    GoogleVideo = 27,
    Message = 28,
    RateUs = 29,
    BuyOneHLibao = 30,
    BuyCoinCarnal = 31,
    TipWin = 32,
    ReadyWin = 33,
    SaleChina = 34,
    WinChina = 35,
    FreeDropsChina = 36,
    SignChina = 37,
    Login = 38,
    BuyChina = 39,
    BeiBao = 40,
    BuyLivesChina = 41,
    LoseChina = 43,
    VipRewardChina = 44,
    play7 = 45,
    Unlook = 46,
    ReadBuy = 47,
    SugerGift = 48,
    PrivacyPolicy = 49,
    TermsOfService = 50,
    SelectLanguage = 51,
    AwardCatalogue = 52,
    Help = 53,
    Hint = 54,
    GameQuit = 55,
    SpecialAwards = 56,
    Protocol = 57,
    Notice = 58,
};

// All values in declaration order.
std::span<const UIPanelType> allUIPanelTypes();
// The enumerator's name ("Pause"); "?" for a value outside the enumeration.
std::string_view toString(UIPanelType type);
// The value of an enumerator name, spelled exactly; nothing for any other text.
std::optional<UIPanelType> parseUIPanelType(std::string_view name);

} // namespace sl
