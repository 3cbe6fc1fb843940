#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pyrrin::engine {

/// A routine or a timed call. The timeline and the owning component both list it until it ends.
struct Job {
    Component* owner = nullptr;  ///< Null once it has ended.
    double due = 0;

    RoutinePtr routine;
    RoutineId id{};
    std::int64_t steppedInFrame = 0;

    Action action;
    std::string key;
    std::optional<float> interval;
};

/// Runs the routines and timed calls of all components, in the order they were started.
class Timeline {
public:
    void SetNow(std::int64_t frame, double gameTime);

    RoutineId StartRoutine(Component& owner, RoutinePtr routine);
    void AddCall(Component& owner, std::string_view key, float delay, std::optional<float> interval, Action action);

    template <class Predicate>
    static void EndJobs(Component& owner, Predicate matches) {
        // Ending a job runs destructors, which may end others.
        for (std::size_t i = owner.jobs_.size(); i-- > 0;) {
            if (i < owner.jobs_.size() && matches(*owner.jobs_[i])) End(*owner.jobs_[i]);
        }
    }

    void RunCalls() { RunDue(calls_, &Timeline::Call); }
    void RunRoutines() { RunDue(routines_, &Timeline::ResumeAfterWait); }

private:
    using Jobs = std::vector<std::shared_ptr<Job>>;

    static void End(Job& job);
    static Job& Add(Jobs& jobs, Component& owner);
    double After(float seconds) const;
    void RunDue(Jobs& jobs, void (Timeline::*run)(Job&));
    void Call(Job& job);
    void ResumeAfterWait(Job& job);
    void Resume(Job& job);

    Jobs calls_;
    Jobs routines_;
    std::int64_t frame_ = 0;
    double now_ = 0;
    std::int64_t lastId_ = 0;
};

}  // namespace pyrrin::engine
