/*
 * Runs script bodies as cooperative jobs in the world's Sequences phase. Start turns a body into a
 * routine and hands it to the one shared runner, whose step resumes the routines that are due and
 * records whether each thread is still alive. A job owns a share of its thread, so a running one
 * needs no other holder.
 */
#include "script/script_thread.h"

#include <list>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "log/log_mgr.h"
#include "script/engine_types.h"

namespace pyrrin::script {

class ScriptThread::Runner : public Singleton<Runner, ShutdownPhase::Threads> {
public:
    Runner() { engine::World::I().AddSystem(engine::Phase::Sequences, step_); }
    ~Runner() {
        if (engine::World* world = engine::World::Existing()) world->RemoveSystem(engine::Phase::Sequences, step_);
    }

    void Add(std::shared_ptr<ScriptThread> thread, engine::RoutinePtr routine) {
        jobs_.push_back({std::move(thread), std::move(routine)});
    }

private:
    struct Job {
        std::shared_ptr<ScriptThread> thread;
        engine::RoutinePtr routine;
        double secondsLeft = 0;
    };

    void Step() {
        // A thread that is started meanwhile joins at the end and waits for the next frame.
        auto job = jobs_.begin();
        // The count is fixed beforehand, and a list keeps `job` valid while a resumed routine
        // appends another.
        for (std::size_t count = jobs_.size(); count > 0; --count) {
            job->thread->isAlive_ = Advance(*job);
            job = job->thread->isAlive_ ? std::next(job) : jobs_.erase(job);
        }
    }

    static bool Advance(Job& job) {
        // With 0.5 seconds left and frames of 0.2, the third frame reaches -0.1 and resumes; the
        // excess is not carried over.
        job.secondsLeft -= engine::Time::UnscaledDeltaTime();
        if (job.secondsLeft > 0) return true;
        std::optional<engine::Wait> wait;
        // An error leaves `wait` empty, as a finished routine does, so either ends the job.
        RunLoggingErrors([&] { wait = job.routine->Resume(); });
        if (wait) job.secondsLeft = wait->seconds;
        return wait.has_value();
    }

    const Action step_ = [this] { Step(); };
    std::list<Job> jobs_;
};

ScriptThread::ScriptThread(std::string name, Object body, ThreadPriority priority, bool isBackground)
    : name(std::move(name)), priority(priority), isBackground(isBackground), body_(std::move(body)) {}

void ScriptThread::Start(Value argument) {
    // Set before the body is looked at, so a second Start raises even for a nil body.
    if (std::exchange(isStarted_, true)) Raise(ErrorKind::InvalidOperation, "the thread {} was started before", name);
    if (!body_) return;
    Runner::I().Add(shared_from_this(), MakeRoutine(std::exchange(body_, {}), {std::move(argument)}));
    isAlive_ = true;
}

}  // namespace pyrrin::script
