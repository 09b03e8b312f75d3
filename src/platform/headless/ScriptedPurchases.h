#pragma once

#include "platform/PurchaseService.h"

#include <string>
#include <vector>

namespace sl {

// Purchases for tests: each buy() is queued, and the test settles it with complete() or fail(),
// which reports on the spot, as the real service would on a later frame. report() sends a completion
// the service never started, as a forged or repeated message would.
class ScriptedPurchases final : public PurchaseService {
  public:
    struct Request {
        std::string product;
        std::string order;
    };

    void buy(const std::string& product, const std::string& order) override {
        pending_.push_back({product, order});
    }
    std::string localisedPrice(const std::string& product) const override;
    void requestPrices() override { ++priceRequests_; }

    const std::vector<Request>& pending() const { return pending_; }
    // Settles the oldest pending purchase; false when none is pending.
    bool complete();
    bool fail(const std::string& reason);
    void report(const std::string& product, const std::string& order) { reportCompleted(product, order); }
    void deliverPrices(const std::string& message) { reportPrices(message); }
    int priceRequests() const { return priceRequests_; }

  private:
    std::vector<Request> pending_;
    int priceRequests_ = 0;
};

} // namespace sl
