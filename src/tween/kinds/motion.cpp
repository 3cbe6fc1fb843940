#include "tween/kinds/motion.h"

namespace pyrrin::tween {
namespace {

struct Kind {
    std::string_view type;
    MotionPtr (*make)(const MotionSettings&);
};

constexpr Kind KINDS[] = {
    {"move", MakeMove},   {"scale", MakeScale}, {"value", MakeValue},       {"rotate", MakeRotate},
    {"color", MakeColor}, {"shake", MakeShake}, {"callback", MakeCallback}, {"punch", MakePunch},
    {"look", MakeLook},   {"audio", MakeAudio}, {"stab", MakeStab},
};

}  // namespace

MotionPtr MakeMotion(std::string_view type, const MotionSettings& settings) {
    for (const Kind& kind : KINDS) {
        if (kind.type != type) continue;
        if (MotionPtr motion = kind.make(settings)) return motion;
    }
    Raise(ErrorKind::InvalidArgument, "there is no tween of type '{}' with method '{}'", type, settings.method);
}

}  // namespace pyrrin::tween
