/*
 * Settles purchases first in, first out: complete() and fail() take a copy of the front entry and
 * erase it before reporting, so a buy() made from inside the report joins the queue and is not the
 * one removed.
 */
#include "platform/headless/ScriptedPurchases.h"

namespace sl {

std::string ScriptedPurchases::localisedPrice(const std::string& product) const {
    return "$ " + product;
}

bool ScriptedPurchases::complete() {
    if (pending_.empty())
        return false;
    auto product = pending_.front();
    pending_.erase(pending_.begin());
    reportCompleted(product);
    return true;
}

bool ScriptedPurchases::fail(const std::string& reason) {
    if (pending_.empty())
        return false;
    auto product = pending_.front();
    pending_.erase(pending_.begin());
    reportFailed(product, reason);
    return true;
}

} // namespace sl
