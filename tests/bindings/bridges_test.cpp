/*
 * Checks the script side of the outside services: channel login and payment, the store, video,
 * third-party payment and the web view. A test calls the binding from Lua, lets the desktop
 * service or a small fake answer, and compares what the handlers heard with what the service or
 * the log received. Handlers report through a shared Lua list that C++ reads and empties. The
 * order of calls matters, since the store and the channel keep state between answers.
 */
#include <gmock/gmock.h>

#include "engine/outside/video_player.h"
#include "engine/outside/web_view.h"
#include "host/bridges/channel_sdk.h"
#include "host/bridges/iap_helper.h"
#include "log/log_mgr.h"
#include "support/console.h"
#include "support/scene.h"
#include "support/script.h"

namespace pyrrin {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Puts a new Fake in the service's place and returns it for inspection. The local shared pointer
// ends with the call, so the reference stays valid only while the service holds the pointer given
// to Replace.
template <class Fake>
Fake& Install() {
    const auto fake = std::make_shared<Fake>();
    Fake::Replace(fake);
    return *fake;
}

// Each test gets its own Lua state with an empty heard list. Hear joins its arguments with
// table.concat, which takes only strings and numbers, so a handler that passes a table or a
// boolean raises an error.
class Bridges : public testing::Test {
protected:
    Bridges() { lua.Run("heard = {}; function Hear(...) heard[#heard + 1] = table.concat({...}, ' ') end"); }

    // Swaps in a new list before returning the old one, so a second call yields only the lines
    // heard since the first.
    std::vector<std::string> Heard() {
        return lua.Run<std::vector<std::string>>("local all = heard; heard = {}; return all");
    }

    test::Script lua;
};

TEST_F(Bridges, EveryChannelAnswerReachesTheHandlerAndTheTokenReachesNoLog) {
    // With the level at ALL, the token check at the end also covers detailed messages.
    LogMgr::I().GSetting()->SetLevel(LogLevel::ALL);
    // Init is called twice, and the single scene root expected next shows that the second call
    // adds no other root object.
    lua.Run("ChannelSdk.Init(); ChannelSdk.Init(); ChannelSdk.OnCallback = Hear");
    ASSERT_EQ(World::I().Roots().size(), 1u);
    ChannelListener& to = *ChannelService::I().listener;
    const ChannelUser user{"42", "Lin", "s3cret"};
    const PayResult payment{"o", "c", "x"};

    // The order decides the final InitResult: the failure after the success leaves it finished but
    // not successful, with "why" as its error, and the agreement after the refusal leaves
    // IsPrivacyAgreed true.
    to.OnInitSuccess();
    to.OnInitFailed("why");
    to.OnLoginSuccess(user);
    to.OnSwitchAccountSuccess(user);
    to.OnLoginFailed("no");
    to.OnLogoutSuccess();
    to.OnSucceed("info");
    to.OnFailed("bad");
    to.OnPaySuccess(payment);
    to.OnPayFailed(payment);
    to.OnPayCancel(payment);
    to.OnExitSuccess();
    to.OnPrivaceRefuse();
    to.OnPrivaceAgree();

    // The handler receives the whole user as JSON, token included. Only the log has to leave the
    // token out.
    const std::string userJson = R"({"userId":"42","userName":"Lin","token":"s3cret"})";
    const std::string payJson = R"({"orderId":"o","cpOrderId":"c","extraParam":"x"})";
    // An answer without data passes an empty string, and joining it puts a space after the name,
    // as in "onInitSuccess ".
    EXPECT_THAT(Heard(),
                ElementsAre("onInitSuccess ", "onInitFailed why", "onLoginSuccess " + userJson,
                            "onSwitchAccountSuccess " + userJson, "onLoginFailed no", "onLogoutSuccess ",
                            "onSucceed info", "onFailed bad", "onPaySuccess " + payJson, "onPayFailed " + payJson,
                            "onPayCancel " + payJson, "onExitSuccess ", "onPrivaceRefuse ", "onPrivaceAgree "));
    EXPECT_TRUE(
        lua.Runs("local r = ChannelSdk.InitResult; assert(r.IsInitFinished and not r.IsInitSuccess and r.Error == "
                 "'why' and r.IsPrivacyAgreed)"));
    const std::vector<std::string> log = test::TakeMessages(Severity::Info);
    // Contains compares whole messages here, so the login line has to end at the slash with no
    // user data behind it.
    EXPECT_THAT(log, testing::Contains("InvokeCallback:onLoginSuccess/"));
    EXPECT_THAT(log, testing::Each(testing::Not(HasSubstr("s3cret"))));
}

TEST_F(Bridges, OrdersCostAtLeastACent) {
    struct Channel : ChannelService {
        void Pay(const OrderInfo& order, const GameRoleInfo& role) override {
            paid.push_back(fmt::format("{} {} {}", role.roleID, order.price, order.amount));
        }
        std::vector<std::string> paid;
    };
    const Channel& channel = Install<Channel>();
    // In Lua 0 / 0 is NaN, and both it and 0.005 arrive as 0.01. The second payment changes only
    // the price, so 6 passes unchanged while the amount is still 0.01.
    lua.Run(R"(
        local order, role = OrderInfo.new(), GameRoleInfo.new()
        role.roleID, order.price, order.amount = "7", 0 / 0, 0.005
        ChannelSdk.Pay(order, role)
        order.price = 6
        ChannelSdk.Pay(order, role)
    )");
    EXPECT_THAT(channel.paid, ElementsAre("7 0.01 0.01", "7 6 0.01"));
}

TEST_F(Bridges, TheDesktopReportsNoSuccessThatDidNotHappen) {
    // The callback passes on only the type, which keeps message texts out of the comparison. The
    // video error handler is added twice and removed once, and the one message expected shows that
    // a removal takes away a single registration.
    EXPECT_TRUE(lua.Runs(R"(
        ChannelSdk.Init()
        ChannelSdk.OnCallback = function(type) Hear(type) end
        ChannelSdk.InitSdk()
        ChannelSdk.Login()
        ChannelSdk.Pay(OrderInfo.new(), GameRoleInfo.new())
        assert(ChannelSdk.GetUserId() == "" and not ChannelSdk.EnterUserCenter())

        local store = IapHelper.new()
        store:Initialize({ProductDefinition.new("gems", ProductType.Consumable)})
        assert(not store.IsInitialized and store:GetProduct("gems") == nil)

        assert(not VideoPlayerBinder.PlayFullScreenMovie("intro", Color.new(0, 0, 0, 1), 0, 0))
        local player = SceneObject.Create("Video"):AddComponent(VideoPlayer)
        local function onError(_, message) Hear(message) end
        VideoPlayerBinder.AddVideoPlayerEventOfErrorReceived(player, onError)
        VideoPlayerBinder.AddVideoPlayerEventOfErrorReceived(player, onError)
        VideoPlayerBinder.RemoveVideoPlayerEventOfErrorReceived(player, onError)
        player:Play()
    )"));
    // A step runs before the lines are read, so an error that is reported a frame later is heard
    // too.
    test::Step();
    EXPECT_THAT(Heard(),
                ElementsAre("onInitFailed", "onLoginFailed", "onPayFailed", "video playback is not available"));
}

TEST_F(Bridges, TheStoreTakesOnePurchaseAtATime) {
    // Serves as both controller and extension provider, knows the single product "gems", and
    // records a purchase as id plus payload, such as "gems#2".
    struct Store : IStoreController, IExtensionProvider {
        ProductPtr FindProduct(const std::string& id) override { return id == gems->id ? gems : nullptr; }
        void InitiatePurchase(const ProductPtr& product, const std::string& payload) override {
            calls.push_back(product->id + payload);
        }
        void ConfirmPendingPurchase(const ProductPtr& product) override { calls.push_back("confirm " + product->id); }

        ProductPtr gems = std::make_shared<Product>(Product{"gems"});
        std::vector<std::string> calls;
    };
    const auto store = std::make_shared<Store>();
    const auto helper = std::make_shared<IapHelper>();
    lua.Set("iap", helper);
    // Purchase "#0" comes before the store is ready, so it is logged and does not appear among the
    // store's calls.
    lua.Run(R"(
        iap.onInitialized = function() Hear("ready") end
        iap.onInitializeFail = function(reason) Hear("unready", reason) end
        iap.onPurchaseFail = function(product, reason) Hear(product.id, reason) end
        iap:Purchase("gems", "#0")
    )");
    // The handler gets the reason as the number 2 and the log gets its name, while the text
    // "ignored" shows up in neither.
    helper->OnInitializeFailed(InitializationFailureReason::AppNotKnown, "ignored");
    helper->OnInitialized(store, store);
    // The unknown "gold" is turned down without blocking the next purchase. "#2" then reaches the
    // store, and "#3" is refused because "#2" is still open.
    lua.Run("iap:Purchase('gold', '#1'); iap:Purchase('gems', '#2'); iap:Purchase('gems', '#3')");
    // A failure closes the open purchase, which is what lets "#4" through.
    helper->OnPurchaseFailed(store->gems, PurchaseFailureReason::UserCancelled);
    lua.Run("iap:Purchase('gems', '#4')");
    // No success handler is set yet, so the answer is Pending and the product is not confirmed.
    EXPECT_EQ(helper->ProcessPurchase({store->gems}), PurchaseProcessingResult::Pending);
    // With a handler set, its return value becomes the result of ProcessPurchase, and
    // PurchaseFinish inside it produces the "confirm gems" call.
    lua.Run(
        "iap.onPurchaseSuccess = function(e) iap:PurchaseFinish(e.purchasedProduct); return "
        "PurchaseProcessingResult.Complete end");
    EXPECT_EQ(helper->ProcessPurchase({store->gems}), PurchaseProcessingResult::Complete);

    EXPECT_THAT(Heard(), ElementsAre("unready 2", "ready", "gems 4"));
    EXPECT_THAT(store->calls, ElementsAre("gems#2", "gems#4", "confirm gems"));
    EXPECT_THAT(test::TakeMessages(Severity::Info),
                ElementsAre("Purchasing is not initialized", "Purchasing failed to initialize. Reason: AppNotKnown",
                            "No product has id gold", "Last purchasing is not finish.",
                            "Purchasing gems failed, Reason: UserCancelled"));
}

TEST_F(Bridges, PaymentMessagesBecomeCodes) {
    // SendMessage reaches the component's methods by name. The handlers get 0 for success, 1 for
    // waiting, -1 for cancel and -2 for failure, and the unprefixed onPayFailure goes to the wx
    // handler.
    EXPECT_TRUE(lua.Runs(R"(
        ThirdPayRoot.SetALPayConfig(function(...) Hear("ali", ...) end, "app", "private", "public", nil, false, false)
        ThirdPayRoot.SetWxPayConfig(function(...) Hear("wx", ...) end, "app", "shop", "private", "public", nil, false, true)
        local receiver = SceneObject.Create("Pay")
        receiver:AddComponent(ThirdPayRoot)
        for message in ("alipay_onPaySuccess alipay_onPayWaiting alipay_onPayCancel alipay_onPayFailure " ..
                        "wxpay_onPaySuccess wxpay_onPayCanceled onPayFailure"):gmatch("%S+") do
            receiver:SendMessage(message, "r")
        end
    )"));
    EXPECT_THAT(Heard(), ElementsAre("ali 0 r", "ali 1 r", "ali -1 r", "ali -2 r", "wx 0 r", "wx -1 r", "wx -2 r"));
    EXPECT_THAT(test::TakeMessages(Severity::Info),
                ElementsAre("wxpay:Success:r", "wxpay:Cancel:r", "wxpay:Failure:r"));
}

TEST_F(Bridges, TheWebViewIsShownWithTheGamesDefaults) {
    struct Browser : WebViewService {
        void Load(WebView&, const std::string& url, bool skipEncoding) override {
            calls += fmt::format("{} {}", url, skipEncoding);
        }
        bool Show(WebView& view, const WebView::Transition& transition) override {
            calls += fmt::format(", {} {} {} {}", transition.fade, transition.duration, view.backButtonEnabled,
                                 view.showSpinnerWhileLoading);
            return true;
        }
        std::string calls;
    };
    const Browser& browser = Install<Browser>();
    // Show2 gets no arguments, so the fade of false and the duration of 0.4 are its defaults. The
    // two other values come from the setters, one called as a method and one through
    // WebViewExtension.
    lua.Run(R"(
        local view = SceneObject.Create("Notice"):AddComponent(WebView)
        view:Load2("notice", true)
        view:SetBackButtonEnabled2(false)
        WebViewExtension.SetShowSpinnerWhileLoading2(view, true)
        view:Show2()
    )");
    EXPECT_EQ(browser.calls, "notice true, false 0.4 false true");
}

}  // namespace
}  // namespace pyrrin
