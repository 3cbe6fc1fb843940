#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace pyrrin {

/// Receives the results of the Alipay and WeChat Pay plug-ins as messages to its object, which the game makes.
/// Of a service's settings it keeps only the callback and the debug flag, and this edition starts no payment.
class ThirdPayRoot : public engine::Component {
public:
    using Text = const std::optional<std::string>&;
    /// Gets 0 for success, 1 for waiting, -1 for cancelled or -2 for failed, and the plug-in's text.
    using ResultCallback = Callback<void(int code, const std::string& result)>;

    static void Declare(engine::ComponentSchema& schema);

    static ResultCallback& alpay_Callback();
    static ResultCallback& wxpay_Callback();
    static bool& alpay_debug();
    static bool& wxpay_debug();

    static void SetALPayConfig(ResultCallback callback, Text appId, Text privateKey, Text publicKey, Text notifyUrl,
                               bool debug, bool sandbox);
    static void SetWxPayConfig(ResultCallback callback, Text appId, Text merchantId, Text privateKey, Text publicKey,
                               Text notifyUrl, bool checkSignature, bool debug);
    static void RequestALPay(Text /*tradeNo*/, Text /*subject*/, Text /*body*/, int /*fee*/, Text /*notifyUrl*/) {}
    static void RequestWxPay(Text /*tradeNo*/, Text /*subject*/, Text /*body*/, int /*fee*/, Text /*notifyUrl*/) {}

    // The plug-ins send exactly these names, the odd last two included.
    void alipay_onPaySuccess(const std::string& result);
    void alipay_onPayWaiting(const std::string& result);
    void alipay_onPayCancel(const std::string& result);
    void alipay_onPayFailure(const std::string& result);
    void wxpay_onPaySuccess(const std::string& result);
    void wxpay_onPayCanceled(const std::string& result);
    void onPayFailure(const std::string& result);
};

}  // namespace pyrrin
