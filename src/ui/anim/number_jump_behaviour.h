#pragma once

#include "engine/scene/scene_object.h"

namespace pyrrin {

/// One digit of a lottery drum, shown as a Chinese numeral by the Text beside it.
class NumberJumpBehaviour : public engine::Component {
public:
    static constexpr int MIN_GAP = 50;
    static constexpr int CURRENT_DIGIT = -1;

    /// Steps the digit every `gap` scaled milliseconds. Does nothing while it jumps.
    void StartJump(int gap);
    /// Lands on the last digit of `number` and gives the digit that it had reached; -1 if it was not jumping.
    int StopJump(int number);

    /// Both show a digit and give it: the one that the jump has reached, or the last of `number`.
    int GetNumber();
    int SetNumber(int number);

    void OnFirstStart() override;
    void OnUpdate() override;

private:
    std::int64_t pastTime_ = 0;
    int gap_ = MIN_GAP;
    bool isStart_ = false;
    bool hasShown_ = false;
};

}  // namespace pyrrin
