/*
 * Runs one purchase at a time through a confirmation dialog. buy() checks the request, stores its
 * product and order, fills in the texts and shows the dialog; handleInput turns a tap into
 * confirm() or cancel(), which can also be called directly. Both take the dialog down first and
 * then report the outcome with the stored product and order. The dialog's visibility is the state
 * that guards them, so an order gets one answer.
 */
#include "platform/local/LocalPurchaseService.h"

#include "platform/Input.h"
#include "platform/Letterbox.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace sl {

namespace {

constexpr Vec2 kBox{470, 470};
constexpr Vec2 kButton{190, 90};
const Colour kInk{93, 39, 22};

} // namespace

LocalPurchaseService::LocalPurchaseService() : root_(std::make_unique<Node>("PurchaseOverlay")) {
    root_->space = NodeSpace::Canvas;
    dialog_ = &layout_.add(*root_, "Dialog", {}, kScreen, "UI/panel/mask");
    dialog_->visible = false;
    dialog_->sortingOrder = 3;
    Node& box = layout_.add(*dialog_, "Box", {0, 20}, kBox, "UI/panel/frame");
    title_ = &layout_.add(box, "Title", {0, 170}, {400, 60});
    title_->textSize = 38;
    title_->textColour = kInk;
    contents_ = &layout_.add(box, "Contents", {0, 75}, {410, 110});
    contents_->textSize = 28;
    contents_->textColour = kInk;
    price_ = &layout_.add(box, "Price", {0, -15}, {300, 60});
    price_->textSize = 44;
    price_->textColour = kInk;
    note_ = &layout_.add(box, "Note", {0, -80}, {410, 56});
    note_->textSize = 22;
    note_->textColour = kInk;
    // The buttons are 190 wide with centres 105 from the middle: Buy covers x -200 to -10 and
    // Cancel 10 to 200, so a point never hits both.
    buy_ = &layout_.add(box, "Buy", {-105, -165}, kButton, "UI/button/green");
    Node& buyLabel = layout_.add(*buy_, "Label", {}, {160, 60});
    buyLabel.textSize = 36;
    cancel_ = &layout_.add(box, "Cancel", {105, -165}, kButton, "UI/button/red");
    Node& cancelLabel = layout_.add(*cancel_, "Label", {}, {160, 60});
    cancelLabel.textSize = 36;
}

LocalPurchaseService::~LocalPurchaseService() = default;

// The pointer goes into products_, so it holds only until setProducts replaces the list. With two
// products of one name the first is found.
const LocalPurchaseService::Product* LocalPurchaseService::find(const std::string& product) const {
    const auto found =
        std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.name == product; });
    return found == products_.end() ? nullptr : &*found;
}

void LocalPurchaseService::buy(const std::string& product, const std::string& order) {
    // Only the new order fails; the one on the dialog stays open and unchanged.
    if (isAsking()) {
        reportFailed(product, order, "another purchase is being confirmed");
        return;
    }
    if (find(product) == nullptr) {
        reportFailed(product, order, "the store has no such product");
        return;
    }
    product_ = product;
    order_ = order;
    const Offer offer = describe_ ? describe_(product) : Offer{product, {}, {}, "Buy", "Cancel"};
    title_->text = offer.title;
    contents_->text = offer.contents;
    price_->text = localisedPrice(product);
    note_->text = offer.note;
    buy_->findChild("Label")->text = offer.buy;
    cancel_->findChild("Label")->text = offer.cancel;
    // A press made before the dialog came up must not pair with a release on one of its buttons.
    pressed_ = nullptr;
    dialog_->visible = true;
}

std::string LocalPurchaseService::localisedPrice(const std::string& product) const {
    const Product* found = find(product);
    if (found == nullptr)
        return {};
    // With no prefix, a suffix of " $" and a comma as decimal point, "1.99" becomes "1,99 $".
    std::string amount = found->amount;
    std::replace(amount.begin(), amount.end(), '.', style_.decimalPoint);
    return style_.prefix + amount + style_.suffix;
}

void LocalPurchaseService::requestPrices() {
    // One string of id#price entries joined by |, such as "a#$1.99|b#$4.99"; with no products it
    // is reported empty.
    std::string message;
    for (const Product& product : products_) {
        if (!message.empty())
            message += '|';
        message += product.storeId + '#' + localisedPrice(product.name);
    }
    reportPrices(message);
}

// The dialog goes before the result is reported, so whatever the result opens finds the screen free.
void LocalPurchaseService::close() {
    dialog_->visible = false;
    pressed_ = nullptr;
    product_.clear();
    order_.clear();
}

bool LocalPurchaseService::confirm() {
    if (!isAsking())
        return false;
    // Copied because close() clears both members, and a handler of the report may call buy() and
    // fill them anew.
    const std::string product = product_;
    const std::string order = order_;
    close();
    Log::get().info("the local store sold \"{}\" (no money moves)", product);
    reportCompleted(product, order);
    return true;
}

bool LocalPurchaseService::cancel() {
    if (!isAsking())
        return false;
    const std::string product = product_;
    const std::string order = order_;
    close();
    reportFailed(product, order, "the player cancelled");
    return true;
}

bool LocalPurchaseService::handleInput(const Input& input, Vec2 screenSize) {
    if (!isAsking())
        return false;
    if (!input.wasFingerPressed() && !input.wasFingerReleased())
        return true;
    const Vec2 content = Letterbox(kScreen, screenSize).toContent({input.x(), input.y()});
    const Vec2 point{content.x - kScreen.x / 2, kScreen.y / 2 - content.y};
    const Node* under = layout_.hits(*buy_, point) ? buy_ : layout_.hits(*cancel_, point) ? cancel_ : nullptr;
    if (input.wasFingerPressed())
        pressed_ = under;
    if (input.wasFingerReleased()) {
        // Sliding from one button to the other, or off it, answers nothing. When both are null,
        // tapped is null and matches neither button.
        const Node* tapped = pressed_ == under ? under : nullptr;
        pressed_ = nullptr;
        if (tapped == buy_)
            confirm();
        else if (tapped == cancel_)
            cancel();
    }
    return true;
}

} // namespace sl
