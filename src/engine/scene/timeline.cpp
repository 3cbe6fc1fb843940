/*
 * Keeps routines and timed calls in two lists and runs those that are due by the game time given
 * to SetNow. Each pass runs a job, which either gets a new due time or ends. An ended job loses
 * its owner at once but stays in its list until the pass is over, so SetNow has to come before the
 * passes of a frame.
 */
#include "engine/scene/timeline.h"

#include <algorithm>

#include "platform/console.h"

namespace pyrrin::engine {
namespace {

// Frame times are floats: fifty of 0.02 come to a hair less than one second.
constexpr double TOLERANCE = 1e-5;

}  // namespace

void Timeline::SetNow(std::int64_t frame, double gameTime) {
    frame_ = frame;
    now_ = gameTime;
}

RoutineId Timeline::StartRoutine(Component& owner, RoutinePtr routine) {
    Job& job = Add(routines_, owner);
    job.routine = std::move(routine);
    job.id = RoutineId{++lastId_};
    // The first step runs at once and may do anything, so this keeps `job` valid for reading its
    // id afterwards.
    const std::shared_ptr<Job> kept = routines_.back();
    Resume(job);
    return job.id;
}

void Timeline::AddCall(Component& owner, std::string_view key, float delay, std::optional<float> interval,
                       Action action) {
    Job& job = Add(calls_, owner);
    job.due = After(delay);
    job.action = std::move(action);
    job.key = key;
    job.interval = interval;
}

Job& Timeline::Add(Jobs& jobs, Component& owner) {
    auto job = std::make_shared<Job>();
    job->owner = &owner;
    owner.jobs_.push_back(job);
    return *jobs.emplace_back(std::move(job));
}

void Timeline::End(Job& job) {
    // Clearing the owner first makes a nested End return at once. The routine and action move into
    // locals, so their destructors run last, when the owner's list is already consistent.
    Component* owner = std::exchange(job.owner, nullptr);
    if (!owner) return;
    const RoutinePtr routine = std::move(job.routine);
    const Action action = std::exchange(job.action, nullptr);
    std::erase_if(owner->jobs_, [&](const auto& other) { return other.get() == &job; });
}

double Timeline::After(float seconds) const {
    return seconds > 0 ? now_ + seconds : now_;
}

void Timeline::RunDue(Jobs& jobs, void (Timeline::*run)(Job&)) {
    // The count is fixed up front, so jobs added during the pass wait for the next one.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        if (job.owner && job.due <= now_ + TOLERANCE) (this->*run)(job);
    }
    std::erase_if(jobs, [](const auto& job) { return !job->owner; });
}

void Timeline::Call(Job& job) {
    // A copy, because End clears the job's action, and the action may end its own job while it
    // runs.
    const Action action = job.action;
    if (job.interval) {
        // Missed calls are not made up for, and none comes while time stands still.
        job.due = std::max(now_ + 2 * TOLERANCE, job.due + *job.interval);
    } else {
        End(job);
    }
    RunReportingErrors(action);
}

void Timeline::ResumeAfterWait(Job& job) {
    // A routine started earlier in this frame has already taken its first step, and would
    // otherwise take a second.
    if (job.steppedInFrame != frame_) Resume(job);
}

void Timeline::Resume(Job& job) {
    const RoutinePtr routine = job.routine;
    job.steppedInFrame = frame_;
    // Stays empty when the routine has finished or fails before giving a wait; both end the job.
    std::optional<Wait> wait;
    RunReportingErrors([&] { wait = routine->Resume(); });
    if (wait) {
        job.due = After(wait->seconds);
    } else {
        End(job);
    }
}

}  // namespace pyrrin::engine
