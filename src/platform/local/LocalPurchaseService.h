#pragma once

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/PurchaseService.h"
#include "platform/local/OverlayLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace sl {

class Input;

// The purchase service of a build without a store: a local store where no money moves. Buying asks
// the player on a confirmation dialog (the product, what it holds and its price, with Buy and Cancel);
// Buy completes the purchase and Cancel fails it. The window draws overlay() above everything and
// feeds the finger to handleInput while isAsking(); headless runs answer with confirm() or cancel().
class LocalPurchaseService final : public PurchaseService {
  public:
    struct Product {
        std::string name;    // the game's product key ("gold199")
        std::string storeId; // the id the price list names it by
        std::string amount;  // the price in dollars and cents, "1.99"
    };
    // How prices are written for the player: "$1.99", "1,99 $".
    struct PriceStyle {
        std::string prefix = "$";
        std::string suffix;
        char decimalPoint = '.';
    };
    // The dialog's texts for one product, in the player's language.
    struct Offer {
        std::string title;
        std::string contents;
        std::string note;
        std::string buy;
        std::string cancel;
    };
    using Describe = std::function<Offer(const std::string& product)>;

    static constexpr Vec2 kScreen{540, 960};

    LocalPurchaseService();
    ~LocalPurchaseService() override;
    LocalPurchaseService(const LocalPurchaseService&) = delete;
    LocalPurchaseService& operator=(const LocalPurchaseService&) = delete;

    void setProducts(std::vector<Product> products) { products_ = std::move(products); }
    void setPriceStyle(PriceStyle style) { style_ = std::move(style); }
    void setDescribe(Describe describe) { describe_ = std::move(describe); }

    void buy(const std::string& product, const std::string& order) override;
    std::string localisedPrice(const std::string& product) const override;
    // Delivers the price list at once.
    void requestPrices() override;

    bool isAsking() const { return dialog_->visible; }
    // The product and order on the dialog; empty when none.
    const std::string& askingProduct() const { return product_; }
    const std::string& askingOrder() const { return order_; }
    // The player's answers: false when no dialog is up.
    bool confirm();
    bool cancel();

    // "PurchaseOverlay" with its "Dialog": "Box" holding "Title", "Contents", "Price", "Note", and
    // the "Buy" and "Cancel" buttons, each with its "Label".
    Node& overlay() const { return *root_; }
    Vec2 sizeOf(const Node& node) const { return layout_.sizeOf(node); }
    // This frame's finger in window pixels: a press and release on Buy or Cancel answers. True while
    // the dialog is up, so the game must not read this finger.
    bool handleInput(const Input& input, Vec2 screenSize);

  private:
    const Product* find(const std::string& product) const;
    void close();

    std::vector<Product> products_;
    PriceStyle style_;
    Describe describe_;
    std::unique_ptr<Node> root_;
    Node* dialog_ = nullptr;
    Node* title_ = nullptr;
    Node* contents_ = nullptr;
    Node* price_ = nullptr;
    Node* note_ = nullptr;
    Node* buy_ = nullptr;
    Node* cancel_ = nullptr;
    OverlayLayout layout_;
    std::string product_;
    std::string order_;
    const Node* pressed_ = nullptr;
};

} // namespace sl
