#pragma once

#include <functional>
#include <string>

namespace sl {

// The in-app purchase service. Results arrive later, on the game thread, through the handlers.
class PurchaseService {
  public:
    using Completed = std::function<void(const std::string& product)>;
    using Failed = std::function<void(const std::string& product, const std::string& reason)>;

    virtual ~PurchaseService() = default;

    virtual void buy(const std::string& product) = 0;
    // The price as the store shows it to this player, or empty when unknown.
    virtual std::string localisedPrice(const std::string& product) const = 0;

    void onCompleted(Completed handler) { completed_ = std::move(handler); }
    void onFailed(Failed handler) { failed_ = std::move(handler); }

  protected:
    void reportCompleted(const std::string& product) {
        if (completed_)
            completed_(product);
    }
    void reportFailed(const std::string& product, const std::string& reason) {
        if (failed_)
            failed_(product, reason);
    }

  private:
    Completed completed_;
    Failed failed_;
};

} // namespace sl
