#include <CLI/CLI.hpp>

#include "base/file.h"
#include "base/singleton.h"
#include "pack/content.h"
#include "pack/keys.h"
#include "services/security/security_util.h"

namespace {

using namespace pyrrin;

void Build(const std::string& source, const std::string& keyFile, const std::string& target) {
    const std::string key(AsText(ReadFile(keyFile)));
    const auto sign = [&](ByteSpan chunk) { return SecurityUtil::MixedEncrypted(chunk, key); };
    const engine::FileTree package = pack::BuildPackage(pack::ReadSource(source), sign);
    pack::WritePackage(package, target);
    for (const auto& [path, content] : package) fmt::print("{:>10}  {}\n", content.size(), path);
    fmt::print("Packed {} files into {}\n", package.size(), target);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes the content that the Pyrrin client runs.", "pyrrin-pack");
    app.require_subcommand(1);
    std::string source;
    std::string key;
    std::string out;

    CLI::App* keygen = app.add_subcommand("keygen", "Write a new private.xml and public.xml");
    keygen->add_option("--out", out, "The folder for the keys")->required();

    CLI::App* build = app.add_subcommand("build", "Pack a source folder");
    build->add_option("source", source, "The folder with scripts/, bundles/, atlases/ and scenes/")->required();
    build->add_option("--key", key, "The private key that signs the scripts")->required();
    build->add_option("--out", out, "A folder, or a package whose name ends in .zip")->required();
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    try {
        if (*build) {
            Build(source, key, out);
        } else {
            pack::WriteNewKeys(out);
            fmt::print("Wrote {0}/private.xml and {0}/public.xml\n", out);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "pyrrin-pack: {}\n", error.what());
        status = 1;
    }
    ResetSingletons();
    return status;
}
