/*
 * Gives scripts access to the channel SDK, in-app purchases, third-party payments, web views and
 * video players. BindBridges is the entry point and passes one binder through four local helpers,
 * which register plain records, the channel functions, the payment types and the media types in
 * turn. Nothing is called on the SDKs during binding; the helpers only record which C++ functions
 * and fields a script name leads to. State such as the channel callback and the initialisation
 * result stays on the C++ side and is reached through accessors.
 */
#include "host/bridges/channel_sdk.h"
#include "host/bridges/iap_helper.h"
#include "host/bridges/third_pay_root.h"
#include "host/bridges/web_view_extension.h"
#include "script/binder.h"
#include "ui/widgets/video_player_binder.h"

namespace pyrrin {
namespace {

using namespace engine;

// These records have a constructor without arguments and writable fields, so a script creates one
// and fills it in field by field. Field names repeat the C++ spelling, including the lower-case
// first letter where there is one. A field added to the C++ record stays invisible to scripts
// until it gets its own entry here.
void BindChannelRecords(script::Binder& lua) {
    lua.Class<OrderInfo>("OrderInfo")
        .Constructor<>()
        .Field<&OrderInfo::goodsID>("goodsID")
        .Field<&OrderInfo::goodsName>("goodsName")
        .Field<&OrderInfo::goodsDesc>("goodsDesc")
        .Field<&OrderInfo::quantifier>("quantifier")
        .Field<&OrderInfo::cpOrderID>("cpOrderID")
        .Field<&OrderInfo::callbackUrl>("callbackUrl")
        .Field<&OrderInfo::extrasParams>("extrasParams")
        .Field<&OrderInfo::price>("price")
        .Field<&OrderInfo::amount>("amount")
        .Field<&OrderInfo::count>("count");
    lua.Class<GameRoleInfo>("GameRoleInfo")
        .Constructor<>()
        .Field<&GameRoleInfo::serverName>("serverName")
        .Field<&GameRoleInfo::serverID>("serverID")
        .Field<&GameRoleInfo::roleName>("roleName")
        .Field<&GameRoleInfo::roleID>("roleID")
        .Field<&GameRoleInfo::balance>("balance")
        .Field<&GameRoleInfo::vipLevel>("vipLevel")
        .Field<&GameRoleInfo::level>("level")
        .Field<&GameRoleInfo::partyName>("partyName")
        .Field<&GameRoleInfo::createTime>("createTime")
        .Field<&GameRoleInfo::profession>("profession")
        .Field<&GameRoleInfo::gender>("gender")
        .Field<&GameRoleInfo::power>("power")
        .Field<&GameRoleInfo::partyID>("partyID")
        .Field<&GameRoleInfo::professionID>("professionID")
        .Field<&GameRoleInfo::partyRoleID>("partyRoleID")
        .Field<&GameRoleInfo::partyRoleName>("partyRoleName")
        .Field<&GameRoleInfo::friendList>("friendList");
    lua.Class<ShareInfo>("ShareInfo")
        .Constructor<>()
        .Field<&ShareInfo::title>("title")
        .Field<&ShareInfo::content>("content")
        .Field<&ShareInfo::imagePath>("imagePath")
        .Field<&ShareInfo::imageUrl>("imageUrl")
        .Field<&ShareInfo::url>("url")
        .Field<&ShareInfo::type>("type")
        .Field<&ShareInfo::shareTo>("shareTo")
        .Field<&ShareInfo::extra>("extra");
    // This is the type behind ChannelSdk.InitResult. Finished and success are separate fields, as
    // are privacy got and privacy agreed, so a script should test the first of each pair before it
    // draws a conclusion from the second.
    lua.Class<ChannelSdkResult>("ChannelSdkResult")
        .Constructor<>()
        .Field<&ChannelSdkResult::IsInitFinished>("IsInitFinished")
        .Field<&ChannelSdkResult::IsInitSuccess>("IsInitSuccess")
        .Field<&ChannelSdkResult::Error>("Error")
        .Field<&ChannelSdkResult::IsPrivacyGot>("IsPrivacyGot")
        .Field<&ChannelSdkResult::IsPrivacyAgreed>("IsPrivacyAgreed");
}

void BindChannel(script::Binder& lua) {
    // OnCallback and InitResult return references in C++, and the lambdas turn those into a getter
    // and a setter. Reading returns a copy, because a lambda without a declared return type drops
    // the reference. Writing assigns through the reference, so a new handler replaces the previous
    // one. For InitResult the copy is a shared pointer: a script that reads it sees later changes
    // to that same record, but it keeps the old record once another is assigned.
    lua.Static("ChannelSdk")
        .StaticProperty(
            "OnCallback", [] { return ChannelSdk::OnCallback(); },
            [](const ChannelSdk::Handler& handler) { ChannelSdk::OnCallback() = handler; })
        .StaticProperty(
            "InitResult", [] { return ChannelSdk::InitResult(); },
            [](const std::shared_ptr<ChannelSdkResult>& result) { ChannelSdk::InitResult() = result; })
        .StaticProperty<&ChannelSdk::IsChannelHasExitDialog>("IsChannelHasExitDialog")
        .Function<&ChannelSdk::Init>("Init")
        .Function<&ChannelSdk::InitSdk>("InitSdk")
        .Function<&ChannelSdk::ShowPrivacy>("ShowPrivacy")
        .Function<&ChannelSdk::Login>("Login")
        .Function<&ChannelSdk::Logout>("Logout")
        .Function<&ChannelSdk::Pay>("Pay")
        .Function<&ChannelSdk::CreateRole>("CreateRole")
        .Function<&ChannelSdk::EnterGame>("EnterGame")
        .Function<&ChannelSdk::UpdateRole>("UpdateRole")
        .Function<&ChannelSdk::EnterYunKeFuCenter>("EnterYunKeFuCenter")
        .Function<&ChannelSdk::GetUserId>("GetUserId")
        .Function<&ChannelSdk::GetDeviceId>("GetDeviceId")
        .Function<&ChannelSdk::GetOaid>("GetOaid")
        .Function<&ChannelSdk::GetChannelName>("GetChannelName")
        .Function<&ChannelSdk::GetChannelVersion>("GetChannelVersion")
        .Function<&ChannelSdk::GetParentChannelType>("GetParentChannelType")
        .Function<&ChannelSdk::SDKVersion>("SDKVersion")
        .Function<&ChannelSdk::GetChannelType>("GetChannelType")
        .Function<&ChannelSdk::GetConfigValue>("GetConfigValue")
        .Function<&ChannelSdk::Quit>("Quit")
        .Function<&ChannelSdk::QuitApplication>("QuitApplication")
        .Function<&ChannelSdk::EnterUserCenter>("EnterUserCenter")
        .Function<&ChannelSdk::ShowToolBar>("ShowToolBar")
        .Function<&ChannelSdk::HideToolBar>("HideToolBar")
        .Function<&ChannelSdk::CallSDKShare>("CallSDKShare")
        .Function<&ChannelSdk::IsFunctionSupported>("IsFunctionSupported")
        .Function<&ChannelSdk::CallFunction>("CallFunction")
        .Function<&ChannelSdk::IsGlobalSdkType>("IsGlobalSdkType");
}

// Both failure enums have a PurchasingUnavailable member, and the two aliases keep the tables
// below from mixing them up. The enum entries are listed by hand, so a new C++ member needs a line
// here before scripts can name it.
void BindPayments(script::Binder& lua) {
    using InitFailure = InitializationFailureReason;
    using Failure = PurchaseFailureReason;

    lua.Enum<ProductType>("ProductType", {{"Consumable", ProductType::Consumable},
                                          {"NonConsumable", ProductType::NonConsumable},
                                          {"Subscription", ProductType::Subscription}});
    lua.Enum<InitializationFailureReason>("InitializationFailureReason",
                                          {{"PurchasingUnavailable", InitFailure::PurchasingUnavailable},
                                           {"NoProductsAvailable", InitFailure::NoProductsAvailable},
                                           {"AppNotKnown", InitFailure::AppNotKnown}});
    lua.Enum<PurchaseFailureReason>("PurchaseFailureReason",
                                    {{"PurchasingUnavailable", Failure::PurchasingUnavailable},
                                     {"ExistingPurchasePending", Failure::ExistingPurchasePending},
                                     {"ProductUnavailable", Failure::ProductUnavailable},
                                     {"SignatureInvalid", Failure::SignatureInvalid},
                                     {"UserCancelled", Failure::UserCancelled},
                                     {"PaymentDeclined", Failure::PaymentDeclined},
                                     {"DuplicateTransaction", Failure::DuplicateTransaction},
                                     {"Unknown", Failure::Unknown}});
    lua.Enum<PurchaseProcessingResult>("PurchaseProcessingResult", {{"Complete", PurchaseProcessingResult::Complete},
                                                                    {"Pending", PurchaseProcessingResult::Pending}});
    // Both fields stay writable after construction, unlike those of Product below, so a script can
    // build a definition and still adjust it.
    lua.Struct<ProductDefinition>("ProductDefinition")
        .Constructor([](std::string id, ProductType type) {
            // The values go in by position, so the id has to stay ahead of the type. The string
            // was taken by value and is moved, which saves a second copy.
            return ProductDefinition{std::move(id), type};
        })
        .Field<&ProductDefinition::id>("id")
        .Field<&ProductDefinition::type>("type");
    // There is no constructor and the fields are read-only: scripts receive products, for example
    // from a purchase event, and do not make or edit them.
    lua.Class<Product>("Product")
        .ReadOnly<&Product::id>("id")
        .ReadOnly<&Product::localizedPrice>("localizedPrice")
        .ReadOnly<&Product::transactionId>("transactionId")
        .ReadOnly<&Product::receipt>("receipt");
    lua.Struct<PurchaseEvent>("PurchaseEvent").ReadOnly<&PurchaseEvent::purchasedProduct>("purchasedProduct");
    // A script creates its own helper and assigns the four callbacks as plain fields. Assigning a
    // field again replaces the earlier callback, so two parts of a script that share a helper must
    // agree on who sets them. Set the callbacks before calling Initialize or Purchase, so that no
    // outcome can arrive while a field is still empty. IsInitialized and IsPurchasing have no
    // setter.
    lua.Class<IapHelper>("IapHelper")
        .Constructor<>()
        .Property<&IapHelper::IsInitialized>("IsInitialized")
        .Property<&IapHelper::IsPurchasing>("IsPurchasing")
        .Method<&IapHelper::Initialize>("Initialize")
        .Method<&IapHelper::GetProduct>("GetProduct")
        .Method<&IapHelper::Purchase>("Purchase")
        .Args("id, payload")
        .Method<&IapHelper::PurchaseFinish>("PurchaseFinish")
        .Field<&IapHelper::onInitialized>("onInitialized")
        .Field<&IapHelper::onInitializeFail>("onInitializeFail")
        .Field<&IapHelper::onPurchaseSuccess>("onPurchaseSuccess")
        .Field<&IapHelper::onPurchaseFail>("onPurchaseFail");
    // Although this is a component, its entries are bound as functions, so scripts call them on
    // the class and need no instance. The two configuration calls both start with the callback and
    // the app id, but differ after that: SetWxPayConfig takes a merchant id third, while
    // SetALPayConfig goes straight on to the keys. Lua arguments are positional, so one argument
    // list cannot be reused for the other. The two request calls do share one order.
    lua.Class<ThirdPayRoot, Component>("ThirdPayRoot")
        .Function<&ThirdPayRoot::SetALPayConfig>("SetALPayConfig")
        .Args("callback, appId, privateKey, publicKey, notifyUrl, debug, sandbox")
        .Function<&ThirdPayRoot::SetWxPayConfig>("SetWxPayConfig")
        .Args("callback, appId, merchantId, privateKey, publicKey, notifyUrl, checkSignature, debug")
        .Function<&ThirdPayRoot::RequestALPay>("RequestALPay")
        .Args("tradeNo, subject, body, fee, notifyUrl")
        .Function<&ThirdPayRoot::RequestWxPay>("RequestWxPay")
        .Args("tradeNo, subject, body, fee, notifyUrl");
}

void BindMedia(script::Binder& lua) {
    using Video = VideoPlayerBinder;

    // No members are listed because the calls on a web view come from the extensions registered
    // next.
    lua.Class<WebView, Component>("WebView");
    lua.Static("WebViewExtension")
        .Extension<&WebViewExtension::Load2>("Load2")
        .Extension<&WebViewExtension::SetBackButtonEnabled2>("SetBackButtonEnabled2")
        .Extension<&WebViewExtension::SetShowSpinnerWhileLoading2>("SetShowSpinnerWhileLoading2")
        .Extension<&WebViewExtension::SetShowToolbar2>("SetShowToolbar2")
        .Extension<&WebViewExtension::Show2>("Show2");
    // Only Play is bound on the player itself; its events are reached through the static table
    // below.
    lua.Class<VideoPlayer, Component>("VideoPlayer").Method<&VideoPlayer::Play>("Play");
    // Eight player events each have an Add and a Remove entry. A script that adds a handler should
    // remove it with the matching name, as Add and Remove are separate functions for each event.
    // These entries pass the bare name without `&`, unlike PlayFullScreenMovie, so what gets bound
    // is the value of that name.
    lua.Static("VideoPlayerBinder")
        .Function<&Video::PlayFullScreenMovie>("PlayFullScreenMovie")
        .Args("path, bgColor, controlMode, scalingMode")
        .Function<Video::AddVideoPlayerEventOfLoopPointReached>("AddVideoPlayerEventOfLoopPointReached")
        .Function<Video::RemoveVideoPlayerEventOfLoopPointReached>("RemoveVideoPlayerEventOfLoopPointReached")
        .Function<Video::AddVideoPlayerEventOfPrepareCompleted>("AddVideoPlayerEventOfPrepareCompleted")
        .Function<Video::RemoveVideoPlayerEventOfPrepareCompleted>("RemoveVideoPlayerEventOfPrepareCompleted")
        .Function<Video::AddVideoPlayerEventOfClockResyncOccurred>("AddVideoPlayerEventOfClockResyncOccurred")
        .Function<Video::RemoveVideoPlayerEventOfClockResyncOccurred>("RemoveVideoPlayerEventOfClockResyncOccurred")
        .Function<Video::AddVideoPlayerEventOfSeekCompleted>("AddVideoPlayerEventOfSeekCompleted")
        .Function<Video::RemoveVideoPlayerEventOfSeekCompleted>("RemoveVideoPlayerEventOfSeekCompleted")
        .Function<Video::AddVideoPlayerEventOfErrorReceived>("AddVideoPlayerEventOfErrorReceived")
        .Function<Video::RemoveVideoPlayerEventOfErrorReceived>("RemoveVideoPlayerEventOfErrorReceived")
        .Function<Video::AddVideoPlayerEventOfFrameDropped>("AddVideoPlayerEventOfFrameDropped")
        .Function<Video::RemoveVideoPlayerEventOfFrameDropped>("RemoveVideoPlayerEventOfFrameDropped")
        .Function<Video::AddVideoPlayerEventOfStarted>("AddVideoPlayerEventOfStarted")
        .Function<Video::RemoveVideoPlayerEventOfStarted>("RemoveVideoPlayerEventOfStarted")
        .Function<Video::AddVideoPlayerEventOfFrameReady>("AddVideoPlayerEventOfFrameReady")
        .Function<Video::RemoveVideoPlayerEventOfFrameReady>("RemoveVideoPlayerEventOfFrameReady");
}

}  // namespace

// The channel records go first, ahead of the ChannelSdk table whose InitResult property holds one
// of them. A new helper has to be called from here, or its types never reach the surface.
void BindBridges(script::Binder& lua) {
    BindChannelRecords(lua);
    BindChannel(lua);
    BindPayments(lua);
    BindMedia(lua);
}

}  // namespace pyrrin
