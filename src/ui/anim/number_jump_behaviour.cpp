/*
 * Derives the digit from the milliseconds since StartJump and writes it to the Text on each
 * update, until StopJump sets the final one.
 */
#include "ui/anim/number_jump_behaviour.h"

#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "resources/text/ucs_util.h"

namespace pyrrin {

void NumberJumpBehaviour::StartJump(int gap) {
    if (std::exchange(isStart_, true)) return;
    gap_ = std::max(gap, MIN_GAP);
    pastTime_ = 0;
}

int NumberJumpBehaviour::StopJump(int number) {
    if (!std::exchange(isStart_, false)) return -1;
    const int reached = GetNumber();
    SetNumber(number);
    return reached;
}

int NumberJumpBehaviour::GetNumber() {
    // At a gap of 50, 730 milliseconds make 14 steps and show 4.
    return SetNumber(static_cast<int>(pastTime_ / gap_ % 10));
}

int NumberJumpBehaviour::SetNumber(int number) {
    // StopJump with -1 therefore leaves the reached digit standing.
    if (number == CURRENT_DIGIT) return GetNumber();
    // The remainder of a negative number is negative: -23 gives -3, shown as 3.
    const int digit = std::abs(number % 10);
    RequireComponent<engine::Text>().SetText(UCSUtil::chineseNumbers()[digit]);
    hasShown_ = true;
    return digit;
}

void NumberJumpBehaviour::OnFirstStart() {
    // A digit set before the first start is kept.
    if (!hasShown_) SetNumber(0);
}

void NumberJumpBehaviour::OnUpdate() {
    if (!isStart_) return;
    pastTime_ += SaturatingCast<int>(engine::Time::DeltaTime() * 1000);
    GetNumber();
}

}  // namespace pyrrin
