/*
 * Keeps the bridge's shared state and turns the channel's answers into a type and a text for the
 * scripts' handler. Init creates the listener object and registers it. Answers about
 * initialisation and privacy first update the shared result and then go to Report, so a handler
 * that reads InitResult sees the new values.
 */
#include "host/bridges/channel_sdk.h"

#include "data/dbase.h"
#include "platform/console.h"

namespace pyrrin {
namespace {

constexpr double LOWEST_PRICE = 0.01;

struct State : Singleton<State> {
    ChannelSdk::Handler onCallback;
    std::shared_ptr<ChannelSdkResult> initResult = std::make_shared<ChannelSdkResult>();
    engine::Handle<ChannelSdk> instance;
};

// InitResult hands out the pointer itself, which a caller can reset, so it is checked at each use.
ChannelSdkResult& Result() {
    return Require(ChannelSdk::InitResult(), "ChannelSdk.InitResult");
}

}  // namespace

ChannelSdk::Handler& ChannelSdk::OnCallback() {
    return State::I().onCallback;
}

std::shared_ptr<ChannelSdkResult>& ChannelSdk::InitResult() {
    return State::I().initResult;
}

void ChannelSdk::Init() {
    engine::Handle<ChannelSdk>& instance = State::I().instance;
    // A repeated call keeps the first listener.
    if (instance) return;
    Console::Log("ChannelSdk.Init");
    engine::SceneObject& object = engine::SceneObject::Create("ChannelSdk");
    object.SurviveSceneLoads();
    instance = object.AddComponent<ChannelSdk>();
    Sdk().listener = instance;
}

void ChannelSdk::Pay(engine::OrderInfo& order, const Role& role) {
    // Changes the caller's order: 0.005 becomes 0.01, while 5 stays 5.
    order.price = std::max(LOWEST_PRICE, order.price);
    order.amount = std::max(LOWEST_PRICE, order.amount);
    Sdk().Pay(order, role);
}

void ChannelSdk::OnInitSuccess() {
    Result().IsInitFinished = Result().IsInitSuccess = true;
    Report("onInitSuccess");
}

void ChannelSdk::OnInitFailed(const std::string& message) {
    Result().IsInitFinished = true;
    // Written explicitly, so a failure after an earlier success does not leave the flag true.
    Result().IsInitSuccess = false;
    Result().Error = message;
    Report("onInitFailed", message);
}

void ChannelSdk::Report(const std::string& type, const std::string& data, bool secret) {
    // `secret` blanks the data in the log line only; the handler still gets it in full.
    Console::Log(fmt::format("InvokeCallback:{}/{}", type, secret ? "" : data));
    if (OnCallback()) OnCallback()(type, data);
}

void ChannelSdk::ReportUser(const std::string& type, const engine::ChannelUser& user) {
    // Marked secret because the text contains the login token.
    Report(type, Dbase::New({{"userId", user.id}, {"userName", user.name}, {"token", user.token}})->ToString(), true);
}

void ChannelSdk::ReportPayment(const std::string& type, const engine::PayResult& result) {
    Report(type,
           Dbase::New({{"orderId", result.orderId}, {"cpOrderId", result.cpOrderId}, {"extraParam", result.extraParam}})
               ->ToString());
}

void ChannelSdk::ReportPrivacy(bool agreed) {
    Result().IsPrivacyGot = true;
    Result().IsPrivacyAgreed = agreed;
    Report(agreed ? "onPrivaceAgree" : "onPrivaceRefuse");
}

}  // namespace pyrrin
