/*
 * Settles queued purchases oldest first, reporting each from inside the call that settles it.
 */
#include "platform/headless/ScriptedPurchases.h"

namespace sl {

std::string ScriptedPurchases::localisedPrice(const std::string& product) const {
    return "$ " + product;
}

bool ScriptedPurchases::complete() {
    if (pending_.empty())
        return false;
    // Copied and removed before the report, so a listener that calls buy() or complete() meanwhile
    // finds this request already gone.
    const Request request = pending_.front();
    pending_.erase(pending_.begin());
    reportCompleted(request.product, request.order);
    return true;
}

bool ScriptedPurchases::fail(const std::string& reason) {
    if (pending_.empty())
        return false;
    const Request request = pending_.front();
    pending_.erase(pending_.begin());
    reportFailed(request.product, request.order, reason);
    return true;
}

} // namespace sl
