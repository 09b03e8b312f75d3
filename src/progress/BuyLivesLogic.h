#pragma once

#include <string>
#include <string_view>

namespace sl {

class DbKeyStore;
class DeviceClock;
class UserManager;

// The rules of the lives panel (panel type BuyLives): a full refill for a fixed price in gold, the trip
// to the gold shop when gold is short, and the refusals when lives are full or infinite. BuyLivesPanel
// shows what these answers say and does the opening and closing.
class BuyLivesLogic final {
  public:
    static constexpr std::string_view kInfiniteToast = "Infinite strength";
    static constexpr std::string_view kFullToast = "Your strength is full";

    struct Opening {
        std::string lives;        // "<lives>/5"
        bool closeAtOnce = false; // infinite lives run: the panel only shows the toast
        std::string toast;        // empty when none
    };

    enum class Refill {
        Refilled,    // paid and filled: close with the closing animation
        OpenShop,    // too little gold: the gold shop (panel type BuyGold) opens on top
        AlreadyFull, // nothing to buy: show the toast and close
    };
    struct RefillResult {
        Refill outcome;
        std::string toast; // empty when none
    };

    BuyLivesLogic(UserManager& user, DbKeyStore& db, const DeviceClock& clock);
    BuyLivesLogic(const BuyLivesLogic&) = delete;
    BuyLivesLogic& operator=(const BuyLivesLogic&) = delete;

    Opening InitUI();
    // The lives label: the count as it stands, above 5 too ("7/5").
    std::string LoadStar() const;
    // The refill button.
    RefillResult OnRetryt_BUtton();
    // The panel is on top again after the shop it opened has closed: it closes itself.
    static constexpr bool closesWhenUncovered() { return true; }

  private:
    UserManager& user_;
    DbKeyStore& db_;
    const DeviceClock& clock_;
};

} // namespace sl
