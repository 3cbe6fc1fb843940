/*
 * Brings a client up from its options: paths, command line, key, components and script surface,
 * and lastly the first scene. The order matters, because the steps hand data on through
 * singletons. The environment comes first, and the components are registered before a scene is
 * loaded.
 */
#include "app/client.h"

#include <filesystem>

#include "base/file.h"
#include "bindings/bindings.h"
#include "engine/assets/package_file.h"
#include "engine/scene/world.h"
#include "host/components.h"
#include "host/il_root_behaviour.h"
#include "platform/command_line.h"
#include "resources/bundles/resource_reference.h"
#include "services/security/security_util.h"
#include "services/text/properties.h"
#include "tween/vorlo_root.h"
#include "ui/components.h"

namespace pyrrin {
namespace {

constexpr std::string_view FIRST_SCENE = "SplashScene";

std::string FullPath(const std::string& path) {
    // canonical throws for a path that does not exist, so the data folder is created before its
    // path is resolved.
    return std::filesystem::canonical(path);
}

void SetEnvironment(const ClientOptions& options) {
    const bool isZip = FileExists(options.content);
    if (!isZip && !FolderExists(options.content)) Raise(ErrorKind::Io, "there is no content at {}", options.content);

    Environment& environment = Environment::I();
    // Without an explicit platform, a file means Android and a folder means Desktop.
    environment.kind = options.platform.value_or(isZip ? PlatformKind::Android : PlatformKind::Desktop);
    // Catches an explicit platform that contradicts the content, such as Android with a folder.
    if (isZip != (environment.kind == PlatformKind::Android)) {
        Raise(ErrorKind::InvalidArgument, "the android platform reads a package zip, and the others a folder");
    }
    CreateFolder(options.data);
    environment.persistentDataPath = FullPath(options.data);
    environment.dataPath = FullPath(options.content);
    environment.streamingAssetsPath = environment.dataPath + (isZip ? "/assets" : "");
}

}  // namespace

void StartClient(const ClientOptions& options) {
    SetEnvironment(options);
    // Fails early, with a message that names the content, before the settings below are touched.
    if (!engine::ReadThroughArchive(engine::PackagePath(fmt::format("scenes/{}.json", FIRST_SCENE)))) {
        Raise(ErrorKind::Io, "{} is not a package: it has no {}", options.content, FIRST_SCENE);
    }
    CommandLine::I().arguments = options.arguments;
    // Must follow the line above, which supplies the arguments it reads.
    Properties::I().LoadFromCommandLine();
    SecurityUtil::SetDefaultRsaPublicKey(options.publicKey);

    PrepareBundles();
    RegisterTweenComponents();
    RegisterHostComponents();
    RegisterUiComponents();
    StageBindings::I().surface = ScriptSurface();

    engine::Application::I().Open(options.run);
    engine::World::I().LoadScene(std::string(FIRST_SCENE));
}

}  // namespace pyrrin
