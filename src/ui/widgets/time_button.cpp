/*
 * Locks a button for some seconds and shows the countdown. SetWaiting fixes a deadline and starts
 * a repeating call, in which OnTimer compares the deadline with the clock. The start, the ticks
 * and the end all go through ChangeTo, which keeps text, button and flag in step.
 */
#include "ui/widgets/time_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets/selectable.h"
#include "resources/text/ucs_util.h"
#include "services/time/date_mgr.h"

namespace pyrrin {
namespace {

constexpr std::string_view TIMER = "OnTimer";

std::int64_t NowOn(const DateMgrPtr& clock) {
    return Require(clock, "the clock").Now();
}

}  // namespace

void TimeButton::Declare(engine::ComponentSchema& schema) {
    schema.Field("TimeText", &TimeButton::TimeText);
}

void TimeButton::SetInfo(bool disableOnIdle, std::string caption, int format) {
    disableOnIdle_ = disableOnIdle;
    rawText_ = std::move(caption);
    currFormat_ = format;
}

void TimeButton::SetWaiting(std::int64_t seconds) {
    if (isWaiting_) ChangeTo(false, rawText_);
    if (seconds <= 0) return;
    deadline_ = SaturatingAdd(NowOn(DateMgr::Local()), seconds);
    ChangeTo(true, CountDownText(seconds));
    CallRepeating(TIMER, 1, 1, [this] { OnTimer(); });
}

void TimeButton::SetWaitingByServerTime(std::int64_t endTime) {
    const std::int64_t now = NowOn(DateMgr::Game());
    // Only the length of the wait is carried over to the local clock: an end at 1000, seen at 940,
    // gives 60 seconds.
    if (endTime != 0 && now < endTime) SetWaiting(WrapSub(endTime, now));
}

void TimeButton::OnTimer() {
    // Taking the rest from the deadline, not from a counter, keeps late calls from stretching the
    // wait.
    const std::int64_t left = WrapSub(deadline_, NowOn(DateMgr::Local()));
    ChangeTo(left > 0, left > 0 ? CountDownText(left) : rawText_);
}

void TimeButton::ChangeTo(bool waiting, std::string text) {
    // Without this the timer would go on calling after the wait.
    if (!waiting) CancelCalls(TIMER);
    if (!TimeText) TimeText = GetComponentInChildren<engine::Text>();
    if (disableOnIdle_) TimeText->Owner().SetActive(waiting);
    TimeText->SetText(std::move(text));
    RequireComponent<engine::Button>().SetEnabled(!waiting);
    isWaiting_ = waiting;
}

std::string TimeButton::CountDownText(std::int64_t left) const {
    if (currFormat_ == FORMAT_SECONDS) return fmt::format("({})", left);
    return currFormat_ == FORMAT_CLOCK ? UCSUtil::GetFormatTime(left) : UCSUtil::GetFormatTime2(left);
}

}  // namespace pyrrin
