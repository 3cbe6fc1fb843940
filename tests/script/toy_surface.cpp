/*
 * Builds the surface of toy classes that the script tests run against. One half binds animals, for
 * inheritance, ownership, callbacks and events; the other binds probes, for conversions, overload
 * choice and calls that pass through C++. Surface() fills a single Binder with both and finishes
 * it. Tests compare names, notes and defaults from here as text, so a change here usually needs
 * one there.
 */
#include "toy_surface.h"

#include <algorithm>
#include <map>

#include "base/numeric.h"
#include "script/binder.h"

namespace pyrrin::toys {
namespace {

using namespace script;

// Is not bound, so Adopt hands scripts an object whose exact class the surface does not know.
struct Puppy : Dog {};

// Lets a Lua table stand in for an Animal: C++ calls the virtual Sound, and the table's own method
// answers.
struct ScriptedAnimal : Animal {
    explicit ScriptedAnimal(Object table) : table(std::move(table)) {}
    std::string Sound() const override { return table.CallMethod<std::string>("Sound"); }

    // Keeps the table alive for as long as C++ holds the animal.
    Object table;
};

// Returns its argument unchanged, so a call from Lua checks the conversion of a type in both
// directions.
template <class T>
T Echo(T value) {
    return value;
}

// Lend and Stray both give out a bowl without an owner, but the one from Lend dies when the call
// returns, while the static one stays.
void BindAnimals(Binder& lua) {
    // clang-format off
    lua.Static("Keeper")
        .Extension("Feed", [](Animal& animal, int amount) { animal.onFed(animal, amount); }).Defaults(1).Args("animal, amount")
        .Function("Hear", [](const std::shared_ptr<Animal>& animal) { return animal ? animal->Sound() : "silence"; })
        .Function("Adopt", []() -> std::shared_ptr<Animal> { return std::make_shared<Puppy>(); })
        .Function("Is", [](const Animal& animal, ClassRef type) { return type.IsInstance(animal); })
        .Function("Lend", [](const Callback<void(Bowl&)>& borrower) { Bowl bowl{3}; borrower(bowl); return bowl.food; })
        .Function("Stray", []() -> Bowl& { static Bowl bowl; return bowl; })
        .Constant("LIMIT", 12);
    // Names both bases before they are bound below. Animal is the second base, so a Dog and its
    // Animal part have different addresses, and casts must adjust the pointer.
    lua.Class<Dog, Named, Animal>("Dog").Note("Barks.").Constructor<>();
    lua.Class<Named>("Named").Field<&Named::name>("name");
    // Perform reads the bowl after trick has run, so the animal must survive a callback that drops
    // it.
    lua.Class<Animal>("Animal")
        .Constructor<>()
        .From([](Object table) -> std::shared_ptr<Animal> { return std::make_shared<ScriptedAnimal>(std::move(table)); })
        .Method<&Animal::Sound>("Sound")
        .Method("Perform", [](Animal& self, int x) { const int result = self.trick(x); return result + self.bowl.food; })
        .ReadOnly<&Animal::bowl>("bowl")
        .Field<&Animal::mood>("mood")
        .Field<&Animal::position>("position")
        .Field<&Animal::meals>("meals")
        .Field<&Animal::trick>("trick")
        .Field<&Animal::onFed>("OnFed");
    lua.Enum<Mood>("Animal.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    lua.Class<Bowl>("Bowl").Field<&Bowl::food>("food");
    // Singleton is what gives scripts Zoo.I, a place in C++ that outlives a single domain.
    lua.Class<Zoo>("Zoo").Constructor<>().Singleton().Field<&Zoo::star>("star");
    lua.Struct<Vector2>("Vector2").Constructor<float, float>().Field<&Vector2::x>("x").Arithmetic().Arithmetic<float>();
    // clang-format on
}

void BindProbes(Binder& lua) {
    lua.Static("Echo")
        .Function<&Echo<bool>>("bool")
        .Function<&Echo<std::uint8_t>>("uint8")
        .Function<&Echo<int>>("int32")
        .Function<&Echo<std::uint64_t>>("uint64")
        .Function<&Echo<std::string>>("string")
        .Function<&Echo<Bytes>>("bytes")
        .Function<&Echo<std::optional<std::string>>>("optional")
        .Function<&Echo<std::vector<std::int64_t>>>("longs")
        .Function<&Echo<std::vector<std::vector<Vector2>>>>("grid")
        .Function<&Echo<std::map<int, std::string>>>("map")
        .Function<&Echo<Value>>("value")
        .Function<&Echo<Rest<>>>("all");
    // Each Pick answers with the type it takes, so a test sees which overload was chosen. The one
    // that accepts any value comes first, so going by order alone would give the wrong answer.
    // Divide returns a pair, which Lua receives as two results, and Call puts a C++ frame between
    // two Lua functions.
    lua.Static("Probe")
        .Function("Pick", [](const Value&) { return "any"; })
        .Function("Pick", [](float) { return "float"; })
        .Function("Pick", [](std::int64_t) { return "int64"; })
        .Function("Pick", [](int) { return "int32"; })
        .Function("Pick", [](std::string_view) { return "string"; })
        .Function("Pick", [](Animal&) { return "Animal"; })
        .Function("Pick", [](Dog&) { return "Dog"; })
        .Function("Pick", [](std::span<const std::string>) { return "strings"; })
        .Function("Pick", [](int, const Action&) { return "two"; })
        .Function("Divide", [](int a, int b) { return std::pair(pyrrin::Divide(a, b), a - b); })
        .Function("Reverse", [](std::vector<int>& items) { std::reverse(items.begin(), items.end()); })
        .Function("DropFirst", [](ValueList& items) { items.RemoveAt(0); })
        .Function("Call", [](const Action& action) { action(); });
}

}  // namespace

SurfacePtr Surface() {
    Binder lua;
    BindAnimals(lua);
    BindProbes(lua);
    // Finish consumes the binder, so nothing can be bound after this.
    return std::move(lua).Finish();
}

}  // namespace pyrrin::toys
