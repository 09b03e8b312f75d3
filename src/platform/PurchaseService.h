#pragma once

#include <functional>
#include <string>

namespace sl {

// The in-app purchase service. The game names each purchase by the product and a one-time order id
// of its own; results arrive later, on the game thread, through the handlers, carrying both back.
// Prices come as one message of "store id#price text" entries joined by "|".
class PurchaseService {
  public:
    using Completed = std::function<void(const std::string& product, const std::string& order)>;
    using Failed =
        std::function<void(const std::string& product, const std::string& order, const std::string& reason)>;
    using Prices = std::function<void(const std::string& message)>;

    virtual ~PurchaseService() = default;

    virtual void buy(const std::string& product, const std::string& order) = 0;
    // The price as the store shows it to this player, or empty when unknown.
    virtual std::string localisedPrice(const std::string& product) const = 0;
    // Asks for the price list; it arrives through the prices handler (perhaps never).
    virtual void requestPrices() {}

    void onCompleted(Completed handler) { completed_ = std::move(handler); }
    void onFailed(Failed handler) { failed_ = std::move(handler); }
    void onPrices(Prices handler) { prices_ = std::move(handler); }

  protected:
    void reportCompleted(const std::string& product, const std::string& order) {
        if (completed_)
            completed_(product, order);
    }
    void reportFailed(const std::string& product, const std::string& order, const std::string& reason) {
        if (failed_)
            failed_(product, order, reason);
    }
    void reportPrices(const std::string& message) {
        if (prices_)
            prices_(message);
    }

  private:
    Completed completed_;
    Failed failed_;
    Prices prices_;
};

} // namespace sl
