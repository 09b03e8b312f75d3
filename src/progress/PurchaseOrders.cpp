/*
 * Keeps one text per order in the save, made of a state prefix and the product, for example
 * "open:" followed by the product key. Open writes it and hands out the id, StateOf compares the
 * whole text, and the two Mark methods overwrite it. They do not check the earlier state, so
 * callers ask for it first.
 */
#include "progress/PurchaseOrders.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"

#include <cstdio>
#include <random>

namespace sl {

namespace {

constexpr std::string_view kOpen = "open:";
constexpr std::string_view kGranted = "granted:";
constexpr std::string_view kFailed = "failed:";

// A part nobody can count on: the order numbers alone could be guessed from the save's history.
std::string unguessable() {
    std::random_device device;
    // Two numbers of eight hex digits each, padded with zeros, and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

} // namespace

std::string PurchaseOrders::Open(const std::string& product) {
    std::string order;
    // The counter and the record are one write, so a number is not used up without its order being
    // stored.
    db_.store().transaction([&] {
        const int number = db_.AddDBKey(DbKeys::DB_PayOrderSeq, 1);
        order = std::to_string(number) + "-" + unguessable();
        db_.SaveDBKey(DbKeys::DB_PayOrder_(order), std::string(kOpen) + product);
    });
    return order;
}

PurchaseOrders::State PurchaseOrders::StateOf(const std::string& order, const std::string& product) const {
    if (order.empty())
        return State::Unknown;
    const std::string stored = db_.GetDBKey(DbKeys::DB_PayOrder_(order), "");
    if (stored == std::string(kOpen) + product)
        return State::Open;
    if (stored == std::string(kGranted) + product)
        return State::Granted;
    if (stored == std::string(kFailed) + product)
        return State::Failed;
    // No record, or a record for another product.
    return State::Unknown;
}

void PurchaseOrders::MarkGranted(const std::string& order, const std::string& product) {
    db_.SaveDBKey(DbKeys::DB_PayOrder_(order), std::string(kGranted) + product);
}

void PurchaseOrders::MarkFailed(const std::string& order, const std::string& product) {
    db_.SaveDBKey(DbKeys::DB_PayOrder_(order), std::string(kFailed) + product);
}

} // namespace sl
