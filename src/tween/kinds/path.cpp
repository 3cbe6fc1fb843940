#include "tween/cr_spline.h"
#include "tween/kinds/arguments.h"
#include "tween/kinds/motion.h"
#include "tween/vorlo_path.h"

namespace pyrrin::tween {
namespace {

using engine::Transform;

class PathMotion : public Motion {
public:
    PathMotion(Vorlo::Args args, Property property)
        : property_(property), path_(args["path"]), needsLength_(args.Contains("speed")) {}

    Plan SetUp(Transform& transform) final {
        VorloPoints points = PointsOf(path_);
        if (points.size() < 2) {
            return {.error =
                        "Vorlo Error: Attempting a path movement with MoveTo requires an array of more than 1 entry!"};
        }
        Prepare(transform, points);
        spline_.emplace(points);
        // The measure takes in the control points too. Speeds along paths are tuned to that.
        return needsLength_ ? Plan{Vorlo::PathLength(spline_->Pts())} : Plan{};
    }

    void Apply(Transform& transform, Progress progress) override { property_.Set(transform, PointAt(progress)); }

protected:
    virtual void Prepare(const Transform& /*transform*/, VorloPoints& /*points*/) {}

    // An ease that overshoots waits at the curve's end.
    Vector3 PointAt(Progress progress) const { return spline_->Interp(Clamp01(progress.Eased())); }

private:
    Property property_;
    std::optional<CRSpline> spline_;
    VorloValue path_;
    bool needsLength_;
};

class MoveOnPath final : public PathMotion {
public:
    explicit MoveOnPath(const MotionSettings& settings)
        : PathMotion(settings.args, Property::Position(settings.isLocal)),
          lookAhead_(settings.args.Get<float>("lookahead").value_or(Vorlo::Defaults::lookAhead)),
          isLocal_(settings.isLocal),
          leadsIn_(settings.args.Get<bool>("movetopath").value_or(true) && !settings.isLocal),
          orients_(OrientsToPath(settings.args)) {}

    void Apply(Transform& transform, Progress progress) override {
        PathMotion::Apply(transform, progress);
        if (!orients_) return;
        heading_ = PointAt({std::min(1.0f, progress.percentage + lookAhead_), progress.ease});
        if (isLocal_) *heading_ += transform.Position() - transform.LocalPosition();
    }

    std::optional<Vector3> Heading() const override { return heading_; }

private:
    void Prepare(const Transform& transform, VorloPoints& points) override {
        const Vector3 here = transform.Position();
        if (leadsIn_ && !CRSpline::Coincide(here, points.front())) points.insert(points.begin(), here);
        if (orients_) heading_ = here;
    }

    std::optional<Vector3> heading_;
    float lookAhead_;
    bool isLocal_;
    bool leadsIn_;
    bool orients_;
};

MotionPtr MakeOnPoints(Vorlo::Args args, Property property) {
    args.Required<VorloPointsPtr>("path");
    return std::make_unique<PathMotion>(args, property);
}

}  // namespace

MotionPtr MakeMoveOnPath(const MotionSettings& settings) {
    const VorloValue path = settings.args["path"];
    if (!path.If<engine::Handle<VorloPath>>() && !path.If<VorloTransformsPtr>()) path.As<VorloPointsPtr>("path");
    return std::make_unique<MoveOnPath>(settings);
}

MotionPtr MakeRotateOnPath(const MotionSettings& settings) {
    return MakeOnPoints(settings.args, Property::Angles(true));
}

MotionPtr MakeScaleOnPath(const MotionSettings& settings) {
    return MakeOnPoints(settings.args, Property::Scale());
}

}  // namespace pyrrin::tween
