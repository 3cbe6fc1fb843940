#pragma once

#include <span>

#include "base/callback.h"
#include "engine/outside/store.h"

namespace pyrrin {

/// Listens to the store for the scripts, one purchase at a time.
class IapHelper : public engine::IStoreListener {
public:
    /// This edition sells nothing through a store, and does not start one.
    void Initialize(std::span<const engine::ProductDefinition> /*products*/) {}
    bool IsInitialized() const { return storeController_ && extensionProvider_; }
    bool IsPurchasing() const { return isPurchasing_; }

    engine::ProductPtr GetProduct(const std::string& id) const;
    /// A refusal is logged and changes nothing.
    void Purchase(const std::string& id, const std::string& payload);
    void PurchaseFinish(const engine::ProductPtr& product) const;

    void OnInitialized(std::shared_ptr<engine::IStoreController> controller,
                       std::shared_ptr<engine::IExtensionProvider> extensions) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& /*message*/) {
        OnInitializeFailed(reason);
    }
    engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEvent& event) override;
    void OnPurchaseFailed(const engine::ProductPtr& product, engine::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const engine::ProductPtr& product, const engine::PurchaseFailureDescription& failure) {
        OnPurchaseFailed(product, failure.reason);
    }

    Action onInitialized;
    Callback<void(engine::InitializationFailureReason)> onInitializeFail;
    /// Without it every purchase stays pending.
    Callback<engine::PurchaseProcessingResult(engine::PurchaseEvent)> onPurchaseSuccess;
    Callback<void(const engine::ProductPtr&, engine::PurchaseFailureReason)> onPurchaseFail;

private:
    std::shared_ptr<engine::IStoreController> storeController_;
    std::shared_ptr<engine::IExtensionProvider> extensionProvider_;
    bool isPurchasing_ = false;
};

}  // namespace pyrrin
