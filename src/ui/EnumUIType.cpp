/*
 * Turns a screen type into its name by searching a fixed table of pairs. The table is built at
 * compile time and is not changed afterwards, so lookups share no mutable state. A type without a
 * row comes back as "?" instead of failing.
 */
#include "ui/EnumUIType.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sl {

namespace {

// The size has to be kept in step with the rows by hand. One row too many does not compile, but
// one too few does: the spare entry is filled with value 0 and an empty name. That entry equals
// TestOne, whose real row comes earlier and is found first.
constexpr std::array<std::pair<EnumUIType, std::string_view>, 56> kNames{{
    {EnumUIType::None, "None"},
    {EnumUIType::TestOne, "TestOne"},
    {EnumUIType::TestTwo, "TestTwo"},
    {EnumUIType::MainSceneUI, "MainSceneUI"},
    {EnumUIType::GameSceneUI, "GameSceneUI"},
    {EnumUIType::LoadingbyIn, "LoadingbyIn"},
    {EnumUIType::LoadingbyOut, "LoadingbyOut"},
    {EnumUIType::PlayUI, "PlayUI"},
    {EnumUIType::LoveSaleUI, "LoveSaleUI"},
    {EnumUIType::SuperSaleUI, "SuperSaleUI"},
    {EnumUIType::SignUI, "SignUI"},
    {EnumUIType::SignChinaUI, "SignChinaUI"},
    {EnumUIType::FriendsUI, "FriendsUI"},
    {EnumUIType::InviteUI, "InviteUI"},
    {EnumUIType::SendLivesUI, "SendLivesUI"},
    {EnumUIType::SettingUI, "SettingUI"},
    {EnumUIType::PauseUI, "PauseUI"},
    {EnumUIType::ExitUI, "ExitUI"},
    {EnumUIType::UnlookUI, "UnlookUI"},
    {EnumUIType::LoadFail, "LoadFail"},
    {EnumUIType::UpdateTipUI, "UpdateTipUI"},
    {EnumUIType::ChallengeUI, "ChallengeUI"},
    {EnumUIType::LoseBuyStepUI, "LoseBuyStepUI"},
    {EnumUIType::LoseUI, "LoseUI"},
    {EnumUIType::BeiBaoUI, "BeiBaoUI"},
    {EnumUIType::BuyLivesChinaUI, "BuyLivesChinaUI"},
    {EnumUIType::BuyChinaUI, "BuyChinaUI"},
    {EnumUIType::SaleChinaUI, "SaleChinaUI"},
    {EnumUIType::LotteryUI, "LotteryUI"},
    {EnumUIType::BuyGoldUI, "BuyGoldUI"},
    {EnumUIType::RateUsUI, "RateUsUI"},
    {EnumUIType::FreeDropsUI, "FreeDropsUI"},
    {EnumUIType::FreeDropsChinaUI, "FreeDropsChinaUI"},
    {EnumUIType::GoogleVideoUI, "GoogleVideoUI"},
    {EnumUIType::VipReward1UI, "VipReward1UI"},
    {EnumUIType::VipReward2UI, "VipReward2UI"},
    {EnumUIType::VipRewardChinaUI, "VipRewardChinaUI"},
    {EnumUIType::BuyLivesUI, "BuyLivesUI"},
    {EnumUIType::WinUI, "WinUI"},
    {EnumUIType::GamePanelUI, "GamePanelUI"},
    {EnumUIType::ReadyGoUI, "ReadyGoUI"},
    {EnumUIType::ReadBuy, "ReadBuy"},
    {EnumUIType::ReadyWinUI, "ReadyWinUI"},
    {EnumUIType::TipWinUI, "TipWinUI"},
    {EnumUIType::BuySkillUI, "BuySkillUI"},
    {EnumUIType::LoadingSceneUI, "LoadingSceneUI"},
    {EnumUIType::LivesUI, "LivesUI"},
    {EnumUIType::AskLivesUI, "AskLivesUI"},
    {EnumUIType::MessageUI, "MessageUI"},
    {EnumUIType::BuySaleUI, "BuySaleUI"},
    {EnumUIType::BuyDaojuLbUI1, "BuyDaojuLbUI1"},
    {EnumUIType::BuyDaojuLbUI2, "BuyDaojuLbUI2"},
    {EnumUIType::FaceBookJoinUI, "FaceBookJoinUI"},
    {EnumUIType::BuyGoldSaleUI, "BuyGoldSaleUI"},
    {EnumUIType::GoodRepuationUI, "GoodRepuationUI"},
    {EnumUIType::BuyGoldActivityUI, "BuyGoldActivityUI"},
}};

} // namespace

// Searches by value because a value is not a position in the table: None is -1 and sits at index
// 0, PlayUI is 6 at index 7, and after the gap ChallengeUI is 22 at index 21. The returned view
// points at a string literal, so it stays valid for the whole run and callers need not copy it.
std::string_view toString(EnumUIType type) {
    auto found =
        std::find_if(kNames.begin(), kNames.end(), [type](const auto& e) { return e.first == type; });
    return found == kNames.end() ? std::string_view("?") : found->second;
}

} // namespace sl
