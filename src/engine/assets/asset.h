#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/bytes.h"

namespace pyrrin::engine {

/// Base of what a bundle holds: texts, templates, textures, sprites, fonts, clips, shaders. Shared by pointer.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    explicit Asset(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    /// For an asset of a bundle, its file name without folders and last extension.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Lets go of the content although others still point here. They should treat a destroyed asset as none.
    void Destroy() {
        if (std::exchange(alive_, false)) OnDestroyed();
    }
    bool IsAlive() const { return alive_; }

protected:
    virtual void OnDestroyed() {}

private:
    std::string name_;
    bool alive_ = true;
};

using AssetPtr = std::shared_ptr<Asset>;

/// A file of a bundle as it was stored.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, Bytes content) : Asset(std::move(name)), content_(std::move(content)) {}

    const Bytes& Content() const { return content_; }

    /// The content as UTF-8, without a byte-order mark.
    std::string Text() const;

private:
    void OnDestroyed() override { content_ = Bytes(); }

    Bytes content_;
};

using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace pyrrin::engine
