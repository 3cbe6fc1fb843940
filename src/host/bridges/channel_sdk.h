/*
 * Declares the bridge between the scripts and the distribution channel's service. Requests are
 * static and go straight to the service through Sdk(), apart from Pay, which adjusts the order
 * first. Answers come back later as listener overrides, each of which ends in Report and so in the
 * one OnCallback handler. Call Init and set the handler before InitSdk, or early answers have
 * nowhere to go.
 */
#pragma once

#include <optional>

#include "engine/outside/channel_service.h"

namespace pyrrin {

// Lets scripts ask how far start-up has come, even if they missed the callback. IsInitFinished
// without IsInitSuccess means failure; both false means no answer yet.
struct ChannelSdkResult {
    bool IsInitFinished = false;
    bool IsInitSuccess = false;
    // Filled in by OnInitFailed with the channel's message.
    std::optional<std::string> Error;
    // Tells a refusal from a question not yet answered, since IsPrivacyAgreed is false in both
    // cases.
    bool IsPrivacyGot = false;
    bool IsPrivacyAgreed = false;
};

/// Hands the scripts' requests to the channel, and each of its answers to OnCallback as a type and a data text.
class ChannelSdk final : public engine::ChannelListener {
public:
    using Handler = Callback<void(const std::string& type, const std::string& data)>;
    using Role = engine::GameRoleInfo;

    // Returns the stored handler by reference, and assigning to it sets the callback. There is a
    // single slot, so a new handler replaces the old one.
    static Handler& OnCallback();
    // Also a reference: assigning another result here changes the object that later answers
    // update. It must not be left null when an initialisation or privacy answer arrives.
    static std::shared_ptr<ChannelSdkResult>& InitResult();

    /// Makes the listener, once. Answers are lost without it.
    static void Init();
    static void InitSdk() { Sdk().Init(); }
    static void ShowPrivacy() { Sdk().ShowPrivacy(); }
    static void Login() { Sdk().Login(); }
    static void Logout() { Sdk().Logout(); }
    /// Raises the order's price and amount to 0.01 where they are lower.
    static void Pay(engine::OrderInfo& order, const Role& role);

    // This and the next two send the same role data and differ only in the event that goes with
    // it.
    static void CreateRole(const Role& role) { Sdk().ReportRole(RoleEvent::Created, role); }
    static void EnterGame(const Role& role) { Sdk().ReportRole(RoleEvent::EnteredGame, role); }
    static void UpdateRole(const Role& role) { Sdk().ReportRole(RoleEvent::Updated, role); }
    static void EnterYunKeFuCenter(const Role& role) { Sdk().EnterCustomerService(role); }

    static std::string GetUserId() { return Sdk().Get(Fact::UserId); }
    static std::string GetDeviceId() { return Sdk().Get(Fact::DeviceId); }
    static std::string GetOaid() { return Sdk().Get(Fact::Oaid); }
    static std::string GetChannelName() { return Sdk().Get(Fact::ChannelName); }
    static std::string GetChannelVersion() { return Sdk().Get(Fact::ChannelVersion); }
    static std::string GetParentChannelType() { return Sdk().Get(Fact::ParentChannelType); }
    static std::string SDKVersion() { return Sdk().Get(Fact::SdkVersion); }
    static int GetChannelType() { return Sdk().ChannelType(); }
    static std::string GetConfigValue(const std::string& key) { return Sdk().ConfigValue(key); }
    // A constant; the channel is not asked.
    static bool IsGlobalSdkType() { return true; }

    static bool IsChannelHasExitDialog() { return Sdk().HasExitDialog(); }
    static void Quit() { Sdk().Exit(); }
    static void QuitApplication() { Sdk().ExitGame(); }

    static bool EnterUserCenter() { return Sdk().EnterUserCenter(); }
    static bool ShowToolBar(int place) { return Sdk().ShowToolBar(place); }
    static bool HideToolBar() { return Sdk().HideToolBar(); }
    static void CallSDKShare(const engine::ShareInfo& share) { Sdk().Share(share); }
    static bool IsFunctionSupported(int type) { return Sdk().IsFunctionSupported(type); }
    static void CallFunction(int type) { Sdk().CallFunction(type); }

    void OnInitSuccess() override;
    void OnInitFailed(const std::string& message) override;
    // Both user answers carry the same three fields, and the type tells a login from an account
    // switch.
    void OnLoginSuccess(const engine::ChannelUser& user) override { ReportUser("onLoginSuccess", user); }
    void OnSwitchAccountSuccess(const engine::ChannelUser& user) override {
        ReportUser("onSwitchAccountSuccess", user);
    }
    // The type strings are what the handler receives to tell answers apart, so renaming one here
    // breaks the scripts that compare it.
    void OnLoginFailed(const std::string& message) override { Report("onLoginFailed", message); }
    void OnLogoutSuccess() override { Report("onLogoutSuccess"); }
    void OnSucceed(const std::string& info) override { Report("onSucceed", info); }
    void OnFailed(const std::string& message) override { Report("onFailed", message); }
    // The three payment outcomes share one data layout; success, failure and cancellation differ
    // in the type alone.
    void OnPaySuccess(const engine::PayResult& result) override { ReportPayment("onPaySuccess", result); }
    void OnPayFailed(const engine::PayResult& result) override { ReportPayment("onPayFailed", result); }
    void OnPayCancel(const engine::PayResult& result) override { ReportPayment("onPayCancel", result); }
    void OnExitSuccess() override { Report("onExitSuccess"); }
    // The type strings sent for these two answers are spelled "onPrivaceAgree" and
    // "onPrivaceRefuse", and scripts must match that spelling.
    void OnPrivaceAgree() override { ReportPrivacy(true); }
    void OnPrivaceRefuse() override { ReportPrivacy(false); }

private:
    using Fact = engine::ChannelService::Fact;
    using RoleEvent = engine::ChannelService::RoleEvent;

    static engine::ChannelService& Sdk() { return engine::ChannelService::I(); }

    // `data` is empty for answers that carry nothing more. Pass `secret` for data that must stay
    // out of the console log.
    static void Report(const std::string& type, const std::string& data = {}, bool secret = false);
    static void ReportUser(const std::string& type, const engine::ChannelUser& user);
    static void ReportPayment(const std::string& type, const engine::PayResult& result);
    static void ReportPrivacy(bool agreed);
};

}  // namespace pyrrin
