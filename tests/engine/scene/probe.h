/*
 * Logs component hooks as words in one shared journal, so a test can compare a whole run of hooks
 * with a single string. A probe's hooks all go through Say, which notes the word and then runs the
 * test's action for it.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "support/scene.h"

namespace pyrrin::test {

/// What the probes have done, as "object.hook" words.
struct Journal : Singleton<Journal> {
    static void Note(const std::string& word) { I().words += (I().words.empty() ? "" : " ") + word; }
    // Empties the journal, so the next check sees just what came after this one.
    static std::string Take() { return std::exchange(I().words, {}); }

    std::string words;
};

/// Notes its hooks, and runs what a test has hung on them.
class Probe : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema) { schema.Message("Say", &Probe::Say); }

    void OnCreated() override { Say("created"); }
    void OnEnabled() override { Say("enabled"); }
    void OnFirstStart() override { Say("start"); }
    void OnUpdate() override { Say("update"); }
    void OnLateUpdate() override { Say("late"); }
    void OnDisabled() override { Say("disabled"); }
    void OnDestroyed() override { Say("destroyed"); }
    void OnRectChanged() override { Say("rect"); }

    void Say(const std::string& hook) {
        Journal::Note(Name() + "." + hook);
        // The word is noted first, so it stands even if the action throws or destroys the probe.
        if (const auto action = on.find(hook); action != on.end()) action->second();
    }

    std::map<std::string, std::function<void()>> on;
};

inline Probe& MakeProbe(std::string name, engine::SceneObject* parent = nullptr) {
    return engine::SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
}

}  // namespace pyrrin::test
