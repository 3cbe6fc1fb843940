#pragma once

#include <string>

#include "base/singleton.h"
#include "engine/scene/scene_object.h"

namespace pyrrin::engine {

struct OrderInfo {
    std::string goodsID;
    std::string goodsName;
    std::string goodsDesc;
    std::string quantifier;
    std::string cpOrderID;  ///< The game's own.
    std::string callbackUrl;
    std::string extrasParams;
    double price = 0;
    double amount = 0;
    int count = 0;
};

struct GameRoleInfo {
    std::string serverName;
    std::string serverID;
    std::string roleName;
    std::string roleID;
    std::string balance;
    std::string vipLevel;
    std::string level;
    std::string partyName;
    std::string createTime;
    std::string profession;
    std::string gender;
    std::string power;
    std::string partyID;
    std::string professionID;
    std::string partyRoleID;
    std::string partyRoleName;
    std::string friendList;
};

struct ShareInfo {
    std::string title;
    std::string content;
    std::string imagePath;
    std::string imageUrl;
    std::string url;
    std::string type;
    std::string shareTo;
    std::string extra;
};

struct ChannelUser {
    std::string id;
    std::string name;
    std::string token;  ///< A secret: never log it.
};

struct PayResult {
    std::string orderId;
    std::string cpOrderId;
    std::string extraParam;
};

/// Hears the channel's answers, on the main thread.
class ChannelListener : public Component {
public:
    virtual void OnInitSuccess() = 0;
    virtual void OnInitFailed(const std::string& message) = 0;
    virtual void OnLoginSuccess(const ChannelUser& user) = 0;
    virtual void OnSwitchAccountSuccess(const ChannelUser& user) = 0;
    virtual void OnLoginFailed(const std::string& message) = 0;
    virtual void OnLogoutSuccess() = 0;
    virtual void OnSucceed(const std::string& info) = 0;
    virtual void OnFailed(const std::string& message) = 0;
    virtual void OnPaySuccess(const PayResult& result) = 0;
    virtual void OnPayFailed(const PayResult& result) = 0;
    virtual void OnPayCancel(const PayResult& result) = 0;
    virtual void OnExitSuccess() = 0;
    virtual void OnPrivaceAgree() = 0;
    virtual void OnPrivaceRefuse() = 0;
};

/// The account and payment services of a distribution channel. This base is the desktop's, which has none: a request
/// that expects an answer is told in the next frame that it failed. A real one is installed with Replace.
class ChannelService : public Singleton<ChannelService> {
public:
    enum class Fact { UserId, DeviceId, Oaid, ChannelName, ChannelVersion, ParentChannelType, SdkVersion };
    enum class RoleEvent { Created, EnteredGame, Updated };

    virtual ~ChannelService() = default;

    virtual void Init();
    virtual void ShowPrivacy() { ReportUnavailable(&ChannelListener::OnFailed); }
    virtual void Login() { ReportUnavailable(&ChannelListener::OnLoginFailed); }
    virtual void Logout() { ReportUnavailable(&ChannelListener::OnFailed); }
    virtual void Pay(const OrderInfo& order, const GameRoleInfo& role);
    virtual void Share(const ShareInfo& /*share*/) { ReportUnavailable(&ChannelListener::OnFailed); }
    virtual void ReportRole(RoleEvent /*event*/, const GameRoleInfo& /*role*/) {}
    virtual void EnterCustomerService(const GameRoleInfo& /*role*/) { ReportUnavailable(&ChannelListener::OnFailed); }

    virtual std::string Get(Fact /*fact*/) const { return {}; }
    virtual int ChannelType() const { return 0; }
    virtual std::string ConfigValue(const std::string& /*key*/) const { return {}; }

    virtual bool HasExitDialog() const { return false; }
    /// Shows that dialog, if there is one, and reports when the game may end.
    virtual void Exit();
    virtual void ExitGame();

    virtual bool EnterUserCenter() { return false; }
    virtual bool ShowToolBar(int /*place*/) { return false; }
    virtual bool HideToolBar() { return false; }
    virtual bool IsFunctionSupported(int /*type*/) const { return false; }
    virtual void CallFunction(int /*type*/) { ReportUnavailable(&ChannelListener::OnFailed); }

    Handle<ChannelListener> listener;

private:
    void ReportUnavailable(void (ChannelListener::*failure)(const std::string&)) const;
    void Report(Callback<void(ChannelListener&)> answer) const;
};

}  // namespace pyrrin::engine
