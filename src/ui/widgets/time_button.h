#pragma once

#include "engine/ui/text.h"

namespace pyrrin {

/// Locks the Button beside it for a while, and counts the seconds down in a text.
class TimeButton : public engine::Component {
public:
    /// "(90)" and "01:30". Any other format gives "00:01:30".
    static constexpr int FORMAT_SECONDS = 0;
    static constexpr int FORMAT_CLOCK = 1;

    static void Declare(engine::ComponentSchema& schema);

    /// With `disableOnIdle` the text is hidden unless it counts.
    void SetInfo(bool disableOnIdle, std::string caption, int format);

    /// Ends a running wait first. With 0 or less the button stays idle.
    void SetWaiting(std::int64_t seconds);
    /// `endTime` is in seconds of the game clock. One that has passed changes nothing.
    void SetWaitingByServerTime(std::int64_t endTime);
    bool IsWaiting() const { return isWaiting_; }

    /// By default the first text among the children.
    engine::Handle<engine::Text> TimeText;

private:
    void OnTimer();
    void ChangeTo(bool waiting, std::string text);
    std::string CountDownText(std::int64_t left) const;

    bool isWaiting_ = false;
    /// On the device's clock, which a correction of the game clock does not move.
    std::int64_t deadline_ = 0;
    int currFormat_ = FORMAT_SECONDS;
    std::string rawText_;
    bool disableOnIdle_ = false;
};

}  // namespace pyrrin
