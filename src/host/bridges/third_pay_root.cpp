#include "host/bridges/third_pay_root.h"

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "platform/console.h"

namespace pyrrin {
namespace {

struct Outcome {
    int code;
    std::string_view name;
};

constexpr Outcome SUCCESS{0, "Success"};
constexpr Outcome WAITING{1, "Waiting"};
constexpr Outcome CANCEL{-1, "Cancel"};
constexpr Outcome FAILURE{-2, "Failure"};

struct Service {
    void Relay(Outcome outcome, const std::string& result) const {
        if (debug) Console::Log(fmt::format("{}:{}:{}", name, outcome.name, result));
        if (callback) callback(outcome.code, result);
    }

    std::string_view name;
    ThirdPayRoot::ResultCallback callback;
    bool debug = false;
};

struct State : Singleton<State> {
    Service alpay{"alpay"};
    Service wxpay{"wxpay"};
};

}  // namespace

void ThirdPayRoot::Declare(engine::ComponentSchema& schema) {
    schema.Message("alipay_onPaySuccess", &ThirdPayRoot::alipay_onPaySuccess)
        .Message("alipay_onPayWaiting", &ThirdPayRoot::alipay_onPayWaiting)
        .Message("alipay_onPayCancel", &ThirdPayRoot::alipay_onPayCancel)
        .Message("alipay_onPayFailure", &ThirdPayRoot::alipay_onPayFailure)
        .Message("wxpay_onPaySuccess", &ThirdPayRoot::wxpay_onPaySuccess)
        .Message("wxpay_onPayCanceled", &ThirdPayRoot::wxpay_onPayCanceled)
        .Message("onPayFailure", &ThirdPayRoot::onPayFailure);
}

ThirdPayRoot::ResultCallback& ThirdPayRoot::alpay_Callback() {
    return State::I().alpay.callback;
}

bool& ThirdPayRoot::alpay_debug() {
    return State::I().alpay.debug;
}

ThirdPayRoot::ResultCallback& ThirdPayRoot::wxpay_Callback() {
    return State::I().wxpay.callback;
}

bool& ThirdPayRoot::wxpay_debug() {
    return State::I().wxpay.debug;
}

void ThirdPayRoot::SetALPayConfig(ResultCallback callback, Text, Text, Text, Text, bool debug, bool) {
    alpay_Callback() = std::move(callback);
    alpay_debug() = debug;
}

void ThirdPayRoot::SetWxPayConfig(ResultCallback callback, Text, Text, Text, Text, Text, bool, bool debug) {
    wxpay_Callback() = std::move(callback);
    wxpay_debug() = debug;
}

void ThirdPayRoot::alipay_onPaySuccess(const std::string& result) {
    State::I().alpay.Relay(SUCCESS, result);
}

void ThirdPayRoot::alipay_onPayWaiting(const std::string& result) {
    State::I().alpay.Relay(WAITING, result);
}

void ThirdPayRoot::alipay_onPayCancel(const std::string& result) {
    State::I().alpay.Relay(CANCEL, result);
}

void ThirdPayRoot::alipay_onPayFailure(const std::string& result) {
    State::I().alpay.Relay(FAILURE, result);
}

void ThirdPayRoot::wxpay_onPaySuccess(const std::string& result) {
    State::I().wxpay.Relay(SUCCESS, result);
}

void ThirdPayRoot::wxpay_onPayCanceled(const std::string& result) {
    State::I().wxpay.Relay(CANCEL, result);
}

void ThirdPayRoot::onPayFailure(const std::string& result) {
    State::I().wxpay.Relay(FAILURE, result);
}

}  // namespace pyrrin
