#pragma once

#include <string>

namespace sl {

class DbKeyStore;

// The purchases the game itself started, each under a one-time order id kept in the save, so that a
// completion is granted once, only for an order still open, and never for an id the game did not hand
// out (a forged message), one already granted (a repeated one) or one that failed (a late one).
class PurchaseOrders final {
  public:
    enum class State { Unknown, Open, Granted, Failed };

    explicit PurchaseOrders(DbKeyStore& db) : db_(db) {}

    // A new order for a product, stored open; its id is never handed out again.
    std::string Open(const std::string& product);
    State StateOf(const std::string& order, const std::string& product) const;
    bool IsOpen(const std::string& order, const std::string& product) const {
        return StateOf(order, product) == State::Open;
    }
    void MarkGranted(const std::string& order, const std::string& product);
    void MarkFailed(const std::string& order, const std::string& product);

  private:
    DbKeyStore& db_;
};

} // namespace sl
