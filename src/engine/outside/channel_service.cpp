/*
 * Answers for a channel that is not there: requests become failure calls on the listener, and
 * leaving the game is granted at once.
 */
#include "engine/outside/channel_service.h"

#include "engine/app/application.h"

namespace pyrrin::engine {

void ChannelService::Init() {
    ReportUnavailable(&ChannelListener::OnInitFailed);
}

// The answer comes after this returns, so the result holds copies of the order's strings.
void ChannelService::Pay(const OrderInfo& order, const GameRoleInfo&) {
    Report(
        [result = PayResult{"", order.cpOrderID, order.extrasParams}](ChannelListener& to) { to.OnPayFailed(result); });
}

void ChannelService::Exit() {
    Report([](ChannelListener& to) { to.OnExitSuccess(); });
}

void ChannelService::ExitGame() {
    Application::I().Quit();
}

void ChannelService::ReportUnavailable(void (ChannelListener::*failure)(const std::string&)) const {
    Report([failure](ChannelListener& to) { (to.*failure)("the channel SDK is not available"); });
}

void ChannelService::Report(Callback<void(ChannelListener&)> answer) const {
    // Without a listener the answer is dropped; a listener set later does not get it.
    if (listener) listener->CallAfter("channel", 0, [to = listener, answer = std::move(answer)] { answer(*to); });
}

}  // namespace pyrrin::engine
