/*
 * Checks the frame loop, the clock, component hooks, handles, coroutines, timed calls and animator
 * events through a running world. Many tests build objects whose hooks write to the journal,
 * advance the world with Step and compare the text taken out, so the order of words is the order
 * of calls. The last test replaces fixed scripts with seeded random actions fired from inside the
 * hooks.
 */
#include "engine/scene/world.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/scene/probe.h"
#include "engine/scene/state_components.h"
#include "support/allocations.h"
#include "support/console.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs up to the first co_yield as soon as it is started, so the word is noted once before any
// frame. The word is taken by value because the coroutine outlives the call that made it.
Coroutine NoteEvery(std::string word, Wait wait) {
    while (true) {
        Journal::Note(word);
        co_yield wait;
    }
}

class FullProbe : public Probe {
    void OnPhysicsStep() override { Say("physics"); }
    void OnGui() override { Say("gui"); }
};

TEST(Frame, RunsItsPhasesInOrder) {
    // Registered out of phase order, so the words below can line up only if the phase decides.
    for (const auto& [phase, word] : {std::pair{Phase::Present, "present"},
                                      {Phase::Draw, "draw"},
                                      {Phase::Input, "input"},
                                      {Phase::CanvasUpdate, "canvas"},
                                      {Phase::Sequences, "sequences"}}) {
        World::I().AddSystem(phase, [text = word] { Journal::Note(text); });
    }
    auto& probe = SceneObject::Create("a").AddComponent<FullProbe>();
    probe.StartRoutine(NoteEvery("routine", NEXT_FRAME));
    probe.CallAfter("", 0, [] { Journal::Note("call"); });
    // A plain Destroy waits for the end of the frame: the probe still gets its whole first frame,
    // and its last two hooks come after Present.
    probe.Owner().Destroy();
    EXPECT_EQ(Journal::Take(), "a.created a.enabled routine");

    Step(1, 0.05f);
    EXPECT_EQ(Journal::Take(),
              "input a.start a.physics a.physics a.update call routine sequences a.late canvas draw a.gui present "
              "a.disabled a.destroyed");
}

TEST(Frame, GoesOnAfterAnExceptionAndRefusesToNest) {
    MakeProbe("a").on["update"] = [] { Step(); };
    MakeProbe("b");
    Step();
    EXPECT_THAT(Journal::Take(), testing::EndsWith("a.update b.update a.late b.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already running")));
}

TEST(Frame, AllocatesNothingWhenIdle) {
    struct Idler : Component {
        void OnUpdate() override { GetRectTransform().SetAnchoredPosition({Time::GameTime(), 0}); }
        static Coroutine Idle() {
            while (true) co_yield NEXT_FRAME;
        }
    };
    auto& idler = SceneObject::CreateRect("a").AddComponent<Idler>();
    idler.StartRoutine(Idler::Idle());
    idler.CallRepeating("tick", 0, 0, [] {});
    World::I().AddSystem(Phase::Draw, [] {});
    Step();
    EXPECT_EQ(AllocationsOf([] { Step(10); }).count, 0u);
}

TEST(Frame, KeepsComponentsOfOneClassTogetherInMemory) {
    // A size of its own, so that no other class shares its blocks.
    struct Bulky : Component {
        void OnUpdate() override { ++updates; }
        std::array<char, 392> content{};
        int updates = 0;
    };
    std::vector<std::uintptr_t> addresses;
    for (int i = 0; i < 200; ++i) {
        auto& object = SceneObject::Create("a");
        object.AddComponent<Probe>();
        addresses.push_back(reinterpret_cast<std::uintptr_t>(&object.AddComponent<Bulky>()));
    }
    // Nothing else lies between neighbours, but for a few at the ends of blocks.
    int neighbours = 0;
    for (std::size_t i = 1; i < addresses.size(); ++i) {
        // The subtraction is unsigned, so a step back to a lower address wraps to a huge gap and
        // is not counted. Of the 199 gaps, nine may be too wide.
        neighbours += addresses[i] - addresses[i - 1] < sizeof(Bulky) + sizeof(Probe);
    }
    EXPECT_GE(neighbours, 190);
}

TEST(Time, FollowsTheClockAndTheScale) {
    double now = 100;
    World::I().SetClock([&] { return now; });
    EXPECT_GT(Time::GameTime(), 0);
    World::I().Step();
    EXPECT_GT(Time::DeltaTime(), 0);

    Time::SetTimeScale(0.5f);
    const float before = Time::GameTime();
    now += 0.25;
    World::I().Step();
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::GameTime() - before, 0.125f);

    // A long pause is cut to a third of a second for the frame's delta, while RealTime keeps the
    // full clock: 100 + 0.25 + 60 = 160.25.
    now += 60;
    World::I().Step();
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3);
    EXPECT_EQ(Time::RealTime(), 160.25);
    EXPECT_RAISES(Time::SetTimeScale(-1), ErrorKind::InvalidArgument);
}

TEST(Time, AFrameClockTellsFramesApartAfterDays) {
    World::I().UseFrameClock();
    // Three days, where a float is 1/32 s apart from its neighbours.
    World::I().Step(262144);
    // A float clock would move by 0 or 1/32 s here, not 0.016. The tolerance covers the rounding
    // of 0.016 to a float, which is below 1e-9.
    for (int frame = 1; frame <= 3; ++frame) {
        const double before = Time::RealTime();
        World::I().Step(0.016f);
        EXPECT_NEAR(Time::RealTime() - before, 0.016, 1e-9) << frame;
    }
}

TEST(Hooks, WaitForTheObjectToBeActive) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Probe& probe = MakeProbe("a", &parent);
    MakeProbe("never", &parent).Owner().SetActive(false);
    // Being disabled does not hold back created, which waits just for the object to be active;
    // enabled and start wait for both.
    probe.SetEnabled(false);
    Step();
    EXPECT_EQ(Journal::Take(), "");

    parent.SetActive(true);
    Step();
    EXPECT_EQ(Journal::Take(), "a.created");
    probe.SetEnabled(true);
    Step();
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    EXPECT_EQ(Journal::Take(), "a.enabled a.start a.update a.late a.disabled a.enabled a.update a.late");
    parent.DestroyNow();
    EXPECT_EQ(Journal::Take(), "a.disabled a.destroyed");
}

TEST(Handles, DieWithTheirEntityAndStayDead) {
    const Handle<Probe> probe = MakeProbe("a");
    const Handle<SceneObject> object = probe->Owner();
    probe->on["destroyed"] = [&] { EXPECT_TRUE(probe && object); };
    object->Destroy();
    EXPECT_TRUE(probe);
    Step();
    // New entities may reuse the freed places, and an old handle must not come to life on them.
    // The same must hold across worlds, as checked below with b and c.
    MakeProbe("takes the free slots");
    EXPECT_FALSE(probe || object);
    EXPECT_RAISES(probe->Name(), ErrorKind::NullValue, "Probe has been destroyed");

    const Handle<Probe> fromOldWorld = MakeProbe("b");
    Restart();
    MakeProbe("c");
    EXPECT_FALSE(fromOldWorld);
}

TEST(Routines, WaitScaledTimeAndEndWithTheirObject) {
    Probe& probe = MakeProbe("a");
    int steps = 0;
    const auto count = [](int* counter) -> Coroutine {
        for (++*counter;; ++*counter) co_yield Wait{1};
    };
    const RoutineId id = probe.StartRoutine(count(&steps));
    probe.SetEnabled(false);
    Time::SetTimeScale(2);
    // At double speed 49 frames make 0.98 s of the 1 s wait, and the fiftieth completes it. The
    // disabled probe does not hold its routine back.
    Step(49, 0.01f);
    EXPECT_EQ(steps, 1);
    Step(1, 0.01f);
    EXPECT_EQ(steps, 2);

    // Unlike disabling, deactivating the object ends its routines, and a new one is refused before
    // its body runs, so steps stays 2.
    probe.Owner().SetActive(false);
    EXPECT_FALSE(probe.IsRoutineRunning(id));
    probe.StartRoutine(count(&steps));
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not active")));
}

TEST(Routines, CanStopThemselvesOrFail) {
    auto& host = SceneObject::Create("a").AddComponent<Light>();
    // The component comes in as a parameter, which the coroutine keeps a copy of. A capture would
    // live in the temporary lambda, gone when the routine resumes.
    host.StartRoutine([](Component* self) -> Coroutine {
        const std::string word(40, 'x');
        co_yield NEXT_FRAME;
        // Stopping must not free the running coroutine at once, since word is still read below.
        // The routine goes on to its next co_yield and is not resumed after it.
        self->StopAllRoutines();
        Journal::Note(word);
        co_yield NEXT_FRAME;
        Journal::Note("too far");
    }(&host));
    Step(3);
    EXPECT_EQ(Journal::Take(), std::string(40, 'x'));

    const RoutineId failed = host.StartRoutine([]() -> Coroutine {
        co_yield NEXT_FRAME;
        Raise(ErrorKind::General, "broken");
    }());
    Step(3);
    EXPECT_FALSE(host.IsRoutineRunning(failed));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST(TimedCalls, FireAtMostOnceAFrameUntilCancelled) {
    auto& host = SceneObject::Create("a").AddComponent<Light>();
    host.CallRepeating("tick", 0.2f, 0.01f, [] { Journal::Note("tick"); });
    host.CallAfter("once", 0.1f, [&] {
        // The name is free again before the call runs, so the call can book itself anew under it.
        EXPECT_FALSE(host.HasCall("once"));
        host.CallAfter("once", 0, [] { Journal::Note("again"); });
    });
    host.Owner().SetActive(false);
    Step(1, 0.1f);
    EXPECT_EQ(Journal::Take(), "");
    // Ten repeats of 0.01 s fall due in a 0.1 s frame, yet tick is noted once per frame.
    Step(2, 0.1f);
    EXPECT_EQ(Journal::Take(), "tick again tick");
    Step(3, 0);
    host.CancelCalls("tick");
    Step(3, 0.1f);
    EXPECT_EQ(Journal::Take(), "");
}

TEST(Animator, SendsEventsByNameOncePerPass) {
    RegisterComponents<Probe>();
    SceneObject& object = Build(R"({"name": "a", "components": {
        "Probe": {"enabled": false},
        "ParticleSystem": {"duration": 1, "lifetime": 0.5},
        "Animator": {"states": [{"loop": true, "events": [{"time": 0.5, "message": "Say", "argument": "hit"}]}]}}})");
    // At 1.25 s emission has ended, but particles with 0.5 s to live remain until 1.5 s. The
    // looping state passes its event at 0.5 and 1.5 s, giving two hits in 2 s. The disabled probe
    // still takes messages.
    Step(5, 0.25f);
    EXPECT_FALSE(object.GetComponent<ParticleSystem>()->IsStopped());
    Step(3, 0.25f);
    EXPECT_TRUE(object.GetComponent<ParticleSystem>()->IsStopped());
    EXPECT_EQ(Journal::Take(), "a.created a.hit a.hit");
    EXPECT_EQ(object.GetComponent<Animator>()->NormalizedTime(), 2);
}

/// Does something drastic to a random object from every hook, routine step and timed call.
class Vandal : public Component {
public:
    // State shared by the vandals of one run. The list is not trimmed, so its handles may be dead;
    // budget bounds the strikes of a frame.
    struct Riot : Singleton<Riot> {
        std::mt19937 random;
        std::vector<Handle<Vandal>> vandals;
        int budget = 0;
        int created = 0;
        int destroyed = 0;
    };

    void OnCreated() override {
        ++Riot::I().created;
        Riot::I().vandals.emplace_back(this);
        CallRepeating("", 0, 0, [this] { Strike(); });
        Strike();
    }
    void OnEnabled() override {
        EXPECT_FALSE(std::exchange(on_, true));
        StartRoutine(KeepStriking());
    }
    void OnDisabled() override {
        EXPECT_TRUE(std::exchange(on_, false));
        Strike();
    }
    void OnUpdate() override {
        EXPECT_TRUE(on_ && IsAlive() && Owner().ActiveInHierarchy());
        Strike();
    }
    void OnDestroyed() override {
        ++Riot::I().destroyed;
        Strike();
    }
    void OnFirstStart() override { Strike(); }
    void OnChildrenChanged() override { Strike(); }
    void OnParentChanged() override { Strike(); }
    void OnRectChanged() override { Strike(); }

private:
    Coroutine KeepStriking() {
        for (Strike();; Strike()) co_yield NEXT_FRAME;
    }

    Vandal& Pick() {
        Riot& riot = Riot::I();
        Vandal* other = riot.vandals[riot.random() % riot.vandals.size()].Get();
        return other ? *other : *this;
    }

    void Strike() {
        // Paid before acting, because an action can set off hooks that strike again; nested
        // strikes use up the same budget and so come to an end.
        if (Riot::I().budget-- <= 0) return;
        Vandal& victim = Pick();
        SceneObject& object = victim.Owner();
        try {
            switch (Riot::I().random() % 24) {
            case 0: return object.DestroyNow();
            case 1: return object.Destroy();
            case 2: return victim.DestroyNow();
            case 3: return object.SetActive(!object.ActiveSelf());
            case 4: return victim.SetEnabled(!victim.Enabled());
            case 5: return object.SetAsFirstSibling();
            case 6: return object.AddComponent<RectTransform>().SetSize(0, Time::GameTime());
            case 7: return void(object.AddComponent<Vandal>());
            case 8: return void(object.Clone(&Owner()));
            case 9: return object.SetParent(nullptr);
            case 10:
            case 11: return object.SetParent(&Pick().Owner());
            }
        } catch (const Error& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::InvalidOperation) << error.what();
        }
    }

    bool on_ = false;
};

TEST(Hooks, MayDoAnythingToAnyObject) {
    for (unsigned seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        const auto riot = Vandal::Riot::Shared();
        riot->random.seed(seed);
        SceneObject* parent = nullptr;
        for (int i = 0; i < 12; ++i) {
            // Starts a new root at 0, 4 and 8, which gives three chains of four.
            parent = &SceneObject::Create("v", i % 4 ? parent : nullptr).AddComponent<Vandal>().Owner();
        }
        for (int frame = 0; frame < 6; ++frame) {
            riot->budget = 60;
            Step();
        }
        for (SceneObject* root : World::I().Roots()) {
            const auto isInconsistent = [](const SceneObject& o) {
                // ActiveInHierarchy must agree with the object's own flag and its parent's answer,
                // whatever the hooks did in between.
                const bool active = o.ActiveSelf() && (!o.Parent() || o.Parent()->ActiveInHierarchy());
                return !o.IsAlive() || o.ActiveInHierarchy() != active;
            };
            EXPECT_FALSE(root->FindInTree(isInconsistent, true));
        }
        // Refilled so that hooks strike during teardown as well; vandals made then must also be
        // destroyed for the counts to match. riot is held here, so its counts can be read after
        // Restart.
        riot->budget = 60;
        Restart();
        EXPECT_EQ(riot->destroyed, riot->created);
    }
}

}  // namespace
}  // namespace pyrrin::test
