#pragma once

#include "platform/PurchaseService.h"

#include <string>
#include <vector>

namespace sl {

// Purchases for tests: each buy() is queued, and the test settles it with complete() or fail(),
// which reports on the spot, as the real service would on a later frame.
class ScriptedPurchases final : public PurchaseService {
  public:
    void buy(const std::string& product) override { pending_.push_back(product); }
    std::string localisedPrice(const std::string& product) const override;

    const std::vector<std::string>& pending() const { return pending_; }
    // Settles the oldest pending purchase; false when none is pending.
    bool complete();
    bool fail(const std::string& reason);

  private:
    std::vector<std::string> pending_;
};

} // namespace sl
