#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/zip_writer.h"
#include "platform/environment.h"
#include "support/scene.h"
#include "support/temp_folder.h"

namespace pyrrin::test {

/// An installed package and a persistent data folder, both temporary, that the Environment points at.
/// On Android the package is a zip, which the client indexes once: add everything before the first read.
///
///     Content content;
///     content.AddBundle("skill", {{"Skill.xlsx", R"([{"id": 1}])"}});
///     content.AddBundle("shop", {{"shop.template", R"({"name": "shop"})"}});
class Content {
public:
    using Files = std::map<std::string, std::string>;

    explicit Content(PlatformKind kind = PlatformKind::Desktop) : kind_(kind) { Install(); }

    /// Points the Environment here again, as is needed after Restart.
    void Install() const {
        Environment& environment = Environment::I();
        environment.kind = kind_;
        environment.dataPath = folder / (IsZip() ? "game.zip" : "game");
        environment.streamingAssetsPath = environment.dataPath + "/assets";
        environment.persistentDataPath = folder / "data";
    }

    void AddFile(const std::string& path, std::string_view bytes) {
        if (IsZip()) {
            archive_["assets/" + path] = ToBytes(bytes);
            folder.Write("game.zip", engine::WriteZip(archive_));
        } else {
            folder.Write("game/assets/" + path, bytes);
        }
    }

    /// `name` must be in lower case.
    void AddBundle(const std::string& name, const Files& files) { AddFile(BundlePath(name), AsText(ZipOf(files))); }

    /// The same two for the local patch folder.
    void PatchFile(const std::string& path, std::string_view bytes) { folder.Write("data/LocalPatch/" + path, bytes); }
    void PatchBundle(const std::string& name, const Files& files) { PatchFile(BundlePath(name), AsText(ZipOf(files))); }

    const TempFolder folder;

private:
    static std::string BundlePath(const std::string& name) { return "abs/" + name + ".ab"; }
    bool IsZip() const { return kind_ == PlatformKind::Android; }

    PlatformKind kind_;
    engine::FileTree archive_;
};

}  // namespace pyrrin::test
