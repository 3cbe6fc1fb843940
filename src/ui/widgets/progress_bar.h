#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pyrrin {

/// Follows a span of the game clock with the fill of its child "Bar" and the caption of its child "Text".
class ProgressBar : public engine::Component {
public:
    /// Any other format shows the hours only from one hour on.
    static constexpr int FORMAT_FULL_CLOCK = 0;
    static constexpr int FORMAT_PERCENTAGE = -1;

    /// In seconds. A duration of 0 or less is already over, repeated or not. `reverse` fills with the elapsed time.
    void SetData(std::int64_t startTime, int duration, bool repeated, bool reverse);
    /// `formatDesc` formats the percentage.
    void SetTimeFormat(int format, std::optional<std::string> formatDesc);

    /// Does nothing while it runs. Calls back at the end or, when repeated, in the first second of each cycle.
    void StartWork(Action callback);
    void StopWork(bool dontReset);
    bool IsStarted() const { return isStarted_; }

    /// Refused, with a warning, while it runs.
    void SetProgress(float fraction, std::string caption);

    static std::int64_t GetSecond(std::int64_t milliseconds) { return milliseconds / 1000; }

    void OnUpdate() override;

private:
    static constexpr std::string_view DEFAULT_FORMAT_DESC = "{0:F1}%";

    bool Cycles() const { return repeated_ && duration_ > 0; }
    void ShowTimeLeft(float fraction, std::int64_t left);
    void Show(float fraction, std::string caption);
    void CheckEnd(std::int64_t now);
    void CheckCycleStart(std::int64_t now, std::int64_t elapsed);

    engine::Handle<engine::Image> bar_;
    engine::Handle<engine::Text> showText_;
    std::int64_t startTime_ = 0;
    std::int64_t duration_ = 0;
    bool repeated_ = false;
    bool isReverse_ = false;
    bool isStarted_ = false;
    std::int64_t lastStarting_ = 0;
    Action callback_;
    int timeFormat_ = FORMAT_FULL_CLOCK;
    std::string formatDesc_{DEFAULT_FORMAT_DESC};
};

}  // namespace pyrrin
