#pragma once

#include <array>
#include <memory>
#include <string>

// The in-app purchase service. The desktop has none, so there no listener ever hears of a store.

namespace pyrrin::engine {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// The store keeps a pending purchase, and reports it again, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

constexpr auto EnumNames(InitializationFailureReason) {
    return std::array{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
}

constexpr auto EnumNames(PurchaseFailureReason) {
    return std::array{"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
                      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
}

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string localizedPrice;
    /// These two come with a purchase, for the game's server to check.
    std::string transactionId;
    std::string receipt;
};

using ProductPtr = std::shared_ptr<Product>;

struct PurchaseEvent {
    ProductPtr purchasedProduct;
};

struct PurchaseFailureDescription {
    PurchaseFailureReason reason;
    std::string message;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Null when the store has no such product.
    virtual ProductPtr FindProduct(const std::string& id) = 0;
    virtual void InitiatePurchase(const ProductPtr& product, const std::string& payload) = 0;
    virtual void ConfirmPendingPurchase(const ProductPtr& product) = 0;
};

/// What one store offers beyond the others; its back end derives from this.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

/// Called on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& event) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
};

}  // namespace pyrrin::engine
