/*
 * Calls the bound members of script classes through generated Lua text, with ordinary, missing,
 * wrongly typed and extreme arguments, and checks that the process survives and that no script
 * uses too much memory or time. The suite runs once per class name. The fixture's constructor
 * prepares the game and fills the Lua table `Given`; after that `samples` supplies expressions and
 * Signature joins them into a call. A call goes from Try or TryInSequence through Call and Run
 * into Watch, which holds the limits. A script error is an accepted outcome: Run returns false and
 * the frames that would follow are skipped.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/outside/store.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "host/game_main.h"
#include "host/requests/network_mgr.h"
#include "host/requests/rpc_client.h"
#include "hostile/argument_samples.h"
#include "resources/files/gfile.h"
#include "support/allocations.h"
#include "support/console.h"
#include "support/content.h"
#include "support/game_root.h"
#include "support/lists.h"
#include "support/loopback.h"
#include "support/pointer.h"
#include "support/setting.h"
#include "ui/components.h"

// A crash, a hang and a sanitizer's finding end the process. To see the script that caused one, run that class again
// with PYRRIN_TRACE=1, which prints each script before it runs, and what it wrote to the console.
// PYRRIN_HOSTILE_CALLS and PYRRIN_HOSTILE_SEED lengthen and vary the random part.

namespace pyrrin {
namespace {

using script::ClassInfo;
using test::ArgumentSamples;
using test::Signature;
using Sources = ArgumentSamples::Sources;

/// Whatever a parameter's type, most of these are of another.
const Sources STRANGERS{"nil", "true", "1.5", "'a b'", "{}", "print", "Vector2.new(1, 2)", "Image"};

// 512 << 20 is 536,870,912 bytes, or 512 MiB. Watch applies it to one script or one batch of
// frames at a time, not to a whole test.
constexpr std::uint64_t MOST_BYTES_PER_SCRIPT = std::uint64_t{512} << 20;
// Whole seconds for alarm(). The signal arrives even while native code loops and never returns to
// Lua.
constexpr unsigned MOST_SECONDS_PER_SCRIPT = 60;

std::vector<std::string> ClassesWithMembers() {
    std::vector<std::string> names;
    for (const ClassInfo& info : ScriptSurface()->Classes()) {
        // A component without members of its own still counts, because TryInSequence then calls
        // the members that it inherits.
        if (!info.members.empty() || info.component) names.push_back(info.name);
    }
    return names;
}

// The parameter is the class name as the surface spells it, dots included. GoogleTest builds a new
// fixture for each test, so every class starts with a new Lua stage.
class HostileArguments : public testing::TestWithParam<std::string> {
protected:
    // The members are complete before this body runs: `workingFolder_` already holds the old
    // folder when the first line leaves it, and `lua` and `samples` are ready for GiveInstances.
    HostileArguments() {
        std::filesystem::current_path(content_.folder.Path());
        engine::Mixer::UseSilentOutput();
        engine::Assets::SetLocator(&GFile::GetAssetBundlePath);
        test::MakeGameRoot();
        GameMain::I();
        NetworkMgr::I().Init();
        GiveInstances();
    }

    // The Lua stage is a member and so still alive here. This last Run sets the alarm once more,
    // so the alarm must be cancelled after it, or it could go off during a later test.
    ~HostileArguments() override {
        Run("ClearScene()");
        ::alarm(0);
        // Singletons may write as they go, and many members answer a bad argument with a logged error.
        test::Restart();
        // Comes after the restart, so that errors logged while shutting down are taken too.
        test::TakeErrors();
        std::filesystem::current_path(workingFolder_);
    }

    /// Makes `self`, the call, and frames in which whatever it has left behind takes effect.
    void Try(const std::string& instance, const Signature& signature, const Sources& arguments) {
        // A static member gets `self = nil`. If making the instance fails, the member is not
        // called, and if the call fails, no frames are played; the scene is cleared in each of
        // these cases.
        if (Run("self = " + instance) && Call(signature, arguments)) PlayFrames();
        Run("ClearScene()");
    }

    /// Calls members at random, with arguments at random, on one instance after another.
    void TryInSequence(int calls) {
        // Unlike Try, this clears the scene only when it changes the instance, so up to 20 calls
        // build on the state that earlier ones left.
        const std::vector<Signature> signatures = test::AllSignaturesOf(info);
        const Sources instances = samples.Instances(info);
        // A fixed seed repeats the same sequence. The numbers are used directly with %, since the
        // standard fixes the output of mt19937 but not that of the distributions.
        std::mt19937 random(test::Setting("PYRRIN_HOSTILE_SEED", 1));
        const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
        for (int call = 0; call < calls; ++call) {
            // A new `self` every 20 calls: the ordinary one at calls 0, 20, 60 and 80, a random
            // one at 40 and 100. A run of 40 calls therefore uses the ordinary one only.
            if (call % 20 == 0 && !instances.empty())
                Run("ClearScene(); self = " + (call % 60 == 40 ? pick(instances) : instances[0]));
            // About three in four calls go to the class's own members, the rest to any member, its
            // own or inherited. Without own members all come from the full list.
            const Signature signature = pick(random() % 4 == 0 || own.empty() ? signatures : own);
            Sources arguments = Arguments(signature);
            for (std::size_t position = 0; position < arguments.size(); ++position) {
                // About half of the arguments stay ordinary, so that some calls get past the first
                // check of their arguments. The instance is never replaced here.
                if (arguments[position] == "self" || random() % 2 == 0) continue;
                const Sources extremes = samples.Extremes(*signature.Parameters()[position]);
                if (!extremes.empty()) arguments[position] = pick(extremes);
            }
            // Frames follow about a third of the calls that succeed; otherwise the next call meets
            // the state before any frame has run.
            if (Call(signature, arguments) && random() % 3 == 0) PlayFrames();
        }
    }

    /// The ordinary ones, with `self` for the instance.
    Sources Arguments(const Signature& signature) {
        Sources arguments;
        for (const script::Type* type : signature.Parameters()) {
            // Only the first parameter of an instance member can become `self`, and only if it is
            // an object. An instance of another shape gets an ordinary sample, so callers must
            // look for "self" and not assume it at position 0.
            const bool isInstance =
                arguments.empty() && !signature.member->IsStatic() && type->shape == script::Shape::Object;
            // There is one entry per parameter, with nil where scripts cannot get a value, so
            // positions here match those of Parameters().
            arguments.push_back(isInstance ? "self" : samples.Ordinary(*type).value_or("nil"));
        }
        return arguments;
    }

private:
    /// Those that only native code makes, and content of the ordinary name.
    void GiveInstances() {
        using namespace engine;
        const std::string name = ArgumentSamples::NAME;
        RegisterUiComponents();
        const std::string tree = R"({"name": "a b", "rect": {}, "components": {"Image": {}}})";
        content_.AddBundle(name, {{name + ".template", tree}});
        content_.AddBundle("droplifeoutlinerichtext", {{"DropLifeOutlineRichText.template",
                                                        R"({"components": {"Text": {}, "OutlineEight": {}}})"}});
        // A zip at the relative path `a b` with an entry of the same name, so that one text serves
        // as file name and entry name.
        content_.folder.Write(name, test::ZipOf({{name, name}}));

        const auto texture = std::make_shared<Texture>(4, 4, Color32{});
        // Must come before the first Give, which writes into this table.
        lua.Run("Given = {}");
        Give("Texture", texture);
        Give("Sprite", std::make_shared<Sprite>(texture));
        Give("Shader", std::make_shared<Shader>(name, std::vector<std::string>()));
        Give("AudioClip", std::make_shared<AudioClip>(name, AudioClip::Samples(2000)));
        Give("TextAsset", std::make_shared<TextAsset>(name, ToBytes(name)));
        Give("Template", TreeBuilder::BuildTemplate(name, tree, name, nullptr));
        Give("AsyncOperation", Assets::ReleaseUnreferenced());
        Give("PointerEventData", std::make_shared<PointerEventData>());
        Give("RaycastHit", RaycastHit());
        Give("Product", std::make_shared<Product>());
        Give("PurchaseEvent", PurchaseEvent());
        // A callable table that belongs to another Lua stage, so that members of this stage also
        // meet a foreign object.
        Give("Opaque.Foreign", otherStage_.Eval<script::Object>("setmetatable({}, {__call = type})").ToValue());
        // A maker and not an instance, so an expression gets a new list each time it runs, here
        // already filled with cells.
        Give("MakeRavelist", Callback<Ravelist*(int)>([](int axis) {
                 Ravelist& list = test::MakeRavelist(8, {.axis = axis});
                 list.RefillCells(0);
                 return &list;
             }));
        Give("MakeListView", Callback<ListViewEx*()>([] {
                 ListViewEx& list = test::MakeListView();
                 list.SetData(ValueList::ListOf(test::Numbers(12)));
                 return &list;
             }));
        // Connecting opens sockets and waits, so only the class that needs it pays for that.
        if (GetParam() == "RpcConnection") Give("RpcConnection", Connect());
    }

    // Nobody accepts the connection: the system completes the handshake for a listening socket by
    // itself. The wait has to step the game, and `client_` keeps the client alive as long as the
    // fixture.
    RpcConnectionPtr Connect() {
        const test::RawSocket listener = test::RawSocket::Listen();
        const auto client = RpcClient::Create(1000, 1000);
        client->TryToConnect("127.0.0.1", listener.Port(), [](auto&&...) {});
        test::WaitUntil([&] { return test::Step(), client->IsConnected(); });
        client_ = client;
        return client->Conn();
    }

    // Passes the instance as an argument of the chunk, since a native object cannot be written as
    // Lua text.
    template <class T>
    void Give(std::string_view type, T instance) {
        lua.domain.Compile("local type, instance = ...; Given[type] = instance", "give").Call(type, instance);
    }

    // `again` repeats the call from within itself, for instance as a handler. The first again()
    // makes the call proper with turns at 1, two more may nest at 2 and 3, and the fourth returns
    // nothing, which bounds the recursion.
    bool Call(const Signature& signature, const Sources& arguments) {
        return Run(
            fmt::format("local turns = 0; function again() turns = turns + 1; if turns < 4 then return {} end end; "
                        "Start(again()); Start(self)",
                        signature.Expression(arguments)));
    }

    /// False for a script error.
    bool Run(const std::string& source) {
        Trace(source);
        // Watch names this script when a limit is passed. Frames run no script through here, so a
        // failure in them names the script that ran before.
        lastSource_ = source;
        const script::Object function = lua.domain.Compile(source, "hostile.lua");
        bool ran = false;
        Watch([&] { ran = RunReportingErrors([&] { function.Call(); }); });
        return ran;
    }

    // Frames are watched like a script, since a call may only take effect in them. Components also
    // get a click and a drag, which can reach handlers that the call has set.
    void PlayFrames() {
        Watch([&] {
            if (info.component) {
                const Vector2 middle{360, 640};
                test::Click(middle);
                test::Drag(middle, {30, 40}, 1);
            }
            test::Step(2, 3);
        });
    }

    // Each alarm() replaces the one before, so the time counts from the start of the latest
    // action. It is not cancelled at the end but runs on until the next action or the destructor.
    template <class Action>
    void Watch(Action action) {
        ::alarm(MOST_SECONDS_PER_SCRIPT);
        EXPECT_LT(test::AllocationsOf(action).bytes, MOST_BYTES_PER_SCRIPT) << lastSource_;
        // Messages are taken even when nothing is traced, so that they do not pile up over
        // thousands of scripts.
        for (const Severity severity : {Severity::Info, Severity::Warning, Severity::Error}) {
            for (const std::string& message : test::TakeMessages(severity)) Trace("-- " + message.substr(0, 200));
        }
    }

    void Trace(std::string_view line) const {
        if (traces_) fmt::print(stderr, "{}\n", line);
    }

    // Members are destroyed in reverse order: `lua`, whose `Given` holds an object of
    // `otherStage_`, goes before that stage does.
    const std::filesystem::path workingFolder_ = std::filesystem::current_path();
    const bool traces_ = test::Setting("PYRRIN_TRACE", 0) != 0;
    test::Content content_;
    test::Script otherStage_;
    std::shared_ptr<RpcClient> client_;
    std::string lastSource_;

protected:
    const ClassInfo& info = *ScriptSurface()->Find(GetParam());
    const std::vector<Signature> own = test::SignaturesOf(info);
    test::Script lua;
    // Keeps a reference to `lua` and so must be declared after it.
    ArgumentSamples samples{lua};
};

TEST(ScriptSurface, EveryTypeThatAMemberUsesIsDeclared) {
    EXPECT_THAT(ScriptSurface()->UndeclaredTypes(), testing::IsEmpty());
}

// Varies one argument at a time, so that a failure points to one position. A method with one
// argument, three instances and five extremes gets 3 ordinary calls, 1 without the argument and 8
// + 5 with a replacement, 17 in all. Random sequences follow, then a shorter round under constant
// garbage collection.
TEST_P(HostileArguments, GiveAResultOrAnError) {
    const Sources instances = samples.Instances(info);
    for (const Signature& signature : own) {
        const bool needsInstance = !signature.member->IsStatic();
        ASSERT_FALSE(needsInstance && instances.empty()) << "add a recipe for it to argument_samples.cpp";
        const std::string instance = needsInstance ? instances[0] : "nil";
        const Sources ordinary = Arguments(signature);

        for (const std::string& each : needsInstance ? instances : Sources{instance}) Try(each, signature, ordinary);
        for (std::size_t position = 0; position < ordinary.size(); ++position) {
            // Other instances have had their turn in the loop above.
            if (ordinary[position] == "self") continue;
            // Keeps the first `position` arguments and drops the rest: {self, x, y} gives {self}
            // and {self, x}. The empty list is tried for static members only, as others would lose
            // their instance.
            if (position > 0 || !needsInstance)
                Try(instance, signature, {ordinary.begin(), ordinary.begin() + static_cast<std::ptrdiff_t>(position)});
            for (const Sources& replacements : {STRANGERS, samples.Extremes(*signature.Parameters()[position])}) {
                for (const std::string& replacement : replacements) {
                    Sources arguments = ordinary;
                    arguments[position] = replacement;
                    Try(instance, signature, arguments);
                }
            }
        }
    }
    TryInSequence(test::Setting("PYRRIN_HOSTILE_CALLS", 200));

    // Stays on for the rest of the test, so an object that native code uses without keeping it
    // referenced is collected early. The round after it is shorter, with ordinary arguments and 40
    // random calls.
    lua.domain.CollectAtEveryStep();
    for (const Signature& signature : own)
        Try(instances.empty() ? "nil" : instances[0], signature, Arguments(signature));
    TryInSequence(40);
}

// GoogleTest allows only letters, digits and underscores in these names, so `Opaque.Foreign` would
// become `Opaque_Foreign`.
INSTANTIATE_TEST_SUITE_P(Class, HostileArguments, testing::ValuesIn(ClassesWithMembers()), [](const auto& named) {
    std::string name = named.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

}  // namespace
}  // namespace pyrrin
