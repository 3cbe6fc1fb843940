#pragma once

#include <gtest/gtest.h>

#include "base/event.h"
#include "base/singleton.h"
#include "base/vector.h"
#include "support/script.h"

namespace pyrrin::toys {

enum class Mood : std::uint8_t { Calm, Angry = 5 };

struct Bowl {
    int food = 0;
};

struct Named {
    virtual ~Named() = default;
    std::string name = "nameless";
};

struct Animal {
    virtual ~Animal() = default;
    virtual std::string Sound() const { return "..."; }

    // First, so that it could be mistaken for the animal itself.
    Bowl bowl;
    Mood mood = Mood::Calm;
    Vector2 position;
    std::vector<int> meals;
    Callback<int(int)> trick;
    Event<Animal&, int> onFed;
};

struct Dog : Named, Animal {
    std::string Sound() const override { return "woof"; }
};

struct Zoo : Singleton<Zoo> {
    std::shared_ptr<Animal> star;
};

script::SurfacePtr Surface();

/// A domain with the toy classes, whose collector never rests.
class ScriptTest : public testing::Test {
protected:
    ScriptTest() { lua.domain.CollectAtEveryStep(); }

    test::Script lua{Surface()};
};

}  // namespace pyrrin::toys
