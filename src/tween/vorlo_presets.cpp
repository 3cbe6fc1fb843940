/*
 * Ready-made motions for showing, hiding and stressing panels and items, put together from the
 * tweens of VorloUtils. Presets that open a frame set its starting scale or position at once and
 * start the tween after a short delay; those that close one first stop what is running. The alpha
 * callback is optional and driven by a tween of its own beside the movement. The end callback
 * hangs on the movement or, in Pop and Wobble, on a separate timer, so it does not wait for the
 * fade.
 */
#include "engine/app/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "tween/vorlo_utils.h"

namespace pyrrin {
namespace {

using engine::SceneObject;
using engine::Screen;
using Ease = Vorlo::EaseType;
using Alpha = VorloFloatCallback;

// Lets the slow frame that built a panel go by before the panel moves.
constexpr float OPENING_DELAY = 0.05f;

float Half(int pixels) {
    // Whole-number division: a height of 1081 gives 540.
    const int half = pixels / 2;
    return static_cast<float>(half);
}

Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

VorloPoints UniformPath(std::initializer_list<float> scales) {
    VorloPoints path;
    for (const float scale : scales) path.push_back(Uniform(scale));
    return path;
}

void FadeGroup(engine::CanvasGroup& group, float from, float to, float time) {
    // The handle is tested on each call, as the group may be gone before the tween ends.
    const auto setAlpha = [handle = engine::Handle(group)](float alpha) {
        if (handle) handle->alpha = alpha;
    };
    VorloUtils::ValueTo(group.Owner(), from, to, time, setAlpha)->Start();
}

void FadeIn(SceneObject& frame, const Alpha& alpha, float time, float delay) {
    if (alpha) VorloUtils::Value0To1(frame, time, alpha)->Delay(delay).Start();
}

void FadeOut(VorloTarget frame, const Alpha& alpha, float time, Ease ease = Ease::linear) {
    if (alpha) VorloUtils::Value1To0(frame, time, alpha)->EaseType(ease).Start();
}

void PopIn(SceneObject& frame, float scale, float delay, const Alpha& alpha, float fadeTime, const Action& end) {
    // Scale and alpha are set now, so the frame is not seen at full size during the delay.
    frame.GetTransform().SetLocalScale(Uniform(scale));
    if (alpha) alpha(0);
    VorloUtils::Extend(frame, Ease::easeOutBack, 0.25f)->Delay(delay).OnComplete(end).Start();
    FadeIn(frame, alpha, fadeTime, delay);
}

void PopOut(VorloTarget frame, float scale, const Alpha& alpha, float fadeTime, const Action& end) {
    // Ends an opening that is still running. The new tweens have to be started after this, or it
    // would stop them too.
    Vorlo::Stop(frame);
    VorloUtils::ScaleTo(frame, Uniform(scale), Ease::easeInBack, 0.25f)->OnComplete(end).Start();
    FadeOut(frame, alpha, fadeTime, Ease::easeInSine);
}

void PullIn(SceneObject& frame, Vector3 from, Ease ease, float time, const Action& end, const Alpha& hide = {}) {
    frame.GetTransform().SetLocalPosition(from);
    if (hide) hide(0);
    // The goal {} is the local origin, so a frame pulled in comes to rest at its parent's origin.
    VorloUtils::MoveTo(frame, {}, ease, time)->Delay(OPENING_DELAY).OnComplete(end).Start();
}

void PullOut(SceneObject& frame, Vector3 offset, Ease ease, float time, const Action& end) {
    Vorlo::Stop(frame);
    // The goal counts from where the frame is now, after the stop, and not from its resting place.
    VorloUtils::MoveTo(frame, frame.GetTransform().LocalPosition() + offset, ease, time)->OnComplete(end).Start();
}

Vector3 LeftOfScreen() {
    // A width of 1200 gives -800.
    return {-Screen::Size().x / 1.5f, 0, 0};
}

void Pop(VorloTarget frame, VorloPoints scales, float time, float delay, const Action& end) {
    Vorlo::Stop(frame);
    VorloUtils::ScaleToPath(frame, std::move(scales), Ease::linear, time)->Delay(delay).Start();
    // With a delay of 0.2 and a time of 0.35 the callback comes after 0.55 s, when the path is
    // done.
    if (end) VorloUtils::CallBackLater(frame, delay + time, end);
}

void PopFromFirstScale(SceneObject& frame, VorloPoints scales, float delay, const Action& end) {
    // Shows the first scale during the delay too. It is read before the list is moved away.
    frame.GetTransform().SetLocalScale(scales.front());
    Pop(frame, std::move(scales), 0.35f, delay, end);
}

// Does not stop running tweens; a caller that wants that does it first.
void Wobble(VorloTarget frame, std::initializer_list<float> angles, float delay, const Action& end) {
    constexpr float TIME = 0.5f;
    VorloPoints path;
    for (const float angle : angles) path.push_back({0, 0, angle});
    VorloUtils::RotateToPath(frame, std::move(path), TIME)->EaseType(Ease::linear).Delay(delay).Start();
    if (end) VorloUtils::CallBackLater(frame, delay + TIME, end);
}

}  // namespace

void VorloUtils::FadePanel(engine::CanvasGroup& group, float time) {
    FadeGroup(group, 1, 0, time);
}

void VorloUtils::ShowPanel(engine::CanvasGroup& group, float time) {
    FadeGroup(group, 0, 1, time);
}

void VorloUtils::PopupLittleFrame(Object& frame, float delay, Alpha alphaCallBack, Action endCallBack) {
    // A delay of 0.2 starts the movement at 0.25 s.
    PopIn(frame, 0.6f, delay + OPENING_DELAY, alphaCallBack, 0.1f, endCallBack);
}

void VorloUtils::PopupLittleFrameEnd(VorloTarget frame, Alpha alphaCallBack, Action endCallBack) {
    PopOut(frame, 0.6f, alphaCallBack, 0.15f, endCallBack);
}

void VorloUtils::PopupFrame(Object& frame, Alpha alphaCallBack, Action endCallBack) {
    PopIn(frame, 0.4f, OPENING_DELAY, alphaCallBack, 0.15f, endCallBack);
}

void VorloUtils::PopupFrameEnd(VorloTarget frame, Alpha alphaCallBack, Action endCallBack) {
    PopOut(frame, 0.4f, alphaCallBack, 0.25f, endCallBack);
}

void VorloUtils::PopupBigFrame(Object& frame, Alpha alphaCallBack, Action endCallBack) {
    // Nearly zero, so the frame cannot be seen until the tween starts, though its alpha is 1 at
    // once.
    frame.GetTransform().SetLocalScale(Uniform(0.0001f));
    if (alphaCallBack) alphaCallBack(1);
    const VorloPoints path = UniformPath({1.005f, 1.015f, 1.012f, 1.003f, 1});
    ScaleToPath(frame, path, Ease::easeOutSine, 0.25f)->Delay(OPENING_DELAY).OnComplete(endCallBack).Start();
}

void VorloUtils::PopupBigFrameEnd(VorloTarget frame, Action endCallBack) {
    Vorlo::Stop(frame);
    // The path leaves the frame at 0.96; nothing here puts the scale back to 1.
    ScaleToPath(frame, UniformPath({1, 1.01f, 0.995f, 0.96f}), Ease::easeOutSine, 0.2f)
        ->OnComplete(endCallBack)
        .Start();
}

void VorloUtils::PullDownFrame(Object& frame, Alpha alphaCallBack, Action endCallBack) {
    // The callback is passed along to set alpha to 0 at once; the fade below then starts together
    // with the movement.
    PullIn(frame, {0, Screen::Size().y, 0}, Ease::easeOutBack, 0.4f, endCallBack, alphaCallBack);
    FadeIn(frame, alphaCallBack, 0.2f, OPENING_DELAY);
}

void VorloUtils::PullDownFrameEnd(Object& frame, Alpha alphaCallBack, Action endCallBack, bool isBack) {
    // With isBack the frame leaves on the steeper easeInExpo over 0.4 s instead of easeInSine over
    // 0.3 s.
    PullOut(frame, {0, Screen::Size().y, 0}, isBack ? Ease::easeInExpo : Ease::easeInSine, isBack ? 0.4f : 0.3f,
            endCallBack);
    FadeOut(frame, alphaCallBack, 0.2f);
}

void VorloUtils::PullDownFadeFrame(Object& frame, Alpha alphaCallBack, Action endCallBack) {
    PullIn(frame, {0, Half(Screen::Height()), 0}, Ease::easeOutBack, 0.3f, endCallBack);
    FadeIn(frame, alphaCallBack, 0.15f, OPENING_DELAY);
}

void VorloUtils::PullDownFadeFrameEnd(Object& frame, Alpha alphaCallBack, Action endCallBack) {
    PullOut(frame, {0, Half(Screen::Height()), 0}, Ease::easeInSine, 0.3f, endCallBack);
    FadeOut(frame, alphaCallBack, 0.3f);
}

void VorloUtils::PullRightFrame(Object& frame, Alpha /*alphaCallBack*/, Action endCallBack) {
    // No fade: the alpha callback is not called.
    PullIn(frame, LeftOfScreen(), Ease::easeOutQuart, 0.3f, endCallBack);
}

void VorloUtils::PullRightFrameEnd(Object& frame, Alpha /*alphaCallBack*/, Action endCallBack) {
    PullOut(frame, LeftOfScreen(), Ease::easeInQuart, 0.3f, endCallBack);
}

void VorloUtils::PopupNum(VorloTarget frame, float delay, Action endCallBack) {
    // Starts and ends at 1, so a full run leaves the frame at its normal size.
    Pop(frame, UniformPath({1, 1.35f, 1.5f, 1.35f, 1, 0.85f, 0.95f, 1.05f, 1.15f, 1.1f, 1}), 0.35f, delay, endCallBack);
}

void VorloUtils::PopupNum2(VorloTarget frame, float delay, Action endCallBack) {
    Pop(frame, UniformPath({1, 1.25f, 1.35f, 1.25f, 1, 0.85f, 0.95f, 1.05f, 1.1f, 1}), 0.4f, delay, endCallBack);
}

void VorloUtils::PopupNum3(VorloTarget frame, float delay, Action endCallBack) {
    Pop(frame, UniformPath({1, 1.15f, 1.2f, 1.15f, 1, 0.9f, 0.93f, 1.03f, 1.08f, 1.04f, 1}), 0.35f, delay, endCallBack);
}

void VorloUtils::PopupNumFromZero(Object& frame, float delay, Action endCallBack) {
    PopFromFirstScale(frame, UniformPath({0, 0.75f, 1.25f, 1, 0.85f, 1, 1.1f, 1}), delay, endCallBack);
}

void VorloUtils::PopupMushroom(Object& frame, float delay, Action endCallBack) {
    VorloPoints scales = UniformPath({1, 0.85f, 1, 1.1f, 1});
    // Three uneven scales go in front, first squashed and at last stretched upwards, so the
    // squashed one is what shows during the delay.
    scales.insert(scales.begin(), {{0.85f, 0.7f, 0.85f}, Uniform(1), {1.1f, 1.25f, 1.1f}});
    PopFromFirstScale(frame, std::move(scales), delay, endCallBack);
}

void VorloUtils::ShakeItem(VorloTarget frame, float delay, Action endCallBack) {
    // Stopped first, unlike ShakeDanmakuItem, which leaves running tweens alone.
    Vorlo::Stop(frame);
    Wobble(frame, {0, 15, 0, -13, 0, 11, 0, -9, 0, 7, 0, -6, -4, 0}, delay, endCallBack);
}

void VorloUtils::ShakeDanmakuItem(VorloTarget frame, float delay, Action endCallBack) {
    Wobble(frame, {-17, 0, 15, 0, -13, 0, 11, 0, -9, 0, 7, 0, -6, -4, 0}, delay, endCallBack);
}

void VorloUtils::Stretch(engine::Camera& camera, float time) {
    const auto open = [handle = engine::Handle(camera)](float v) {
        if (!handle) return;
        // The strip opens from the middle: at 0.5 it starts at y 0.25 and is 0.5 high.
        handle->viewport = {0, (1 - v) * 0.5f, 1, v};
        // At 0.5 the factor is 1.45 and the angle 29. At 0.8 the factor reaches 1, so there is no
        // jump, and the end is 40.
        handle->fieldOfView = v * 40 * (v < 0.8f ? (0.8f - v) * 1.5f + 1 : 1);
    };
    // Shut before the tween takes its first step, so that no full picture flashes up.
    camera.viewport = {0, 0, 1, 0};
    Value0To1(camera.Owner(), time, open)->Start();
}

Vector3 VorloUtils::TopToTopRight(Vector3 point) {
    // On a screen 1280 wide, x 700 becomes 60. The z of the point is dropped.
    return {point.x - Half(Screen::Width()), point.y, 0};
}

Vector3 VorloUtils::TopToBottomLeft(Vector3 point) {
    // On a screen of 1280 by 720, (0, -100) becomes (640, 620).
    return {point.x + Half(Screen::Width()), point.y + Screen::Size().y, 0};
}

Vector3 VorloUtils::TopLeftToBottom(Vector3 point) {
    return {point.x - Half(Screen::Width()), point.y + Screen::Size().y, 0};
}

}  // namespace pyrrin
