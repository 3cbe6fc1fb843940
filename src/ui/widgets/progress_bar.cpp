/*
 * Drives a fill image and a caption from the game clock. SetData turns seconds into milliseconds
 * and StartWork arms the bar. OnUpdate then works out the time left, draws it, and either ends the
 * run or reports a new cycle. SetProgress draws through the same Show, but only while the bar is
 * stopped.
 */
#include "ui/widgets/progress_bar.h"

#include "base/format.h"
#include "log/log_mgr.h"
#include "platform/console.h"
#include "resources/text/ucs_util.h"
#include "services/time/date_mgr.h"

namespace pyrrin {

void ProgressBar::SetData(std::int64_t startTime, int duration, bool repeated, bool reverse) {
    startTime_ = WrapMul(startTime, 1000);
    duration_ = duration * std::int64_t{1000};
    repeated_ = repeated;
    isReverse_ = reverse;
}

void ProgressBar::SetTimeFormat(int format, std::optional<std::string> formatDesc) {
    timeFormat_ = format;
    formatDesc_ = formatDesc ? *formatDesc : DEFAULT_FORMAT_DESC;
}

void ProgressBar::StartWork(Action callback) {
    if (std::exchange(isStarted_, true)) return;
    callback_ = std::move(callback);
    lastStarting_ = 0;
    // A span that is already over ends here, without waiting for the next update.
    if (!Cycles()) CheckEnd(DateMgr::GameClockNow());
}

void ProgressBar::StopWork(bool dontReset) {
    if (!std::exchange(isStarted_, false)) return;
    callback_ = nullptr;
    if (!dontReset) ShowTimeLeft(1, 0);
}

void ProgressBar::SetProgress(float fraction, std::string caption) {
    if (isStarted_) return LogMgr::I().Warning("Start之后无法调整进度，由该模块自动控制显示");
    Show(fraction, std::move(caption));
}

void ProgressBar::OnUpdate() {
    if (!isStarted_) return;
    const std::int64_t now = DateMgr::GameClockNow();
    if (duration_ > 0) {
        // The remainder of a negative number is negative in C++, hence the second step. At 2000 ms
        // before the start of a 10000 ms span, -2000 becomes 8000 elapsed, which leaves 2000.
        const std::int64_t elapsed = (WrapSub(now, startTime_) % duration_ + duration_) % duration_;
        const std::int64_t left = duration_ - elapsed;
        ShowTimeLeft(static_cast<float>(left) / static_cast<float>(duration_), left);
        if (repeated_) return CheckCycleStart(now, elapsed);
    }
    CheckEnd(now);
}

void ProgressBar::CheckEnd(std::int64_t now) {
    if (duration_ > 0 && now < SaturatingAdd(startTime_, duration_)) return;
    // The bar must stop even if the callback fails, or that would run again in every frame.
    if (callback_) RunReportingErrors(callback_);
    // The callback may have destroyed the bar.
    if (IsAlive()) StopWork(false);
}

void ProgressBar::CheckCycleStart(std::int64_t now, std::int64_t elapsed) {
    const std::int64_t second = GetSecond(now);
    // The difference is the moment the current cycle began. For a cycle begun at 10400, a frame at
    // 10900 falls into the same second, 10, and calls back; later frames in that second find it in
    // lastStarting_ and stay silent.
    if (GetSecond(now - elapsed) != second || std::exchange(lastStarting_, second) == second) return;
    if (callback_) callback_();
}

void ProgressBar::ShowTimeLeft(float fraction, std::int64_t left) {
    if (timeFormat_ == FORMAT_PERCENTAGE) {
        return Show(fraction, Format(formatDesc_, (isReverse_ ? 1 - fraction : fraction) * 100));
    }
    // The added one makes 4200 ms read as 5, and the last second as 1 instead of 0.
    const std::int64_t seconds = GetSecond(left) + 1;
    Show(fraction,
         timeFormat_ == FORMAT_FULL_CLOCK ? UCSUtil::GetFormatTime2(seconds) : UCSUtil::GetFormatTime(seconds));
}

void ProgressBar::Show(float fraction, std::string caption) {
    if (!bar_) bar_ = Owner().RequireChild("Bar").RequireComponent<engine::Image>();
    if (!showText_) showText_ = Owner().RequireChild("Text").RequireComponent<engine::Text>();
    bar_->SetFillAmount(isReverse_ ? 1 - fraction : fraction);
    showText_->SetText(std::move(caption));
}

}  // namespace pyrrin
