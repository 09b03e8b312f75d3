/*
 * Decides what the lives panel should do and returns it as plain values; only a successful refill
 * changes stored data.
 */
#include "progress/BuyLivesLogic.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "progress/LivesRules.h"
#include "progress/UserManager.h"

namespace sl {

BuyLivesLogic::BuyLivesLogic(UserManager& user, DbKeyStore& db, const DeviceClock& clock)
    : user_(user), db_(db), clock_(clock) {}

BuyLivesLogic::Opening BuyLivesLogic::InitUI() {
    Opening opening;
    opening.lives = LoadStar();
    if (user_.getLoveInfinite() > 0) {
        opening.closeAtOnce = true;
        opening.toast = kInfiniteToast;
    }
    return opening;
}

std::string BuyLivesLogic::LoadStar() const {
    return std::to_string(user_.getPower()) + "/" + std::to_string(LivesRules::iLoveMaxAll);
}

BuyLivesLogic::RefillResult BuyLivesLogic::OnRetryt_BUtton() {
    const int lives = user_.getPower();
    // Checked before the gold, so a player with full or infinite lives is never sent to the shop.
    if (lives >= LivesRules::iLoveMaxAll || user_.getLoveInfinite() > 0)
        return {Refill::AlreadyFull, std::string(kFullToast)};
    // The refill is the one place lives are bought, so the balance is checked here, before paying.
    if (!user_.hasGold(LivesRules::RefillPrice))
        return {Refill::OpenShop, {}};
    // The key is built from the day stamp, so the mark belongs to the day of purchase.
    db_.SaveDBKey(DbKeys::DB_FirstBuyPower(clock_.dayStamp()), 1);
    // The price is the same however many are missing: 2 lives buy 3, 4 lives buy 1. The check
    // above keeps the amount positive.
    user_.buyPower(LivesRules::RefillPrice, LivesRules::iLoveMaxAll - lives);
    return {Refill::Refilled, {}};
}

} // namespace sl
