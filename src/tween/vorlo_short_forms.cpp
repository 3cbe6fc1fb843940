#include "tween/vorlo.h"

// The forms that take the usual values in place of an argument map.

namespace pyrrin {

void Vorlo::ColorTo(Target target, Color color, float time) {
    ColorTo(target, {{"color", color}, {"time", time}});
}

void Vorlo::ColorFrom(Target target, Color color, float time) {
    ColorFrom(target, {{"color", color}, {"time", time}});
}

void Vorlo::ColorUpdate(Target target, Color color, float time) {
    ColorUpdate(target, {{"color", color}, {"time", time}});
}

void Vorlo::FadeTo(Target target, float alpha, float time) {
    FadeTo(target, {{"alpha", alpha}, {"time", time}});
}

void Vorlo::FadeFrom(Target target, float alpha, float time) {
    FadeFrom(target, {{"alpha", alpha}, {"time", time}});
}

void Vorlo::FadeUpdate(Target target, float alpha, float time) {
    FadeUpdate(target, {{"alpha", alpha}, {"time", time}});
}

void Vorlo::AudioTo(Target target, float volume, float pitch, float time) {
    AudioTo(target, {{"volume", volume}, {"pitch", pitch}, {"time", time}});
}

void Vorlo::AudioFrom(Target target, float volume, float pitch, float time) {
    AudioFrom(target, {{"volume", volume}, {"pitch", pitch}, {"time", time}});
}

void Vorlo::AudioUpdate(Target target, float volume, float pitch, float time) {
    AudioUpdate(target, {{"volume", volume}, {"pitch", pitch}, {"time", time}});
}

void Vorlo::Stab(Target target, std::shared_ptr<engine::AudioClip> audioclip, float delay) {
    Stab(target, {{"audioclip", std::move(audioclip)}, {"delay", delay}});
}

void Vorlo::LookTo(Target target, Vector3 looktarget, float time) {
    LookTo(target, {{"looktarget", looktarget}, {"time", time}});
}

void Vorlo::LookFrom(Target target, Vector3 looktarget, float time) {
    LookFrom(target, {{"looktarget", looktarget}, {"time", time}});
}

void Vorlo::LookUpdate(Target target, Vector3 looktarget, float time) {
    LookUpdate(target, {{"looktarget", looktarget}, {"time", time}});
}

void Vorlo::MoveTo(Target target, Vector3 position, float time) {
    MoveTo(target, {{"position", position}, {"time", time}});
}

void Vorlo::MoveFrom(Target target, Vector3 position, float time) {
    MoveFrom(target, {{"position", position}, {"time", time}});
}

void Vorlo::MoveUpdate(Target target, Vector3 position, float time) {
    MoveUpdate(target, {{"position", position}, {"time", time}});
}

void Vorlo::ScaleTo(Target target, Vector3 scale, float time) {
    ScaleTo(target, {{"scale", scale}, {"time", time}});
}

void Vorlo::ScaleFrom(Target target, Vector3 scale, float time) {
    ScaleFrom(target, {{"scale", scale}, {"time", time}});
}

void Vorlo::ScaleUpdate(Target target, Vector3 scale, float time) {
    ScaleUpdate(target, {{"scale", scale}, {"time", time}});
}

void Vorlo::RotateTo(Target target, Vector3 rotation, float time) {
    RotateTo(target, {{"rotation", rotation}, {"time", time}});
}

void Vorlo::RotateFrom(Target target, Vector3 rotation, float time) {
    RotateFrom(target, {{"rotation", rotation}, {"time", time}});
}

void Vorlo::RotateUpdate(Target target, Vector3 rotation, float time) {
    RotateUpdate(target, {{"rotation", rotation}, {"time", time}});
}

void Vorlo::MoveAdd(Target target, Vector3 amount, float time) {
    MoveAdd(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::MoveBy(Target target, Vector3 amount, float time) {
    MoveBy(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::ScaleAdd(Target target, Vector3 amount, float time) {
    ScaleAdd(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::ScaleBy(Target target, Vector3 amount, float time) {
    ScaleBy(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::RotateAdd(Target target, Vector3 amount, float time) {
    RotateAdd(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::RotateBy(Target target, Vector3 amount, float time) {
    RotateBy(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::ShakeScale(Target target, Vector3 amount, float time) {
    ShakeScale(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::ShakeRotation(Target target, Vector3 amount, float time) {
    ShakeRotation(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::PunchPosition(Target target, Vector3 amount, float time) {
    PunchPosition(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::PunchRotation(Target target, Vector3 amount, float time) {
    PunchRotation(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::PunchScale(Target target, Vector3 amount, float time) {
    PunchScale(target, {{"amount", amount}, {"time", time}});
}

void Vorlo::CameraFadeFrom(float amount, float time) {
    CameraFadeFrom({{"amount", amount}, {"time", time}});
}

void Vorlo::CameraFadeTo(float amount, float time) {
    CameraFadeTo({{"amount", amount}, {"time", time}});
}

}  // namespace pyrrin
