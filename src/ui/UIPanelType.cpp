/*
 * Converts panel types to and from their text names through one constant table. The list of values
 * is derived from that table at compile time and both lookups scan it from the front, so a new
 * enumerator needs a row here and a larger array size, and nothing else in these functions
 * changes.
 */
#include "ui/UIPanelType.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sl {

namespace {

// The rows follow the order of the enumerators, which allUIPanelTypes promises its callers. The
// size must equal the number of rows: the numbers 0 to 58 without 23 and 42 make 57. Too many rows
// don't compile, but too few leave value-initialized rows at the end that pair Play with an empty
// name, and parseUIPanelType would then accept an empty text.
constexpr std::array<std::pair<UIPanelType, std::string_view>, 57> kNames{{
    {UIPanelType::Play, "Play"},
    {UIPanelType::Play2, "Play2"},
    {UIPanelType::Play3, "Play3"},
    {UIPanelType::Play4, "Play4"},
    {UIPanelType::Shop, "Shop"},
    {UIPanelType::Setting, "Setting"},
    {UIPanelType::SuperSale, "SuperSale"},
    {UIPanelType::BuyDaojuLb1, "BuyDaojuLb1"},
    {UIPanelType::BuyDaojuLb2, "BuyDaojuLb2"},
    {UIPanelType::LoveSale, "LoveSale"},
    {UIPanelType::Friends, "Friends"},
    {UIPanelType::Sign, "Sign"},
    {UIPanelType::BuyGold, "BuyGold"},
    {UIPanelType::BuyLives, "BuyLives"},
    {UIPanelType::BuySkill, "BuySkill"},
    {UIPanelType::Invite, "Invite"},
    {UIPanelType::FreeDrops, "FreeDrops"},
    {UIPanelType::Win, "Win"},
    {UIPanelType::Lose, "Lose"},
    {UIPanelType::LoseBuyStep, "LoseBuyStep"},
    {UIPanelType::Pause, "Pause"},
    {UIPanelType::Exit, "Exit"},
    {UIPanelType::ReadyGo, "ReadyGo"},
    {UIPanelType::Lottery, "Lottery"},
    {UIPanelType::Challenge, "Challenge"},
    {UIPanelType::Lives, "Lives"},
    {UIPanelType::GoogleVideo, "GoogleVideo"},
    {UIPanelType::Message, "Message"},
    {UIPanelType::RateUs, "RateUs"},
    {UIPanelType::BuyOneHLibao, "BuyOneHLibao"},
    {UIPanelType::BuyCoinCarnal, "BuyCoinCarnal"},
    {UIPanelType::TipWin, "TipWin"},
    {UIPanelType::ReadyWin, "ReadyWin"},
    {UIPanelType::SaleChina, "SaleChina"},
    {UIPanelType::WinChina, "WinChina"},
    {UIPanelType::FreeDropsChina, "FreeDropsChina"},
    {UIPanelType::SignChina, "SignChina"},
    {UIPanelType::Login, "Login"},
    {UIPanelType::BuyChina, "BuyChina"},
    {UIPanelType::BeiBao, "BeiBao"},
    {UIPanelType::BuyLivesChina, "BuyLivesChina"},
    {UIPanelType::LoseChina, "LoseChina"},
    {UIPanelType::VipRewardChina, "VipRewardChina"},
    {UIPanelType::play7, "play7"},
    {UIPanelType::Unlook, "Unlook"},
    {UIPanelType::ReadBuy, "ReadBuy"},
    {UIPanelType::SugerGift, "SugerGift"},
    {UIPanelType::PrivacyPolicy, "PrivacyPolicy"},
    {UIPanelType::TermsOfService, "TermsOfService"},
    {UIPanelType::SelectLanguage, "SelectLanguage"},
    {UIPanelType::AwardCatalogue, "AwardCatalogue"},
    {UIPanelType::Help, "Help"},
    {UIPanelType::Hint, "Hint"},
    {UIPanelType::GameQuit, "GameQuit"},
    {UIPanelType::SpecialAwards, "SpecialAwards"},
    {UIPanelType::Protocol, "Protocol"},
    {UIPanelType::Notice, "Notice"},
}};

// Copies the type out of each row while compiling, so the values keep the table's order and count.
constexpr auto kValues = [] {
    std::array<UIPanelType, kNames.size()> values{};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        values[i] = kNames[i].first;
    return values;
}();

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const UIPanelType> allUIPanelTypes() {
    return kValues;
}

// The result views a string literal, so callers may keep it without copying.
std::string_view toString(UIPanelType type) {
    auto found =
        std::find_if(kNames.begin(), kNames.end(), [type](const auto& e) { return e.first == type; });
    return found == kNames.end() ? std::string_view("?") : found->second;
}

// The comparison is case-sensitive: "play7" is found, "Play7" is not.
std::optional<UIPanelType> parseUIPanelType(std::string_view name) {
    auto found =
        std::find_if(kNames.begin(), kNames.end(), [name](const auto& e) { return e.second == name; });
    if (found == kNames.end())
        return std::nullopt;
    return found->first;
}

} // namespace sl
