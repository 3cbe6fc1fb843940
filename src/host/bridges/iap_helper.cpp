#include "host/bridges/iap_helper.h"

#include "platform/console.h"

namespace pyrrin {
namespace {

template <class Reason>
std::string NameOf(Reason reason) {
    const auto names = EnumNames(reason);
    const auto index = static_cast<std::size_t>(reason);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(reason));
}

}  // namespace

engine::ProductPtr IapHelper::GetProduct(const std::string& id) const {
    return IsInitialized() ? storeController_->FindProduct(id) : nullptr;
}

void IapHelper::Purchase(const std::string& id, const std::string& payload) {
    if (!IsInitialized()) return Console::Log("Purchasing is not initialized");
    const engine::ProductPtr product = GetProduct(id);
    if (!product) return Console::Log("No product has id " + id);
    if (std::exchange(isPurchasing_, true)) return Console::Log("Last purchasing is not finish.");
    storeController_->InitiatePurchase(product, payload);
}

void IapHelper::PurchaseFinish(const engine::ProductPtr& product) const {
    if (!IsInitialized()) return;
    Require(product, "product");
    storeController_->ConfirmPendingPurchase(product);
}

void IapHelper::OnInitialized(std::shared_ptr<engine::IStoreController> controller,
                              std::shared_ptr<engine::IExtensionProvider> extensions) {
    storeController_ = std::move(controller);
    extensionProvider_ = std::move(extensions);
    if (onInitialized) onInitialized();
}

void IapHelper::OnInitializeFailed(engine::InitializationFailureReason reason) {
    Console::Log("Purchasing failed to initialize. Reason: " + NameOf(reason));
    if (onInitializeFail) onInitializeFail(reason);
}

engine::PurchaseProcessingResult IapHelper::ProcessPurchase(const engine::PurchaseEvent& event) {
    isPurchasing_ = false;
    return onPurchaseSuccess ? onPurchaseSuccess(event) : engine::PurchaseProcessingResult::Pending;
}

void IapHelper::OnPurchaseFailed(const engine::ProductPtr& product, engine::PurchaseFailureReason reason) {
    isPurchasing_ = false;
    const std::string line =
        fmt::format("Purchasing {} failed, Reason: {}", product ? product->id : "", NameOf(reason));
    if (onPurchaseFail) onPurchaseFail(product, reason);
    Console::Log(line);
}

}  // namespace pyrrin
