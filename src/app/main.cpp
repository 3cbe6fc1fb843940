#include <CLI/CLI.hpp>

#include "app/built_in_key.h"
#include "app/client.h"
#include "base/file.h"
#include "engine/app/screen.h"
#include "engine/render/texture.h"
#include "platform/console.h"

namespace {

using namespace pyrrin;

struct Invocation {
    ClientOptions client;
    std::string publicKeyFile;
    std::vector<int> size;
    bool failOnError = false;
};

void DeclareOptions(CLI::App& app, Invocation& to) {
    const std::map<std::string, PlatformKind> platforms{{"desktop", PlatformKind::Desktop},
                                                        {"android", PlatformKind::Android},
                                                        {"ios", PlatformKind::Ios},
                                                        {"editor", PlatformKind::Editor}};
    engine::RunOptions& run = to.client.run;

    app.add_option("--content", to.client.content, "The installed package")
        ->required()
        ->type_name("FOLDER|PACKAGE.zip");
    app.add_option("--data", to.client.data, "Where saves and patches are kept")->required()->type_name("FOLDER");
    app.add_option("--public-key", to.publicKeyFile, "Verifies the scripts, in place of a built-in key")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--platform", [&to, platforms](const std::string& name) { to.client.platform = platforms.at(name); },
           "By default android for a zip, else desktop")
        ->check(CLI::IsMember(platforms));
    app.add_option("--size", to.size, "The screen, in pixels")
        ->delimiter('x')
        ->expected(2)
        ->option_text("WxH")
        ->check(CLI::Range(1, engine::Texture::MAX_SIZE));
    app.add_flag("--headless", run.headless, "Open no window and play no sound");
    app.add_option("--frames", run.frames, "Quit after this many frames")->check(CLI::PositiveNumber)->option_text("N");
    app.add_option("--fixed-step", run.fixedStep, "Give every frame this length, and run as fast as possible")
        ->check(CLI::Range(0.0, 60.0))
        ->option_text("SECONDS");
    app.add_option("--screenshot", run.screenshot, "Save the last frame")->type_name("FILE.png");
    app.add_flag("--fail-on-error", to.failOnError, "Exit with 1 if any error reached the console");
    app.add_option("-D", "A property for the scripts; may be repeated")->take_all()->option_text("key=value");
}

void Run(Invocation& invocation) {
    const std::string& keyFile = invocation.publicKeyFile;
    invocation.client.publicKey = keyFile.empty() ? BuiltInPublicKey() : AsText(ReadFile(keyFile));
    if (!invocation.size.empty()) {
        engine::Screen::SetSize(invocation.size[0], invocation.size[1]);
        invocation.client.run.keepsSize = true;
    }
    StartClient(invocation.client);
    engine::Application::I().Run();
}

}  // namespace

int main(int argc, char** argv) {
    Invocation invocation;
    invocation.client.arguments.assign(argv, argv + argc);
    CLI::App app("Runs a game that pyrrin-pack has packed.", "pyrrin");
    app.option_defaults()->take_last();
    DeclareOptions(app, invocation);
    CLI11_PARSE(app, argc, argv);

    const bool ran = RunReportingErrors([&] { Run(invocation); });
    const bool failed = !ran || (invocation.failOnError && Console::ErrorCount() > 0);
    ResetSingletons();
    return failed ? 1 : 0;
}
