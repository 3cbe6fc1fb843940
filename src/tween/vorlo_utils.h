#pragma once

#include "tween/vorlo_act.h"

namespace pyrrin {

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

/// Ready-made tweens. The factories give a builder that has not started; moves and rotations are in local space.
/// The presets start at once, and their callbacks may be empty.
struct VorloUtils {
    using VorloAct = pyrrin::VorloAct;
    using VorloLookTo = pyrrin::VorloLookTo;
    using VorloLookUpdate = pyrrin::VorloLookUpdate;
    using VorloMoveTo = pyrrin::VorloMoveTo;
    using VorloRotate = pyrrin::VorloRotate;
    using VorloScaleTo = pyrrin::VorloScaleTo;
    using VorloShake = pyrrin::VorloShake;
    using VorloValueTo = pyrrin::VorloValueTo;

    template <class Builder>
    using Ptr = std::shared_ptr<Builder>;
    using Ease = Vorlo::EaseType;
    using Object = engine::SceneObject;

    static Ptr<VorloMoveTo> MoveTo(VorloTarget go, Vector3 point, Ease ease, float time);
    static Ptr<VorloMoveTo> MoveToSpeed(VorloTarget go, Vector3 point, Ease ease, float speed);
    static Ptr<VorloMoveTo> MoveToPath(VorloTarget go, VorloPath& path, Ease ease, float time);
    static Ptr<VorloMoveTo> MoveToPath(VorloTarget go, VorloPoints path, Ease ease, float time);
    static Ptr<VorloMoveTo> MoveToPathSpeed(VorloTarget go, VorloPoints path, Ease ease, float speed);
    static Ptr<VorloLookTo> Look(VorloTarget go, Object& target, float time);
    static Ptr<VorloLookUpdate> LookUpdate(VorloTarget go, Vector3 pos, float time);

    /// The amounts are in full turns.
    static Ptr<VorloRotate> RotateBy(VorloTarget go, Vector3 amount, float time);
    static Ptr<VorloRotate> RotateByX(VorloTarget go, float x, float time) { return RotateBy(go, {x, 0, 0}, time); }
    static Ptr<VorloRotate> RotateByY(VorloTarget go, float y, float time) { return RotateBy(go, {0, y, 0}, time); }
    static Ptr<VorloRotate> RotateByZ(VorloTarget go, float z, float time) { return RotateBy(go, {0, 0, z}, time); }
    static Ptr<VorloRotate> RotateTo(VorloTarget go, Vector3 rotation, float time);
    static Ptr<VorloRotate> RotateToPath(VorloTarget go, VorloPoints path, float time);
    static Ptr<VorloRotate> RotateToPathSpeed(VorloTarget go, VorloPoints path, float speed);

    static Ptr<VorloScaleTo> ScaleTo(VorloTarget go, Vector3 scale, Ease ease, float time);
    static Ptr<VorloScaleTo> ScaleToPath(VorloTarget go, VorloPoints scalePath, Ease ease, float time);
    static Ptr<VorloScaleTo> Extend(VorloTarget go, Ease ease, float time) {
        return ScaleTo(go, {1, 1, 1}, ease, time);
    }
    static Ptr<VorloScaleTo> Shrink(VorloTarget go, Ease ease, float time) { return ScaleTo(go, {}, ease, time); }

    /// The other axis of the screen's plane keeps the scale that it has now.
    static Ptr<VorloScaleTo> HorizontalExtend(Object& go, Ease ease, float time);
    static Ptr<VorloScaleTo> VerticalExtend(Object& go, Ease ease, float time);

    static Ptr<VorloValueTo> ValueTo(VorloTarget go, float oldValue, float newValue, float time,
                                     VorloFloatCallback onUpdate);
    static Ptr<VorloValueTo> ValueToSpeed(VorloTarget go, float oldValue, float newValue, float speed,
                                          VorloFloatCallback onUpdate);
    static Ptr<VorloValueTo> Value0To1(VorloTarget go, float time, VorloFloatCallback onUpdate);
    static Ptr<VorloValueTo> Value1To0(VorloTarget go, float time, VorloFloatCallback onUpdate);

    static Ptr<VorloShake> ShakePosition(VorloTarget go, float x, float y, float z, float time);
    static Ptr<VorloShake> ShakePosition(VorloTarget go, Vector3 amount, float time);
    static Ptr<VorloShake> ShakeRotationZ(VorloTarget go, float z, float time);

    static void PauseTween(VorloTarget go) { Vorlo::Pause(go); }
    static void ResumeTween(VorloTarget go) { Vorlo::Resume(go); }
    static void StopTween(VorloTarget go, std::string_view type = {}) { Vorlo::Stop(go, type); }
    static void StopByName(std::optional<std::string_view> name) { Vorlo::StopByName(name); }
    static bool HasTween(VorloTarget go);

    /// It replaces a call that is still pending on the object, and stopping the object's tweens cancels it.
    static void CallBackLater(VorloTarget go, float time, Action callback);
    static void CallBackLater(VorloTarget go, float time, VorloObjectCallback callback, VorloValue param);
    static void EndCallBack(const Action& callback);

    static void FadePanel(engine::CanvasGroup& group, float time);
    static void ShowPanel(engine::CanvasGroup& group, float time);

    /// `alphaCallBack` is handed an opacity to apply. The End presets first stop all tweens of the frame, so an opening
    /// that is cut short never reports its end.
    static void PopupLittleFrame(Object& frame, float delay, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PopupLittleFrameEnd(VorloTarget frame, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PopupFrame(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PopupFrameEnd(VorloTarget frame, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PopupBigFrame(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PopupBigFrameEnd(VorloTarget frame, Action endCallBack);
    static void PullDownFrame(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PullDownFrameEnd(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack, bool isBack);
    static void PullDownFadeFrame(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PullDownFadeFrameEnd(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack);

    /// These two do not fade: `alphaCallBack` is never called.
    static void PullRightFrame(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack);
    static void PullRightFrameEnd(Object& frame, VorloFloatCallback alphaCallBack, Action endCallBack);

    /// All of these but ShakeDanmakuItem first stop the frame's tweens. Those that take a VorloTarget only stop and
    /// launch tweens, and so do nothing for a missing frame; the others set it up at once.
    static void PopupNum(VorloTarget frame, float delay, Action endCallBack);
    static void PopupNum2(VorloTarget frame, float delay, Action endCallBack);
    static void PopupNum3(VorloTarget frame, float delay, Action endCallBack);
    static void PopupNumFromZero(Object& frame, float delay, Action endCallBack);
    static void PopupMushroom(Object& frame, float delay, Action endCallBack);
    static void ShakeItem(VorloTarget frame, float delay, Action endCallBack);
    static void ShakeDanmakuItem(VorloTarget frame, float delay, Action endCallBack);

    /// Opens the camera's view from its middle line, like a curtain.
    static void Stretch(engine::Camera& camera, float time);

    /// From one screen anchor's coordinates to another's.
    static Vector3 TopToTopRight(Vector3 point);
    static Vector3 TopToBottomLeft(Vector3 point);
    static Vector3 TopLeftToBottom(Vector3 point);

    static Object& CreateEmpty(std::string name, engine::Transform* parent);

    /// An object "path" with the children "point0", "point1" and so on, whose transforms are the result.
    static VorloTransforms CreatePath(int length, engine::Transform* parent);
    static void DestroyPath(const VorloTransforms& path);
    static void ResetTransfrom(Object& go);

    /// The local placement stays. A null transform is the top of the scene, but a null object changes nothing.
    static void SetParent(Object& go, engine::Transform* parent);
    static void SetParent(Object& go, Object* parent);
};

}  // namespace pyrrin
